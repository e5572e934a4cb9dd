/*
 * Checks the rules that hold on Windows alone: names that the system would reinterpret, file
 * attributes, and the 32-bit registry view. The tests go through the real file system and the real
 * registry, comparing what the system gives back. The registry test writes below
 * HKEY_LOCAL_MACHINE, so it needs the rights for that, and it expects its key to be absent at the
 * start and deletes it at the end.
 */
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/TempDir.h"

#include <windows.h>

TEST(DiskName, DefusesWhatWindowsReadsAsMoreThanAName)
{
    const TTempDir dir;
    TFiles written;
    // Windows drops trailing dots and spaces, so each of them becomes an underscore. A device name
    // counts up to the first dot, with spaces before that dot ignored, hence "_aux .a.b";
    // "console" and "com10" are ordinary names.
    const std::pair<const char*, const char*> cases[] = {{"c:", "c_"},
                                                         {"a:stream", "a_stream"},
                                                         {"<>\"|?*\\\x01", "________"},
                                                         {".. ", "___"},
                                                         {"name. .", "name___"},
                                                         {"con", "_con"},
                                                         {"nul.txt", "_nul.txt"},
                                                         {"aux .a.b", "_aux .a.b"},
                                                         {"COM1", "_COM1"},
                                                         {"lpt\xB2", "_lpt²"},
                                                         {"conout$", "_conout$"},
                                                         {"console", "console"},
                                                         {"com10", "com10"}};
    for (const auto& [name, expected] : cases) {
        // A name that still meant a device, a stream or a trimmed name would be absent or altered
        // in the listing below. The content is the original name, which shows which case produced
        // a file.
        SaveBytes(dir / DiskName(name), name);
        written[expected] = name;
    }
    EXPECT_EQ(FilesBelow(dir.Path), written);
}

TEST(FindPlainFiles, TakesFilesWhoseOnlyAttributeIsArchive)
{
    const TTempDir dir;
    dir.Put("a.txt", "");
    dir.Put("nodot", "");
    dir.Put("sub/inner", "");
    SetFileAttributesW(dir.Put("hidden", "").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(dir.Put("locked", "").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(FindPlainFiles(dir.Path), (std::vector<std::filesystem::path>{"a.txt", "nodot"}));
    // A read-only file can resist deletion, so the attribute goes before the folder is removed.
    SetFileAttributesW((dir / "locked").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Registry, ReadsAFolderFromThe32BitView)
{
    const auto read = [](const char* name) {
        return ReadRegistryFolder(R"(\SOFTWARE\Rendlow Test)", name);
    };
    EXPECT_EQ(read("Plain"), "");

    const wchar_t* const keyName = LR"(SOFTWARE\Rendlow Test)";
    HKEY key = nullptr;
    // The flag selects the 32-bit view whatever the bitness of the test program; the deletion
    // below must name the same view.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, 0,
                              KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const auto set = [&](const wchar_t* name, DWORD type, std::wstring_view text) {
        // The size leaves out a terminating zero, so the reader has to cope with unterminated
        // text. For "Number", two wide characters make the four bytes of a DWORD.
        RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.data()),
                       static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    };
    set(L"Plain", REG_SZ, LR"(C:\Games\Ж)");
    set(L"Expand", REG_EXPAND_SZ, LR"(%ProgramFiles%\Game)");
    set(L"Cut", REG_SZ, {L"ab\0cd", 5});
    set(L"Empty", REG_BINARY, L"");
    set(L"Number", REG_DWORD, L"ab");
    RegCloseKey(key);

    EXPECT_EQ(read("Plain"), LR"(C:\Games\Ж)");
    // The variable comes back unexpanded.
    EXPECT_EQ(read("Expand"), R"(%ProgramFiles%\Game)");
    EXPECT_EQ(read("Cut"), "ab");
    EXPECT_EQ(read("Empty"), "");
    EXPECT_EQ(read("Missing"), "");
    EXPECT_EQ(ErrorOf([&] { read("Number"); }), "Invalid data type for 'Number'");
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, keyName, KEY_WOW64_32KEY, 0);
}
