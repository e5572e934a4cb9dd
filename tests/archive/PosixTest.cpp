/*
 * Checks what depends on POSIX files: full disks, files changed, renamed or deleted while open,
 * links, pipes and a Wine prefix. ErrorWithRoom runs an action under a file size limit, and
 * Overwrite changes a file in place, with a modification time that the test controls. The tests
 * then compare the error text, and look at what was left on disk: a failed rewrite must not leave
 * something that opens as an archive.
 */
#include "tests/archive/ArchiveFixture.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// Runs the action on a disk where no file can grow beyond `room` bytes.
template <typename TAction>
std::string ErrorWithRoom(std::size_t room, TAction action)
{
    // Going over the limit raises this signal, which ends the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // the usual one could not be restored.
    const rlimit tight{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = ErrorOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    return error;
}

/// Writes over a file as cp does. The clock may not have ticked since the file was made.
void Overwrite(const std::filesystem::path& path, const std::string& bytes, int secondsLater = 1)
{
    // Read before writing, so that 0 seconds gives the file exactly its old time, and 1 second a
    // new one however fast the test runs.
    const auto time = last_write_time(path);
    // The temporary stream is closed at the end of this statement. A later flush would undo the
    // time set below.
    std::ofstream(path) << bytes;
    last_write_time(path, time + std::chrono::seconds(secondsLater));
}

std::string ChangedError(const std::filesystem::path& path)
{
    return "File \"" + PathText(path) + "\" has changed since it was opened. Open it again";
}

} // namespace

TEST_F(Archive, AFullDiskIsNeverASuccess)
{
    const TTestArchive archive{{StoredEntry("a", "stored"), PackedEntry("b", ScriptText(100))}};
    ASSERT_TRUE(Open(archive));
    const auto file = Dir.Put("file", "new content");
    // A failed rewrite keeps its list, so each run starts from SubCount 0. ListNew can be repeated
    // because AppendFiles takes its new records out of the directory again, even when it fails.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"0_a", [] { ExtractToFile(0, ""); }},
        {"1_b", [] { ExtractToFile(1, ""); }},
        {"_game.zrv", [&] { SubCount = 0, List(0, file), ReplaceFiles(); }},
        {"NEW_game.zrv", [&] { SubCount = 0, ListNew("c", file), AppendFiles(); }}};

    for (const auto& [name, write] : writers) {
        // The first run, without a limit, tells the full size. Every smaller room must then fail,
        // and a room of exactly that size must do.
        write();
        const std::string whole = FileBytes(Dir / name);
        // The unlimited rewrite has reported success, which none of the failing runs may do.
        Messages.clear();
        for (std::size_t room = 0; room < whole.size(); ++room) {
            ASSERT_EQ(ErrorWithRoom(room, write), "Stream write error") << name << ' ' << room;
            ASSERT_FALSE(FileBytes(Dir / name).starts_with("#VBD"));
        }
        EXPECT_EQ(Messages, TTexts{});
        EXPECT_EQ(ErrorWithRoom(whole.size(), write), "");
        EXPECT_EQ(FileBytes(Dir / name), whole);
    }
    EXPECT_EQ(OpenBytes(), archive.Bytes());
}

TEST_F(Archive, ADiskThatFillsInTheHeadLeavesNothingThatOpens)
{
    // Without data the limit strikes in the directory, and without entries in the header.
    for (const int entries : {3, 0}) {
        const TTestArchive archive{std::vector(entries, StoredEntry("a", ""))};
        ASSERT_TRUE(Open(archive));
        List(0, Dir.Put("empty", ""));
        for (std::size_t room = 0; room < archive.Bytes().size(); ++room) {
            // The failed rewrite keeps its list, so the one List above serves for every round.
            ASSERT_EQ(ErrorWithRoom(room, ReplaceFiles), "Stream write error") << room;
            const std::string left = FileBytes(Dir / "_game.zrv");
            // The signature is tolerated only in a file of fewer than 20 bytes.
            ASSERT_TRUE(left.size() < 20 || !left.starts_with("#VBD")) << room;
        }
    }
    EXPECT_EQ(Messages, TTexts{});
}

TEST_F(Archive, OnceOverwrittenItIsRefusedUntilOpenedAgain)
{
    const auto holding = [](const std::string& text) {
        return TTestArchive{{StoredEntry("a", text), PackedEntry("b", text)}}.Bytes();
    };
    const auto file = Dir.Put("file", "");
    TMemoryStream preview;
    const std::function<void()> uses[] = {[&] { ExtractToStream(0, preview); },
                                          [&] { ExtractToStream(1, preview); },
                                          [&] { SubCount = 0, List(0, file), ReplaceFiles(); },
                                          [&] { SubCount = 0, ListNew("c", file), AppendFiles(); }};

    // Only the time tells the first change, and only the size the second.
    for (const auto& [text, secondsLater] : {std::pair("new", 1), std::pair("longer", 0)}) {
        ASSERT_TRUE(Open(holding("old")));
        // Files from earlier rewrites stand under both output names. The comparison of the folder
        // below shows that the refusal comes before either is created anew.
        for (const char* name : {"_game.zrv", "NEW_game.zrv"})
            Dir.Put(name, "earlier work");
        // "new" is as long as "old" and gets a later time, while "longer" keeps the time and
        // changes the size.
        Overwrite(ArcPath, holding(text), secondsLater);

        const TFiles before = FilesBelow(Dir.Path);
        for (const auto& use : uses)
            EXPECT_EQ(ErrorOf(use), ChangedError(ArcPath)) << &use - uses;
        EXPECT_EQ(FilesBelow(Dir.Path), before);

        ASSERT_TRUE(OpenFile(Dir / "game.zrv"));
        EXPECT_EQ(Extracted(1), text);
    }
    EXPECT_EQ(Messages, TTexts{});
}

TEST_F(Archive, AChangeInTheMiddleOfTheWorkCounts)
{
    const auto path = Dir.Put("file", RandomBytes(200'000));
    {
        TFileStream file(path, fmOpenRead);
        // Reading has begun before the file changes, so a check at opening alone would miss it.
        file.ReadUpTo(1);
        Overwrite(path, RandomBytes(200'000, 2));
        // The second attempt shows that the error stays, and that no bytes from the changed file
        // come through after it.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(ErrorOf([&] { file.ReadUpTo(100'000); }), ChangedError(path));
    }

    const std::string content = RandomBytes(200'000);
    ASSERT_TRUE(Open({{StoredEntry("a", content), PackedEntry("b", content)}}));
    // The bytes are the same as before and only the time differs, which is enough to be refused.
    Overwrite(ArcPath, FileBytes(ArcPath));
    for (const int entry : {0, 1})
        EXPECT_EQ(ErrorOf([&] { Extracted(entry); }), ChangedError(ArcPath)) << entry;

    ASSERT_TRUE(Open({{StoredEntry("a", "old")}}));
    ListNew("b", path);
    // AppendFiles calls ProcessMessages while it works, so the archive changes under a rewrite
    // that has already begun.
    OnPump = [] { Overwrite(ArcPath, "other bytes"); };
    EXPECT_EQ(ErrorOf(AppendFiles), ChangedError(ArcPath));
    EXPECT_FALSE(FileBytes(Dir / "NEW_game.zrv").starts_with("#VBD"));
}

TEST_F(Archive, MayBeRenamedReplacedOrDeletedWhileOpen)
{
    const std::string content = RandomBytes(200'000);
    ASSERT_TRUE(Open({{StoredEntry("a", content)}}));
    rename(ArcPath, Dir / "game.bak");
    // ArcPath now names a different file, so extraction has to go through the stream that is
    // already open.
    Dir.Put("game.zrv", "another file");
    EXPECT_TRUE(Extracted(0) == content);
    // POSIX keeps the content of a deleted file for as long as someone has it open.
    remove(Dir / "game.bak");
    EXPECT_TRUE(Extracted(0) == content);
}

TEST_F(Archive, AnInputThatDeliversLessThanItsSizeIsAReadError)
{
    // It claims 4096 bytes and has a few, which pack to far less than that.
    const std::filesystem::path shortFile = "/sys/devices/system/cpu/online";
    if (!exists(shortFile))
        GTEST_SKIP() << "no sysfs here";
    ASSERT_TRUE(Open({{PackedEntry("a", "old")}}));
    List(0, shortFile);
    EXPECT_EQ(ErrorOf(ReplaceFiles), "Stream read error");
    EXPECT_EQ(Messages, TTexts{});
}

TEST_F(Archive, ALinkDoesNotGetPastTheLockAndAPipeDoesNotHang)
{
    const TTestArchive archive{{StoredEntry("a", "old")}};
    ASSERT_TRUE(Open(archive));
    // 0_a is the name that ExtractToFile makes up for entry 0, so creating it would follow the
    // link into the open archive.
    std::filesystem::create_symlink(ArcPath, Dir / "0_a");
    EXPECT_TRUE(IsFileError(ErrorOf([] { ExtractToFile(0, ""); }), "create", Dir / "0_a"));
    EXPECT_EQ(OpenBytes(), archive.Bytes());

    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    mkfifo((Dir / "pipe").c_str(), 0666);
    List(0, Dir / "pipe");
    EXPECT_TRUE(IsFileError(ErrorOf(ReplaceFiles), "open", Dir / "pipe"));
}

TEST_F(Archive, FindsTheGameInAWinePrefix)
{
    // In the raw string the backslashes stay doubled, as the registry file has them. The drive D:
    // becomes the folder d: below dosdevices.
    Dir.Put("system.reg", R"([Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Brasshelm] 1
"EXE Path"="D:\\Brasshelm"
)");
    setenv("WINEPREFIX", Dir.Path.c_str(), 1);
    EXPECT_EQ(GetGamePath(), canonical(Dir.Path) / "dosdevices/d:/Brasshelm");
}
