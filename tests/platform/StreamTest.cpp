/*
 * Runs TFileStream against a TMemoryStream model, then checks file sharing, refused opens and a
 * memory stream that cannot grow. In the scattered test one seeded generator drives both streams
 * through the same seeks and lengths, so a failure repeats on the next run. The file is written
 * and closed first, then read back in a second pass.
 */
#include "platform/FileStream.h"
#include "tests/support/Errors.h"
#include "tests/support/Samples.h"
#include "tests/support/TempDir.h"

#include <random>

TEST(FileStream, ScatteredTransfersMatchThoseOfAMemoryStream)
{
    const TTempDir dir;
    const std::string noise = RandomBytes(150'000);
    std::mt19937 random(1);
    // Most lengths stay below 2000 bytes, while about a quarter may reach nearly the whole
    // 150,000, so small and large transfers alternate.
    const auto anyLength = [&] { return random() % (random() % 4 == 0 ? noise.size() : 2000); };

    TMemoryStream model;
    const auto maybeSeek = [&](TStream& file) {
        // May land up to 99 bytes past the end; the 100 also keeps the divisor above zero while
        // the model is empty.
        if (random() % 3 == 0)
            model.Seek(random() % (model.Size() + 100));
        file.Seek(model.Position());
    };

    TFileStream output(dir / "file", fmCreate);
    for (int i = 0; i < 300; ++i) {
        maybeSeek(output);
        const std::size_t length = anyLength();
        // Taking the tail makes different lengths begin with different bytes, so a misplaced write
        // shows.
        const char* const bytes = noise.data() + (noise.size() - length);
        model.WriteBuffer(bytes, length);
        output.WriteBuffer(bytes, length);
        ASSERT_EQ(output.Size(), model.Size());
    }
    output.Close();
    // Compared as a bool so that a failure does not print the whole content.
    ASSERT_TRUE(FileBytes(dir / "file") == model.Bytes());

    TFileStream input(dir / "file", fmOpenRead);
    for (int i = 0; i < 300; ++i) {
        maybeSeek(input);
        const std::size_t length = anyLength();
        ASSERT_TRUE(input.ReadUpTo(length) == model.ReadUpTo(length));
        ASSERT_EQ(input.Position(), model.Position());
    }
}

TEST(FileStream, SharingModesHoldAndARefusedCreateKeepsTheBytes)
{
    const TTempDir dir;
    for (const TFileMode first : {fmOpenRead, fmShareDenyWrite, fmCreate}) {
        // Written anew for each first mode, because a holder with fmCreate empties the file.
        const auto path = dir.Put(u"café Ж", "bytes");
        {
            const TFileStream holder(path, first);
            for (const TFileMode second : {fmOpenRead, fmShareDenyWrite, fmCreate}) {
                const std::string error = ErrorOf([&] { TFileStream(path, second); });
                // Two deny-write streams are the one pair that may share the file; the other eight
                // combinations must fail.
                if (first == fmShareDenyWrite && second == fmShareDenyWrite)
                    EXPECT_EQ(error, "");
                else
                    EXPECT_TRUE(IsFileError(error, second == fmCreate ? "create" : "open", path));
            }
        }
        EXPECT_EQ(FileBytes(path), first == fmCreate ? "" : "bytes");
    }
}

TEST(FileStream, RefusesWhatIsNoFile)
{
    const TTempDir dir;
    for (const auto& path : {dir.Path, dir / "missing" / "file"}) {
        EXPECT_TRUE(IsFileError(ErrorOf([&] { TFileStream(path, fmOpenRead); }), "open", path));
        EXPECT_TRUE(IsFileError(ErrorOf([&] { TFileStream(path, fmCreate); }), "create", path));
    }
}

TEST(MemoryStream, ReportsThatItCannotGrow)
{
    TMemoryStream stream("kept");
    // The failed growth must leave the old bytes in place, as the next check shows.
    EXPECT_EQ(ErrorOf([&] { stream.SetSize(INT64_MAX); }),
              "Out of memory while expanding memory stream");
    EXPECT_EQ(stream.Bytes(), "kept");
}
