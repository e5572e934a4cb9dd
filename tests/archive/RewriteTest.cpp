/*
 * Checks the two ways to write a new archive: ReplaceFiles puts files in the place of listed
 * entries and writes _game.zrv, and AppendFiles adds entries and writes NEW_game.zrv. The tests
 * list files through the fixture, run the rewrite and compare its output byte for byte with an
 * archive built by TTestArchive. They also check the state left behind: success empties the list,
 * and after either outcome the open archive and its directory are as they were.
 */
#include "tests/archive/ArchiveFixture.h"

namespace {

std::string Done(const std::filesystem::path& path)
{
    return "Done!, file " + PathText(path) + " created!, rename and test it!";
}

/// Gives the entry another content, and keeps the rest of its record.
void SetContent(TTestEntry& entry, const TTestEntry& content)
{
    entry.Data = content.Data;
    entry.Unpacked = content.Unpacked;
}

} // namespace

TEST_F(Archive, ReplaceChangesNothingButTheListedEntries)
{
    const std::string text = ScriptText(5000);
    const std::string noise = RandomBytes(5000);
    // Twelve letters become the codes a, aa, aaa, aaaa and aa. With clear and end these are 7
    // codes of 9 bits, or 8 bytes, and four zeros make 12. Packing gains nothing, so the entry is
    // expected to be stored.
    const std::string tie(12, 'a');
    ASSERT_EQ(Pack(tie).size(), tie.size());

    TTestArchive archive{std::vector(7, PackedEntry("Data/Maps/Town.TGA", "old")), "gap", 77};
    archive.Entries[0] = StoredEntry("Stored", "old");
    archive.Entries[1].Lw1 = 11;
    archive.Entries[1].Lw2 = 12;
    archive.Entries[1].ID = 13;
    ASSERT_TRUE(Open(archive));
    const std::string before = archive.Bytes();
    // Longer than the new archive, so an output file that was not cut first would show remains at
    // its end.
    Dir.Put("_game.zrv", RandomBytes(50'000));

    List(0, Dir.Put("text", text));
    // No such file exists. The later item for the same entry wins, and this one must not be
    // opened.
    List(1, Dir / "superseded");
    List(1, Dir / "text");
    List(3, Dir.Put("noise", noise));
    List(4, Dir.Put("empty", ""));
    List(5, Dir.Put("tie", tie));
    // The entries end at 6, so this item is passed over without a look at its missing file.
    List(7, Dir / "of no entry");
    ReplaceFiles();

    // A stored entry stays stored even when the text would pack well. A packed one is packed again
    // only if that makes it smaller, so noise, nothing and the tie end up stored.
    SetContent(archive.Entries[0], StoredEntry("", text));
    SetContent(archive.Entries[1], PackedEntry("", text));
    SetContent(archive.Entries[3], StoredEntry("", noise));
    SetContent(archive.Entries[4], StoredEntry("", ""));
    SetContent(archive.Entries[5], StoredEntry("", tie));
    EXPECT_TRUE(FileBytes(Dir / "_game.zrv") == archive.Bytes());
    EXPECT_EQ(Progress, "+1/7 +2/7 +3/7 +4/7 +5/7 +6/7 +7/7 ");
    EXPECT_EQ(Messages, TTexts{Done(Dir / "_game.zrv")});
    EXPECT_EQ(SubCount, 0);
    EXPECT_EQ(OpenBytes(), before);
    EXPECT_EQ(Extracted(3), "old");
}

TEST_F(Archive, RewritesPutTheDataInEntryOrder)
{
    TTestArchive archive{std::vector(4, StoredEntry("a", "12"))};
    // The data is "12121212", so offset 5 gives "21" from the middle of two neighbours. Entries 0
    // and 2 share these bytes, and each gets a copy of its own.
    archive.Entries[0].Offset = archive.Entries[2].Offset = 5;
    archive.Entries[1].Offset = 0;
    ASSERT_TRUE(Open(archive));
    List(3, Dir.Put("file", "new"));
    ReplaceFiles();

    const TTestArchive expected{{StoredEntry("a", "21"), StoredEntry("a", "12"),
                                 StoredEntry("a", "21"), StoredEntry("a", "new")}};
    EXPECT_EQ(FileBytes(Dir / "_game.zrv"), expected.Bytes());
}

TEST_F(Archive, AppendWritesANewHeadAndLeavesTheDirectoryAsItWas)
{
    const std::string text = ScriptText(5000);
    TTestArchive archive{{StoredEntry("Data/Town.TGA", "old"), PackedEntry("b", text)}, "gap", 77};
    archive.Entries[1].Lw1 = 11;
    archive.Entries[1].Lw2 = 12;
    ASSERT_TRUE(Open(archive));

    // The gap and the 77 are not carried over, unlike in ReplaceFiles.
    TTestArchive expected{archive.Entries};
    // Old names are written in lower case with backslashes, while the new ones keep the spelling
    // they were given.
    expected.Entries[0].Name = "data\\town.tga";
    for (TTestEntry entry :
         {PackedEntry("Mod\\Text", text), StoredEntry("Mod/Short", "x"), StoredEntry("\\e", "")}) {
        // New entries take over the 11 and 12 of the last old entry.
        entry.Lw1 = 11;
        entry.Lw2 = 12;
        expected.Entries.push_back(entry);
    }

    // The second run gives the same file only if the first has taken its three entries out of the
    // directory again.
    for (int run = 0; run < 2; ++run) {
        Progress.clear();
        ListNew("Mod\\Text", Dir.Put("text", text));
        ListNew("Mod/Short", Dir.Put("short", "x"));
        ListNew("\\e", Dir.Put("empty", ""));
        AppendFiles();

        EXPECT_TRUE(FileBytes(Dir / "NEW_game.zrv") == expected.Bytes());
        EXPECT_EQ(Progress, "+1/5 +2/5 +3/5 +4/5 +5/5 ");
        EXPECT_EQ(std::tuple(LastEntry, DirEntries.size(), SubCount), std::tuple(1, 2u, 0));
        EXPECT_EQ(Extracted(1), text);
    }
    EXPECT_EQ(Messages, TTexts(2, Done(Dir / "NEW_game.zrv")));
}

TEST_F(Archive, RewritesWithoutFilesWriteNothing)
{
    ASSERT_TRUE(Open({{StoredEntry("a", "")}}));
    ReplaceFiles();
    AppendFiles();
    EXPECT_EQ(Messages, TTexts(2, "Attention, no files to replace"));
    CloseArchive();
    EXPECT_EQ(FilesBelow(Dir.Path).size(), 1u);
}

TEST_F(Archive, AnInputThatCannotBeOpenedEndsTheRewrite)
{
    ASSERT_TRUE(Open({{StoredEntry("a", "old")}}));
    // Besides a missing file, neither the open archive nor the output being written can serve as
    // input.
    for (const auto& input : {Dir / "missing", ArcPath, Dir / "NEW_game.zrv"}) {
        SubCount = 0;
        ListNew("b", input);
        EXPECT_TRUE(IsFileError(ErrorOf(AppendFiles), "open", input));
        // The new record is gone from the directory, but the list still has its one item.
        EXPECT_EQ(std::tuple(LastEntry, DirEntries.size(), SubCount), std::tuple(0, 1u, 1));
    }
    EXPECT_EQ(Messages, TTexts{});
}

TEST_F(Archive, ReplaceRefusesADirectoryThatRunsPastDataStart)
{
    // Opening accepts this directory. Only the rewrite refuses it.
    ASSERT_TRUE(Open(TTestArchive{{StoredEntry("a", "")}}.Bytes().replace(12, 1, Bytes({43}))));
    List(0, Dir.Put("file", ""));
    EXPECT_EQ(ErrorOf(ReplaceFiles), "Stream read error");
}

TEST_F(Archive, RewritesRefuseWhatTheFormatCannotHold)
{
    const auto big = Dir.Put("big", "");
    const auto replaceWithSize = [&](std::int64_t size) {
        // Sets the size without writing any content, so gigabytes need not be produced.
        TFileStream(big, fmCreate).SetSize(size);
        SubCount = 0;
        List(1, big);
        return ErrorOf(ReplaceFiles);
    };
    ASSERT_TRUE(Open({{StoredEntry("a", "x"), StoredEntry("b", "")}}));
    EXPECT_EQ(replaceWithSize(1LL << 32),
              "File \"" + PathText(big) + "\" is too large: an entry must be smaller than 4 GiB");
    // This size just fits an entry, but the one byte of entry 0 brings the data to 2^32.
    EXPECT_EQ(replaceWithSize((1LL << 32) - 1),
              "The new archive is too large: its data must be smaller than 4 GiB");
    EXPECT_EQ(Messages, TTexts{});

    ASSERT_TRUE(Open({std::vector(65'534, StoredEntry("", ""))}));
    // The new entry is number 65,535, the last that fits, and has index 65,534. The next one is
    // refused.
    ListNew("fits", Dir.Put("small", "x"));
    AppendFiles();
    ASSERT_TRUE(OpenFile(Dir / "NEW_game.zrv"));
    EXPECT_EQ(Extracted(65'534), "x");
    ListNew("does not", Dir / "small");
    EXPECT_EQ(ErrorOf(AppendFiles), "The new archive has too many entries: it can hold 65,535");
    EXPECT_EQ(LastEntry, 65'534);
    EXPECT_EQ(Messages.size(), 1u);
}
