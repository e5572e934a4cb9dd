/*
 * Drives a TTarga through the TGraphic interface: files, drawing, assigning, events, the "Data"
 * property and the clipboard. Source starts out loaded from File and Target empty; From and To
 * name the same two objects as graphics. Many results are compared as saved bytes, which depend on
 * ImageKind and DepthCode as well as on the pixels, so the order of steps within a test matters.
 */
#include "platform/graphics/Canvas.h"
#include "tests/support/TempDir.h"
#include "tests/tga/TargaFixture.h"

namespace {

/// A picture of two pixels with alpha, held as any caller would hold it: as a graphic.
class Graphic : public testing::Test {
protected:
    Graphic() { Load(Source, File); }

    // Pixels are stored as blue, green, red, alpha: the left one has red 'c', green 'b', blue 'a'
    // and alpha '1'.
    const std::string File = TTestTarga{2, 32, 2, 1, "abc1def2"}.Bytes();
    TTarga Source;
    TTarga Target;
    TGraphic& From = Source;
    TGraphic& To = Target;
    const TTempDir Dir;
};

void ReadProperty(TGraphic& graphic, const std::string& data)
{
    TReader reader;
    reader.Properties["Data"] = data;
    graphic.DefineProperties(reader);
}

bool IsWritten(TGraphic& graphic, TPersistent* ancestor)
{
    TWriter writer;
    writer.Ancestor = ancestor;
    graphic.DefineProperties(writer);
    return writer.Properties.contains("Data");
}

} // namespace

TEST_F(Graphic, TheEndOfTheNameChoosesTheFileFormat)
{
    for (const char* name : {"a.tga", "bmp"}) {
        From.SaveToFile(Dir.Put(name, std::string(500, 'x')));
        EXPECT_EQ(FileBytes(Dir / name), File);
    }
    for (const char* name : {"a.Bmp", ".bmp"}) {
        From.SaveToFile(Dir / name);
        EXPECT_EQ(QImage(QString::fromStdString(PathText(Dir / name)), "bmp"),
                  Source.Bitmap.ToImage());
    }
    Source.ImageKind = ikTrueColorRLE;
    From.SaveToFile(Dir / "packed.tga");
    EXPECT_EQ(FileBytes(Dir / "packed.tga"), Saved(From));

    To.LoadFromFile(Dir / "a.tga");
    EXPECT_TRUE(IsFileError(ErrorOf([&] { To.LoadFromFile(Dir / "no"); }), "open", Dir / "no"));
    EXPECT_EQ(Saved(To), File);

    for (const auto& path : {Dir / "no/a.tga", Dir / "no/a.bmp"})
        EXPECT_TRUE(IsFileError(ErrorOf([&] { From.SaveToFile(path); }), "create", path));
    // On Linux this device can be opened but refuses writes, so the error has to come from
    // writing.
    if (const std::filesystem::path fullDisk = "/dev/full"; is_character_file(fullDisk)) {
        EXPECT_EQ(ErrorOf([&] { To.SaveToFile(fullDisk); }), "Stream write error");
    }
    // One row more than the 16-bit height field can hold. The refusal has to come before the file
    // is created, so a.tga keeps its old bytes.
    Source.Bitmap.SetSize(1, 65536);
    EXPECT_NE(ErrorOf([&] { From.SaveToFile(Dir / "a.tga"); }), "");
    EXPECT_EQ(FileBytes(Dir / "a.tga"), File);
}

TEST_F(Graphic, DrawsStretchedAndOpaqueInTheCanvasMode)
{
    // Clears the fourth byte of the left pixel, which must not make it transparent when drawn.
    Source.Bitmap.ScanLine(0)[3] = 0;
    QImage surface(6, 3, QImage::Format_ARGB32_Premultiplied);
    surface.fill(0);
    TCanvas canvas(surface);
    const auto row = [&](int y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        return std::vector(pixels, pixels + 6);
    };
    const QRgb left = qRgb('c', 'b', 'a');
    const QRgb right = qRgb('f', 'e', 'd');

    // Covers columns 1 to 4 of rows 0 and 1, so the two pixels become two columns each and row 2
    // stays untouched.
    From.Draw(canvas, {1, 0, 5, 2});
    EXPECT_EQ(row(1), (std::vector<QRgb>{0, left, left, right, right, 0}));
    EXPECT_EQ(row(2), std::vector<QRgb>(6));

    canvas.CopyMode = QPainter::RasterOp_SourceXorDestination;
    From.Draw(canvas, {1, 0, 5, 2});
    EXPECT_EQ(row(0)[1], qRgb(0, 0, 0));
}

TEST_F(Graphic, AssignCopiesTheBitmapsAndNothingElse)
{
    To.Assign(&From);
    Load(Source, TTestTarga{2, 32, 2, 1, "changed!"}.Bytes());
    EXPECT_EQ(PixelsOf(Target.AlphaBitmap), Greys("12"));
    // Target has read no header: its DepthCode is still dc8bit, which saves at 24 bits without
    // alpha, and its width is still 0.
    EXPECT_EQ(Saved(To), (TTestTarga{2, 24, 2, 1, "abcdef"}.Bytes()));
    EXPECT_EQ(std::tuple(To.GetWidth(), To.GetEmpty(), To.Modified), std::tuple(0, false, false));

    EXPECT_EQ(ErrorOf([&] { To.Assign(nullptr); }), "Cannot assign a nil to a TTarga");
    EXPECT_EQ(ErrorOf([&] { To.Assign(&Source.Bitmap); }), "Cannot assign a TBitmap to a TTarga");
}

TEST_F(Graphic, AChangeReachesBothEventsInOrder)
{
    std::string calls;
    Source.OnImageChange = [&](TPersistent& sender) { calls += &sender == &From ? "image " : "?"; };
    From.OnChange = [&](TPersistent& sender) { calls += &sender == &From ? "graphic" : "?"; };
    // Resizing a bitmap directly only reaches BitmapChanged, which calls neither event. The second
    // SetTransparent(true) changes nothing and is silent too.
    Source.Bitmap.SetSize(3, 3);
    From.SetTransparent(true);
    From.SetTransparent(true);
    EXPECT_EQ(calls, "image graphic");
    EXPECT_TRUE(From.Modified && From.GetTransparent());
}

TEST_F(Graphic, TheDataPropertyIsWrittenWhereItDiffersFromTheAncestor)
{
    TTarga empty;
    EXPECT_FALSE(IsWritten(To, nullptr));
    EXPECT_FALSE(IsWritten(To, &empty));
    // An empty picture is written as well if its ancestor differs, or the difference would be
    // lost.
    EXPECT_TRUE(IsWritten(To, &From));
    EXPECT_TRUE(IsWritten(To, &empty.Bitmap));

    To.Assign(&From);
    EXPECT_FALSE(IsWritten(From, &To));
    // The comparison alone has switched the ancestor to ikTrueColor (2) and dc32bit (3), the
    // values WriteData sets.
    EXPECT_EQ(std::tuple(Target.ImageKind, Target.DepthCode), std::tuple(2, 3));
    Target.AlphaBitmap.ScanLine(0)[0] = 0;
    EXPECT_TRUE(IsWritten(From, &To));

    TWriter writer;
    From.DefineProperties(writer);
    const std::string data = writer.Properties.at("Data");
    EXPECT_EQ(data, "\x0DTMemoryStream" + File);
    ReadProperty(To, data);
    EXPECT_EQ(Saved(To), File);

    // No data at all; 14 bytes of name with one byte of header; and a name length of 255 that
    // swallows the picture behind it.
    for (const std::string& cut : {data.substr(0, 0), data.substr(0, 15), "\xFF" + File}) {
        ReadProperty(From, cut);
        EXPECT_TRUE(From.GetEmpty());
    }
}

TEST_F(Graphic, TheDataPropertyMayHoldAWindowsBitmap)
{
    From.SaveToFile(Dir / "a.bmp");
    const std::string data = "\x01?" + FileBytes(Dir / "a.bmp");
    // Two bytes of name and the letters "BM" make 4, the shortest data that is taken for a Windows
    // bitmap.
    for (std::size_t length = 4; length < data.size(); ++length)
        EXPECT_EQ(ErrorOf([&] { ReadProperty(To, data.substr(0, length)); }),
                  "Bitmap image is not valid");

    ReadProperty(To, data);
    EXPECT_EQ(Target.Bitmap.PixelFormat(), pf32bit);
    // The bitmap file filled only Bitmap; with AlphaBitmap still empty, the pixels are saved with
    // alpha 0xFF.
    Target.DepthCode = dc32bit;
    EXPECT_EQ(Saved(To), (TTestTarga{2, 32, 2, 1,
                                     "abc\xFF"
                                     "def\xFF"}
                              .Bytes()));
}

TEST_F(Graphic, AHugeWindowsBitmapIsRefusedEitherWayUp)
{
    for (const int height : {16384, -16384}) {
        // Run-length encoded with one colour, and nothing but its end mark.
        std::string data = "\x01?BM";
        // "BM" and these 14 fields of four bytes make 2 + 56 = 58, the offset given for the pixel
        // data; the end mark brings the file to 60. 1 | 8 << 16 packs two 16-bit fields, one plane
        // and 8 bits a pixel. A negative height means that the top row comes first.
        for (const int field : {60, 0, 58, 40, 16384, height, 1 | 8 << 16, 1, 2, 0, 0, 1, 0, 0})
            data += LittleEndian(field, 4);
        EXPECT_EQ(
            ErrorOf([&] {
                ReadProperty(To, data + Bytes({0, 1}));
            }),
            "A picture of 16384 x 16384 pixels is too large: the limit is 256 MiB (8192 x 8192)");
    }
}

TEST_F(Graphic, TravelsInAClipboardBlockWhoseLengthIsNotTrusted)
{
    std::uint16_t format = 0;
    std::unique_ptr<TMemoryBlock> block;
    TPaletteHandle palette = 1;
    From.SaveToClipboardFormat(format, block, palette);
    EXPECT_EQ(std::tuple(format, palette), std::tuple(20, 0u));
    EXPECT_EQ(std::string(block->begin(), block->end()), LittleEndian(File.size(), 4) + File);

    To.LoadFromClipboardFormat(2, block.get(), 0);
    EXPECT_TRUE(To.GetEmpty());

    (*block)[0] -= 4;
    // The length now leaves out the last four bytes, so the right pixel is missing and stays
    // white.
    To.LoadFromClipboardFormat(format, block.get(), 0);
    EXPECT_EQ(PixelsOf(Target.Bitmap), "abc" + Greys("\xFF"));
    (*block)[3] = 0xFF;
    // The length now exceeds the block, so just the bytes present are read. The null block after
    // it is ignored.
    To.LoadFromClipboardFormat(format, block.get(), 0);
    To.LoadFromClipboardFormat(format, nullptr, 0);
    EXPECT_EQ(Saved(To), File);

    const TMemoryBlock stub{0xFF, 0xFF};
    To.LoadFromClipboardFormat(format, &stub, 0);
    EXPECT_TRUE(To.GetEmpty());
}
