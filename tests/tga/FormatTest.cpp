/*
 * Tests TTarga by loading files built with TTestTarga and comparing the pixels, with stb_image as
 * a second opinion on both loaded and saved pictures. EveryKind supplies the valid formats, with
 * RandomRows filling in plain or run-length data. The other tests take on truncated files, odd
 * headers, repeated loads into one object, size limits, the exact packets written and streams that
 * run full. Pixels are compared as three bytes each, in the order blue, green, red.
 */
#include "tests/tga/TargaFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb/stb_image.h>

#include <random>

namespace {

std::string RandomRows(const TTestTarga& image)
{
    const int pixelBytes = image.Depth / 8;
    if (image.Type < 9)
        return RandomBytes(image.Width * image.Height * pixelBytes);

    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::string packets;
    for (int y = 0; y < image.Height; ++y) {
        for (int left = image.Width, count; left > 0; left -= count) {
            // Gives 1 to 128 pixels but never more than the row has left, so no packet crosses
            // into the next row.
            count = 1 + below(std::min(left, 128));
            const bool run = below(2);
            // The header byte is the count less one, plus 128 for a run: three pixels give 130 as
            // a run and 2 as a raw packet.
            packets += Bytes({(run ? 128 : 0) + count - 1}) +
                       RandomBytes((run ? 1 : count) * pixelBytes, below(1000));
        }
    }
    return packets;
}

/// Every combination that is decoded: plain and run-length encoded, bottom-up and top-down.
std::vector<TTestTarga> EveryKind(int width, int height)
{
    // Each triple is image type, pixel depth and bits per map entry.
    const std::array<int, 3> kinds[] = {{1, 8, 15}, {1, 8, 16}, {1, 8, 24}, {1, 8, 32},
                                        {2, 16, 0}, {2, 24, 0}, {2, 32, 0}, {3, 8, 0}};
    std::vector<TTestTarga> images;
    for (const auto [type, depth, mapBits] : kinds) {
        for (int variant = 0; variant < 4; ++variant) {
            // Odd variants add 8 to the type for run-length encoding, and variants 2 and 3 set
            // descriptor bit 32 for top-down order. Without map bits the map size works out as 0;
            // otherwise it has 256 entries, so any index byte is valid.
            TTestTarga image{type + variant % 2 * 8,
                             depth,
                             width,
                             height,
                             "",
                             variant / 2 * 32,
                             mapBits,
                             RandomBytes((mapBits + 7) / 8 * 256, 2),
                             "id"};
            image.Data = RandomRows(image);
            images.push_back(image);
        }
    }
    return images;
}

/// stb_image widens five bits to 0..255 where we stop at 248, so only those five are compared.
void ExpectStbSees(const std::string& file, const TTarga& targa, bool fiveBits, bool withAlpha)
{
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc[], decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                              static_cast<int>(file.size()), &width, &height, &channels, 4),
        stbi_image_free);
    ASSERT_TRUE(rgba);
    ASSERT_EQ(std::pair(width, height), std::pair(targa.GetWidth(), targa.GetHeight()));

    const int mask = fiveBits ? 0xF8 : 0xFF;
    std::string colors, alphas;
    for (int at = 0; at < 4 * width * height; at += 4) {
        // stb_image delivers red first, so the channels are swapped here.
        colors += Bytes({rgba[at + 2] & mask, rgba[at + 1] & mask, rgba[at] & mask});
        alphas += static_cast<char>(rgba[at + 3]);
    }
    EXPECT_TRUE(colors == PixelsOf(targa.Bitmap));
    // Greys repeats each alpha value three times to match the three bytes that PixelsOf gives per
    // pixel.
    EXPECT_TRUE(!withAlpha || Greys(alphas) == PixelsOf(targa.AlphaBitmap));
}

} // namespace

TEST(Targa, ReadsAndWritesEveryKindAsStbImageSeesIt)
{
    // A width of 300 needs both bytes of its header field and more than one packet per row.
    for (const TTestTarga& image : EveryKind(300, 7)) {
        SCOPED_TRACE(testing::Message()
                     << image.Type << '/' << image.Depth << '/' << image.MapBits);
        const std::string file = image.Bytes();
        const bool hasAlpha = image.Depth == 32;
        TTarga targa;
        // The appended text must stay unread: the load ends exactly where the picture does.
        EXPECT_EQ(Load(targa, file + "footer"), std::ssize(file));
        // Types 9 to 11 become kinds 4 to 6.
        EXPECT_EQ(targa.ImageKind, image.Type < 9 ? image.Type : image.Type - 5);
        EXPECT_EQ(std::tuple(targa.DepthCode, targa.HasAlpha, targa.ImageID),
                  std::tuple(image.Depth / 8 - 1, hasAlpha, "id"));
        // Map entries of 15 and 16 bits both take two bytes and hold five bits per colour.
        ExpectStbSees(file, targa, image.Depth == 16 || (image.MapBits + 7) / 8 == 2, hasAlpha);

        const bool runLength = image.Type == 10;
        // Mapped and grey pictures are saved as true colour with 24 bits, and so is type 10
        // whatever its depth. Only plain true colour keeps its 16, 24 or 32 bits.
        const int depth = runLength || image.Depth == 8 ? 24 : image.Depth;
        const std::string saved = Saved(targa);
        // The expected header has no ID and a zero descriptor, so the loaded ID and row order are
        // not carried over.
        EXPECT_EQ(saved.substr(0, 18), (TTestTarga{runLength ? 10 : 2, depth, 300, 7}.Bytes()));
        ExpectStbSees(saved, targa, depth == 16, depth == 32);
    }
}

TEST(Targa, CutAtAnyLengthItShowsWhatWasDeliveredAndWhite)
{
    for (const TTestTarga& image : EveryKind(5, 3)) {
        const std::string file = image.Bytes();
        TTarga whole;
        Load(whole, file);
        const std::string right = PixelsOf(whole.Bitmap);

        int shownBefore = 0;
        for (std::size_t length = 0; length < file.size(); ++length) {
            TTarga targa;
            ASSERT_EQ(Load(targa, file.substr(0, length)), length);
            // Until the 18-byte header is complete, there is no picture.
            ASSERT_EQ(targa.GetEmpty(), length < 18);
            const std::string pixels = PixelsOf(targa.Bitmap);
            int shown = 0;
            for (std::size_t at = 0; at < pixels.size(); at += 3) {
                const bool isRight = pixels.substr(at, 3) == right.substr(at, 3);
                // A pixel is either final or still white; a partly delivered one must not show.
                ASSERT_TRUE(isRight || pixels.substr(at, 3) == Greys("\xFF")) << length;
                shown += isRight;
            }
            // More bytes may never show fewer pixels; exchange stores the new count and returns
            // the previous one.
            ASSERT_GE(shown, std::exchange(shownBefore, shown));
        }
        // One byte short, a plain file lacks only the last of its 15 pixels, which leaves 14. In a
        // run-length file that byte may belong to a run over a whole row of 5, which leaves 10.
        EXPECT_GE(shownBefore, image.Type < 9 ? 14 : 10);
    }
}

TEST(Targa, OddFiles)
{
    const std::string white = Greys("\xFF\xFF");
    const std::string noise = RandomBytes(2000);
    std::string singles;
    // A zero header byte is a raw packet of one pixel, so 2000 values fill the 1000 x 2 picture.
    for (const char value : noise)
        singles += {'\0', value};
    // In the clipped run, \x84 asks for five pixels in a row of two: three are dropped and the
    // next packet starts the next row. The clipped raw packet likewise skips five of its seven
    // values, so that \x81 is read as a header and not as a pixel.
    const struct {
        const char* What;
        TTestTarga Image;
        std::string Pixels;
        int Kind;
    } cases[] = {
        {"bit 4 is top-down, unmirrored", {3, 8, 2, 2, "abcd", 16}, Greys("abcd"), 3},
        {"clipped run", {11, 8, 2, 2, "\x84x\x01yz", 32}, Greys("xxyz"), 6},
        {"clipped raw packet", {11, 8, 2, 2, "\x06pqrstuv\x81z", 32}, Greys("pqzz"), 6},
        {"one-pixel packets", {11, 8, 1000, 2, singles, 32}, Greys(noise), 6},
        {"no map", {1, 8, 2, 1, "ab"}, std::string(6, '\0'), 1},
        {"long map", {1, 8, 1, 1, "\1", 0, 24, "abcdef" + std::string(3600, 'x')}, "def", 1},
        {"map beside true colour", {2, 24, 1, 1, "rgb", 0, 24, "map"}, "rgb", 2},
        {"map of 12-bit entries", {2, 24, 1, 1, "rgb", 0, 12, "1122"}, "rgb", 2},
        {"unknown type", {5, 24, 2, 1}, white, 0},
        {"16-bit indices", {1, 16, 2, 1}, white, 1},
        {"15-bit pixels", {10, 15, 2, 1}, white, 5},
        {"16-bit grey", {11, 16, 2, 1}, white, 6},
        {"no width", {2, 24, 0, 10}, "", 2}};
    for (const auto& [what, image, pixels, kind] : cases) {
        TTarga targa;
        int calls = 0;
        targa.OnImageChange = [&](TPersistent&) { ++calls; };
        EXPECT_EQ(Load(targa, image.Bytes() + "more bytes"), std::ssize(image.Bytes())) << what;
        EXPECT_EQ(PixelsOf(targa.Bitmap), pixels) << what;
        // One load reports one change, however many steps it took, and does not count as a
        // modification.
        EXPECT_EQ(std::tuple(targa.ImageKind, calls, targa.Modified), std::tuple(kind, 1, false))
            << what;
    }
}

TEST(Targa, ASecondReadKeepsWhatItDoesNotReplace)
{
    TTarga targa;
    Load(targa, TTestTarga{1, 8, 1, 2, Bytes({0, 1}), 32, 24, "aaabbb"}.Bytes());
    // The unknown type brings a new size but no pixels: the old column stays at the left, the new
    // one is white, and the kind is still that of the first load.
    Load(targa, TTestTarga{5, 8, 2, 2}.Bytes());
    // The literal is split because \xFF would otherwise take the b as another hex digit.
    EXPECT_EQ(PixelsOf(targa.Bitmap), Greys("a\xFF"
                                            "b\xFF"));
    EXPECT_EQ(targa.ImageKind, ikMapped);

    std::string shorterMap = TTestTarga{1, 8, 2, 1, Bytes({0, 1}), 0, 24, "ccc"}.Bytes();
    // Byte 3 is the low byte of the first map index in the header.
    shorterMap[3] = 1;
    Load(targa, shorterMap);
    EXPECT_EQ(targa.FirstEntryIndex, 1);
    // The index is recorded but does not shift the map: "ccc" replaces entry 0, while entry 1
    // keeps "bbb" from the first load.
    EXPECT_EQ(PixelsOf(targa.Bitmap), Greys("cb"));
}

TEST(Targa, RefusesAHugePictureAndStaysUsable)
{
    TTarga targa;
    Load(targa, TTestTarga{3, 8, 1, 65535, "a", 32}.Bytes());
    EXPECT_EQ(ErrorOf([&] {
                  // At four bytes a pixel, 8192 x 8192 is exactly 256 MiB, and one more column
                  // exceeds it by 32 KiB.
                  Load(targa, TTestTarga{2, 32, 8193, 8192}.Bytes());
              }),
              "A picture of 8193 x 8192 pixels is too large: the limit is 256 MiB (8192 x 8192)");
    // Here the byte count is about 17 billion, which does not fit in 32 bits.
    EXPECT_NE(ErrorOf([&] { Load(targa, TTestTarga{2, 32, 65535, 65535}.Bytes()); }), "");

    // From tall to wide: no size in between counts against the limit.
    Load(targa, TTestTarga{0, 0, 65535, 1}.Bytes());
    // The first pixel still comes from the first load, so neither refusal harmed the picture.
    EXPECT_TRUE(PixelsOf(targa.Bitmap).starts_with(Greys("a\xFF")));
}

TEST(Targa, RunLengthPackets)
{
    const auto run = [](int count, char value) {
        return Bytes({127 + count}) + Greys({&value, 1});
    };
    const auto raw = [](const std::string& values) {
        return static_cast<char>(values.size() - 1) + Greys(values);
    };
    std::string varied;
    // 127 values without equal neighbours, one short of a full raw packet.
    for (int i = 0; i < 127; ++i)
        varied += "ab"[i % 2];

    // The last two rows test the 128-pixel limit. After 127 varied values, the first X fills the
    // raw packet and the second stands alone; after 126, the three X make a run.
    const std::pair<std::string, std::string> cases[] = {
        {"A", raw("A")},
        {"ABB", raw("A") + run(2, 'B')},
        {"AAB", run(2, 'A') + raw("B")},
        {"ABCCDD", raw("AB") + run(2, 'C') + run(2, 'D')},
        {std::string(129, 'X'), run(128, 'X') + raw("X")},
        {std::string(130, 'X'), run(128, 'X') + run(2, 'X')},
        {varied + "XX", raw(varied + "X") + raw("X")},
        {varied.substr(1) + "XXX", raw(varied.substr(1)) + run(3, 'X')}};
    for (const auto& [row, packets] : cases) {
        TTarga targa;
        // Two equal rows show that packets stop at the row end: joined, the rows "A" and "A" would
        // become a run of two.
        Load(targa, TTestTarga{3, 8, static_cast<int>(row.size()), 2, row + row}.Bytes());
        targa.ImageKind = ikTrueColorRLE;
        EXPECT_EQ(Saved(targa).substr(18), packets + packets) << row;
    }

    // Neighbours that differ in blue, in green, and in red alone.
    const std::string pixels = "aaabaabbabbb";
    TTarga targa;
    Load(targa, TTestTarga{2, 24, 4, 1, pixels}.Bytes());
    targa.ImageKind = ikTrueColorRLE;
    // Ignoring any one colour in the comparison would make a run here, instead of one raw packet
    // of four pixels.
    EXPECT_EQ(Saved(targa).substr(18), '\3' + pixels);
}

TEST(Targa, SavingNeverPassesABadFileForAGoodOne)
{
    struct TShortStream : TMemoryStream {
        std::size_t Room = 0;
        std::size_t Write(const void* buffer, std::size_t count) override
        {
            // Accepts only what still fits and returns the shorter count, as a full disk might.
            return TMemoryStream::Write(buffer, std::min<std::size_t>(count, Room - Position()));
        }
    };
    TTarga targa;
    EXPECT_EQ(Saved(targa), (TTestTarga{2, 24, 0, 0}.Bytes()));

    targa.Bitmap.SetSize(2, 2);
    for (const TImageKind kind : {ikTrueColor, ikTrueColorRLE}) {
        targa.ImageKind = kind;
        // Stops one byte short of the full size, so each of these saves must fail, wherever the
        // cut falls.
        for (std::size_t room = 0; room < Saved(targa).size(); ++room) {
            TShortStream stream;
            stream.Room = room;
            EXPECT_EQ(ErrorOf([&] { targa.SaveToStream(stream); }), "Stream write error");
        }
    }

    // 65,536 does not fit in the two-byte width field, where it would be written as 0.
    targa.Bitmap.SetSize(65536, 1);
    EXPECT_EQ(ErrorOf([&] { Saved(targa); }),
              "A TGA picture cannot be wider or taller than 65,535 pixels");
}
