/*
 * Checks the LZW packer and unpacker against streams written down code by code. StreamOf turns a
 * list of codes into bytes without using the packer, so expected streams do not depend on the code
 * under test. Unpack returns the bytes together with whether the end code was reached, as cut and
 * damaged streams still give some output.
 */
#include "lzw/LimpelZiv.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace {

using TCodes = std::vector<int>;

/// Lays codes out bit by bit, with the width that their place after the last clear code gives.
std::string StreamOf(const TCodes& codes)
{
    std::vector<bool> bits;
    int place = 0;
    for (const int code : codes) {
        // Counts the codes since the last clear, leaving out the end code. The 255th still has 9
        // bits and the 256th has 10.
        place += code != 257;
        const int width = 9 + (place > 255) + (place > 767) + (place > 1791);
        // The lowest bit of a code comes first.
        for (int i = 0; i < width; ++i)
            bits.push_back(code >> i & 1);
        if (code == 256)
            place = 0;
    }
    // Four zero bytes follow the codes. For "a", three codes make 27 bits, which take 4 bytes, and
    // 27 / 8 + 5 gives 8.
    std::string bytes(bits.size() / 8 + 5, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i)
        bytes[i / 8] |= static_cast<char>(bits[i] << i % 8);
    return bytes;
}

struct TUnpacked {
    std::string Bytes;
    bool ReachedEnd;
};

TUnpacked Unpack(const std::string& stream, std::int64_t start = 0)
{
    TMemoryStream input(stream);
    TMemoryStream output;
    // Decoding needs a statement of its own: within the braces below, the bytes would be taken out
    // before they were written.
    const bool reachedEnd = LzwDecodeToStream(input, output, start);
    return {output.TakeBytes(), reachedEnd};
}

} // namespace

TEST(Lzw, KnownStreams)
{
    // In "abababa" the code 260 stands for "aba" and is used right after the packer makes it. The
    // unpacker does not have it yet, and must build it from the previous string "ab" and its first
    // letter. The 259 in the last case is the same for two zeros.
    const std::pair<std::string, std::string> cases[] = {
        {"", Bytes({0x00, 0x03, 0x02, 0, 0, 0, 0})},
        {"a", Bytes({0x00, 0xC3, 0x04, 0x04, 0, 0, 0, 0})},
        {"abc", Bytes({0x00, 0xC3, 0x88, 0x19, 0x13, 0x10, 0, 0, 0, 0})},
        {"abababa", StreamOf({256, 97, 98, 258, 260, 257})},
        {Bytes({1, 0, 0, 0}), StreamOf({256, 1, 0, 259, 257})}};
    for (const auto& [content, stream] : cases) {
        EXPECT_EQ(Pack(content), stream);
        TMemoryStream input(stream);
        EXPECT_EQ(LzwDecodeToString(input, 0), content);
    }
}

TEST(Lzw, EndsRightAroundEveryChangeOfWidthAndBlock)
{
    for (const int edge : {255, 767, 1024, 1791, 2048, 3839}) {
        for (int size = edge - 1; size <= edge + 2; ++size) {
            // No pair of neighbours repeats in these bytes, so each becomes a code of its own.
            std::string content;
            TCodes codes;
            for (int i = 0; i < size; ++i) {
                // The packer starts a new table after every 3839 codes.
                if (i % 3839 == 0)
                    codes.push_back(256);
                // Each run of 256 bytes advances by its own odd step: 0, 1, 2, then 0, 3, 6, then
                // 0, 5, 10. An odd step meets each value once per run, and different steps give
                // different pairs.
                codes.push_back(i * (i / 256 * 2 + 1) % 256);
                content += static_cast<char>(codes.back());
            }
            codes.push_back(257);

            EXPECT_TRUE(Pack(content) == StreamOf(codes)) << size;
            const TUnpacked unpacked = Unpack(StreamOf(codes));
            EXPECT_TRUE(unpacked.ReachedEnd && unpacked.Bytes == content) << size;
        }
    }
}

TEST(Lzw, WorksInTheMiddleOfOtherData)
{
    // The zeros are enough to reach the longest string that a code can stand for.
    for (const std::string& content :
         {std::string(8 << 20, '\0'), ScriptText(100'000), RandomBytes(30'000)}) {
        TMemoryStream source(content);
        // The packer must take the whole source, wherever its position is, but write from the
        // archive's current position.
        source.Seek(77);
        TMemoryStream archive("before");
        archive.Seek(6);
        LzwEncodeToStream(source, archive);
        // The random bytes that follow show that unpacking stops at the end code.
        EXPECT_TRUE(Unpack(archive.Bytes() + RandomBytes(2000), 6).Bytes == content);
    }
}

TEST(Lzw, ATextMayNotOutgrowItsLimit)
{
    TMemoryStream input(Pack(std::string(5000, 'x')));
    EXPECT_EQ(LzwDecodeToString(input, 0, 5000).size(), 5000u);
    EXPECT_THROW(LzwDecodeToString(input, 0, 4999), TError);
}

TEST(Lzw, AStreamCutAtAnyLengthGivesItsBeginning)
{
    const std::string content = ScriptText(6000);
    const std::string stream = Pack(content);
    ASSERT_GT(stream.size(), 2048u);
    std::size_t previous = 0;
    // Without the last 6 bytes, at least 8 bits of the end code are missing, so it cannot be
    // reached.
    for (std::size_t length = 0; length <= stream.size() - 6; ++length) {
        const TUnpacked unpacked = Unpack(stream.substr(0, length));
        ASSERT_FALSE(unpacked.ReachedEnd) << length;
        ASSERT_TRUE(content.starts_with(unpacked.Bytes)) << length;
        // A longer piece must never give less than a shorter one did.
        ASSERT_GE(unpacked.Bytes.size(), std::exchange(previous, unpacked.Bytes.size()));
    }
    EXPECT_GT(previous, content.size() - 30);
    // A start far behind the end of the stream gives nothing.
    EXPECT_EQ(Unpack(stream, 1 << 20).Bytes, "");
}

TEST(Lzw, DamagedStreamsEndQuietlyAndOweNothingToEarlierCalls)
{
    TCodes neverCleared(8000, 97);
    // There is one clear code and no end code, so the table fills up and output stops at 7,937
    // letters.
    neverCleared.front() = 256;
    const struct {
        const char* What;
        TCodes Codes;
        std::string Expected;
        bool ReachesEnd;
    } cases[] = {
        {"code beyond the table", {256, 97, 300, 257}, "aaa", true},
        {"entry never made", {256, 97, 300, 400, 257}, Bytes({97, 97, 97, 0, 0, 97}), true},
        {"no literal after a clear", {256, 256, 256, 353, 257}, Bytes({0, 97}), true},
        {"no clear at the start", {97, 258, 257}, Bytes({97, 0, 97}), true},
        {"links in a circle", {256, 258, 97, 258, 257}, Bytes({2, 97}), false},
        {"table full", neverCleared, std::string(7937, 'a'), false}};
    for (const auto& [what, codes, expected, reachesEnd] : cases) {
        // Fills the table with other strings first. Any that were left over would show in the
        // damaged streams, which refer to entries they never made.
        Unpack(Pack(ScriptText(5000)));
        const TUnpacked unpacked = Unpack(StreamOf(codes));
        EXPECT_EQ(unpacked.Bytes, expected) << what;
        EXPECT_EQ(unpacked.ReachedEnd, reachesEnd) << what;
    }
}
