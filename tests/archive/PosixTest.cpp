#include "tests/archive/ArchiveFixture.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// Runs the action on a disk where no file can grow beyond `room` bytes.
template <typename TAction>
std::string ErrorWithRoom(std::size_t room, TAction action)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = ErrorOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    return error;
}

} // namespace

TEST_F(Archive, AFullDiskIsNeverASuccess)
{
    const TTestArchive archive{{StoredEntry("a", "stored"), PackedEntry("b", ScriptText(100))}};
    ASSERT_TRUE(Open(archive));
    const auto file = Dir.Put("file", "new content");
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"0_a", [] { ExtractToFile(0, ""); }},
        {"1_b", [] { ExtractToFile(1, ""); }},
        {"_game.zrv", [&] { SubCount = 0, List(0, file), ReplaceFiles(); }},
        {"NEW_game.zrv", [&] { SubCount = 0, ListNew("c", file), AppendFiles(); }}};

    for (const auto& [name, write] : writers) {
        write();
        const std::string whole = FileBytes(Dir / name);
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
    std::filesystem::create_symlink(ArcPath, Dir / "0_a");
    EXPECT_TRUE(IsFileError(ErrorOf([] { ExtractToFile(0, ""); }), "create", Dir / "0_a"));
    EXPECT_EQ(OpenBytes(), archive.Bytes());

    mkfifo((Dir / "pipe").c_str(), 0666);
    List(0, Dir / "pipe");
    EXPECT_TRUE(IsFileError(ErrorOf(ReplaceFiles), "open", Dir / "pipe"));
}

TEST_F(Archive, FindsTheGameInAWinePrefix)
{
    Dir.Put("system.reg", R"([Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Brasshelm] 1
"EXE Path"="D:\\Brasshelm"
)");
    setenv("WINEPREFIX", Dir.Path.c_str(), 1);
    EXPECT_EQ(GetGamePath(), canonical(Dir.Path) / "dosdevices/d:/Brasshelm");
}
