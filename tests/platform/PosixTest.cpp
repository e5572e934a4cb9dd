/*
 * Checks on a real POSIX file system which entries FindPlainFiles lists, and how
 * ReadRegistryFolder finds a folder in a Wine prefix. Each test builds its own tree in a TTempDir
 * and compares against exact values. The registry test is one sequence: it reads before the hive
 * exists, after the hive is written, and again with WINEPREFIX naming another prefix. It changes
 * HOME and WINEPREFIX for the whole process and does not restore them.
 */
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/TempDir.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(FindPlainFiles, TakesVisibleWritableRegularFilesInNameOrder)
{
    const TTempDir dir;
    for (const char* name : {"b", "C.tga", "a.txt", ".hidden", "sub/inner", "locked"})
        dir.Put(name, "");
    fs::permissions(dir / "locked", fs::perms::owner_read);
    fs::create_symlink("b", dir / "link");
    mkfifo((dir / "pipe").c_str(), 0666);

    // The order ignores case: by byte value "C.tga" would come before "a.txt".
    EXPECT_EQ(FindPlainFiles(dir.Path), (std::vector<fs::path>{"a.txt", "b", "C.tga"}));
    EXPECT_TRUE(FindPlainFiles(dir / "missing").empty());
}

TEST(WineRegistry, ReadsAFolderAndResolvesItsDrive)
{
    const TTempDir home;
    // Expected paths start from the resolved folder, because c: is itself a link and the temporary
    // folder may lie behind one.
    const fs::path drive = fs::canonical(home.Put("disk/x", "").parent_path());
    fs::create_directories(home / ".wine/dosdevices");
    fs::create_symlink("../../disk", home / ".wine/dosdevices/c:");
    setenv("HOME", home.Path.c_str(), 1);
    unsetenv("WINEPREFIX");
    const auto read = [](const char* name) { return ReadRegistryFolder(R"(\SOFTWARE\A B)", name); };
    EXPECT_EQ(read("Plain"), "");

    // The raw literal leaves the escapes for the reader to decode. A \x escape takes at most four
    // hex digits, so \x00e9a is é followed by the letter a.
    home.Put(".wine/system.reg", R"(WINE REGISTRY Version 2

[Software\\A B\\Below] 1700000000
"Missing"="of another key"

[Software\\a b] 1700000000
#time=1d9
"Both"="C:\\Wide"
"PLAIN"="C:\\Games\\Caf\xe9 \x0416\x00e9a \"1\""
"Expand"=str(2):"%ProgramFiles%\\Game"
"Cut"="C:\\ab\0cd"
"Bytes"=hex(1):63,00,3a,00,\
  5c,00,78,00
"Empty"=hex:
"Number"=dword:00000001
"List"=str(7):"a\0"

[Software\\Wow6432Node\\A B] 1700000000
"Both"="C:\\Narrow"
)");
    // "Both" stands under two keys and the Wow6432Node one wins; "Plain" is found although key and
    // value differ in case.
    const std::pair<const char*, fs::path> cases[] = {{"Plain", drive / "Games/Café Жéa \"1\""},
                                                      {"Both", drive / "Narrow"},
                                                      {"Expand", R"(%ProgramFiles%\Game)"},
                                                      {"Cut", drive / "ab"},
                                                      {"Bytes", drive / "x"},
                                                      {"Empty", ""},
                                                      {"Missing", ""}};
    for (const auto& [name, folder] : cases)
        EXPECT_EQ(read(name), folder) << name;
    EXPECT_EQ(ErrorOf([&] { read("Number"); }), "Invalid data type for 'Number'");
    EXPECT_EQ(ErrorOf([&] { read("List"); }), "Invalid data type for 'List'");

    setenv("WINEPREFIX", (home / "another").c_str(), 1);
    EXPECT_EQ(read("Plain"), "");
}
