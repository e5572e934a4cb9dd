/*
 * Checks how entries are found by name and unpacked to files and streams. Most tests build an
 * archive in memory, bend some fields of its entries, open it through the fixture and compare what
 * comes out with what went in. DataStart, LastEntry and OutFileName are shared state of the
 * module, so they are read only after the call that sets them.
 */
#include "tests/archive/ArchiveFixture.h"

TEST_F(Archive, FindsAnEntryByItsNumberedName)
{
    TTestArchive archive{std::vector(21, StoredEntry("x", ""))};
    archive.Entries[12].Name = "Maps/Town.TGA";
    archive.Entries[13].Name = "my_file.txt";
    archive.Entries[14].Name = "folder/";
    ASSERT_TRUE(Open(archive));

    // Leading zeros, spaces and a plus sign are accepted, and so is hexadecimal after $, x or 0X:
    // c is 12.
    for (const std::string number : {"12", "012", "+12", "  12", "$c", "x0c", "0XC", "$000000000c"})
        EXPECT_EQ(EntryIndexFromName(number + "_town.tga"), 12) << number;
    // 4294967308 and $10000000c are both 2^32 + 12, which would pass for 12 if the number wrapped
    // at 32 bits.
    for (const std::string number :
         {"12 ", "\t12", "+ 12", "-12", "+-12", "$+c", "c", "11", "4294967308", "$10000000c"})
        EXPECT_EQ(EntryIndexFromName(number + "_town.tga"), -1) << number;
    // With 21 entries the last number is 20, so 21 is the first one out of range. The name must be
    // in lower case, though the entry has Town.TGA.
    for (const char* name : {"12_Town.tga", "12town.tga", "_x", " _x", "+_x", "0x_x", "21_x", ""})
        EXPECT_EQ(EntryIndexFromName(name), -1) << name;
    EXPECT_EQ(EntryIndexFromName("-0_x"), 0);
    EXPECT_EQ(EntryIndexFromName("13_my_file.txt"), 13);
    EXPECT_EQ(EntryIndexFromName("14_"), 14);
    EXPECT_EQ(EntryIndexFromName("20_x"), 20);
}

TEST_F(Archive, ExtractsStoredAndPackedEntries)
{
    const TTexts contents{RandomBytes(200'000), ScriptText(300'000), "", "last"};
    ASSERT_TRUE(Open({{StoredEntry("first", contents[0]), PackedEntry("a/Caf\xE9", contents[1]),
                       StoredEntry("empty", contents[2]), StoredEntry("last", contents[3])},
                      "gap"}));
    for (int entry = 0; entry <= LastEntry; ++entry) {
        EXPECT_TRUE(Extracted(entry) == contents[entry]) << entry;

        TMemoryStream stream("held");
        // Position 4 is the end of "held". The packed entry 1 is written from there on, while a
        // stored entry replaces the whole stream.
        stream.Seek(4);
        ExtractToStream(entry, stream);
        EXPECT_TRUE(stream.Bytes() == (entry == 1 ? "held" : "") + contents[entry]) << entry;
    }

    // Given no path, ExtractToFile makes up the name from number and entry name, without the
    // folder, and leaves it in OutFileName.
    ExtractToFile(1, "");
    EXPECT_EQ(OutFileName, Dir / u"1_café");
    EXPECT_TRUE(FileBytes(OutFileName) == contents[1]);
}

TEST_F(Archive, TheEndCodeCountsMoreThanTheUnpackedSize)
{
    const std::string text = ScriptText(500);
    TTestArchive archive{std::vector(4, PackedEntry("a", text))};
    archive.Entries[0].Unpacked = 1;
    archive.Entries[1].Unpacked = 9999;
    archive.Entries[2].Data.replace(100, text.npos, 20'000, '\0'); // Gives too much,
    archive.Entries[3].Data.resize(100);                           // and this too little.
    ASSERT_TRUE(Open(archive));
    EXPECT_EQ(Extracted(0), text);
    EXPECT_EQ(Extracted(1), text);

    // Where there is none, a file is refused and a preview gets what there is.
    for (const int entry : {2, 3}) {
        EXPECT_EQ(ErrorOf([&] { Extracted(entry); }), "Stream read error") << entry;
        TMemoryStream preview;
        ExtractToStream(entry, preview);
        EXPECT_GT(preview.Size(), 0);
        // The refused extraction leaves its file behind, with the same bytes as the preview.
        EXPECT_EQ(preview.Bytes(), FileBytes(Dir / "out"));
    }
}

TEST_F(Archive, CannotBeOverwrittenUnderAnyName)
{
    const TTestArchive archive{{StoredEntry("a", "content")}};
    const auto path = Dir.Put("game.zrv", archive.Bytes());
    // This is the name that ReplaceFiles writes to, so the rewrite below would hit the open
    // archive itself.
    std::filesystem::create_hard_link(path, Dir / "_game.zrv");
    ASSERT_TRUE(OpenFile(path));

    for (const auto& name : {path, Dir / "_game.zrv"})
        EXPECT_TRUE(IsFileError(ErrorOf([&] { ExtractToFile(0, name); }), "create", name));
    List(0, Dir.Put("file", "new"));
    EXPECT_TRUE(IsFileError(ErrorOf(ReplaceFiles), "create", Dir / "_game.zrv"));
    EXPECT_EQ(OpenBytes(), archive.Bytes());
}

TEST_F(Archive, PositionsBeyond4GiBDoNotWrap)
{
    TTestArchive archive{{StoredEntry("far", "data"), PackedEntry("packed", "data")}};
    archive.Entries[0].Offset = 0xFFFFFFF0;
    archive.Entries[1].Offset = 0xFFFFFFF4;
    ASSERT_TRUE(Open(archive));
    const std::int64_t farAway = DataStart + std::int64_t{0xFFFFFFF0};
    // A sum wrapped at 32 bits would be DataStart - 16, which lies inside this small file and
    // could be read.
    EXPECT_EQ(ErrorOf([&] { Extracted(0); }), "Stream read error");

    const std::string bytes = archive.Bytes();
    TFileStream sparse(Dir / "sparse.zrv", fmCreate);
    sparse.WriteBuffer(bytes.data(), DataStart);
    sparse.Seek(farAway);
    // The head stays in front and the data moves to where the offsets point. "data" has 4 bytes,
    // hence the second offset is 4 higher.
    sparse.WriteBuffer(&bytes[DataStart], bytes.size() - DataStart);
    sparse.Close();

    ASSERT_TRUE(OpenFile(Dir / "sparse.zrv"));
    EXPECT_EQ(Extracted(0), "data");
    EXPECT_EQ(Extracted(1), "data");
}
