/*
 * Drives the extract commands of the main window with simulated clicks and compares the messages
 * and the files on disk with what the archive held. A test opens an archive, registers the answer
 * to a chooser before the click that brings it up, and takes the message afterwards, because the
 * fixture fails a test that leaves one untaken. OnMessage looks at the window while a message
 * shows, to prove that the busy state has ended by then.
 */
#include "tests/app/WindowFixture.h"

namespace {

const std::string Script = ScriptText(3000);
// Names are lowered on extraction, so Data and data are one folder with three entries. The two
// named twin also share one path there, which makes 3 extracted entries but only 2 files.
const TTestArchive Game{{StoredEntry("Top.h", "top"), PackedEntry("Data/Caf\xE9.script", Script),
                         StoredEntry("data/sub/twin", "first"),
                         StoredEntry("data/sub/twin", "second"), StoredEntry("other/empty", "")}};

} // namespace

TEST_F(Windows, ExtractsAFolderOrTheWholeArchive)
{
    OpenNew(Game);
    ClickFolder({"data"});
    int maximumMeanwhile = 0;
    WhileBusy([&] { maximumMeanwhile = Form1->ProgressBar1->Max(); });
    OnMessage = [](QDialog&) { EXPECT_EQ(State(), "open commands extract"); };
    ExpectChooser("select folder where extract data tree", {Out});
    Click(Form1->BtnExtract);
    EXPECT_TRUE(SawExtracted(3));
    EXPECT_EQ(FilesBelow(Out), (TFiles{{"data/café.script", Script}, {"data/sub/twin", "second"}}));
    // The bar counted the 3 entries of data during the extraction, and afterwards its maximum was
    // back at the 5 of the whole archive.
    EXPECT_EQ(std::pair(maximumMeanwhile, Form1->ProgressBar1->Max()), std::pair(3, 5));
    EXPECT_EQ(Form1->StatusPanel1->Text(), "3");

    ClickFolder({});
    ExpectChooser("select folder where extract game.zrv tree", {Out});
    Click(Form1->BtnExtract);
    EXPECT_TRUE(SawExtracted(5));
    EXPECT_EQ(FileBytes(Out / "game.zrv/top.h"), "top");

    // With this box checked the entry's index goes before its file name, so both twins survive as
    // 2_twin and 3_twin.
    Click(Form1->CheckBox1);
    ExpectChooser("Select Folder where Extract Archive game.zrv", {Out});
    Choose(Form1->Items1, Form1->ExtractAll1);
    EXPECT_TRUE(SawExtracted(5));
    EXPECT_EQ(FilesBelow(Out / "game.zrv.files"), (TFiles{{"0_top.h", "top"},
                                                          {"data/1_café.script", Script},
                                                          {"data/sub/2_twin", "first"},
                                                          {"data/sub/3_twin", "second"},
                                                          {"other/4_empty", ""}}));
}

TEST_F(Windows, ExtractsAnEntryAndRemembersWhereTo)
{
    const auto saveAs = [&](const std::filesystem::path& proposed,
                            const std::filesystem::path& chosen) {
        Expect("Save As", [=](QDialog& chooser) {
            EXPECT_EQ(static_cast<QFileDialog&>(chooser).selectedFiles().value(0),
                      PathToText(proposed));
            Enter(chooser, {chosen});
        });
        Click(Form1->BtnExtract);
    };
    OpenNew({{StoredEntry("Top.h", "top"), StoredEntry("\".profile\"", "")}});
    ClickFolder({});
    ClickFile("top.h");

    // Saving over the open archive itself is refused, and the next save still reads the entry from
    // it.
    saveAs(Dir / "0_top.h", Dir / "game.zrv");
    EXPECT_TRUE(SawFileError("create", Dir / "game.zrv"));
    saveAs(Dir / "0_top.h", Dir.Put("out/old", "overwritten"));
    EXPECT_EQ(TakeMessage(), "File " + PathText(Out / "old") + " Created!");
    EXPECT_EQ(FileBytes(Out / "old"), "top");

    ClickFile("\".profile\"");
    // The folder of the last save is proposed again. Each quote turns into an underscore, so entry
    // 1 becomes 1_ followed by _.profile_.
    saveAs(Out / "1__.profile_", Out / "new");
    EXPECT_EQ(TakeMessage(), "File " + PathText(Out / "new") + " Created!");
}

TEST_F(Windows, ExtractActsOnWhatWasClickedLast)
{
    const auto extractSelected = [&](const char* title) {
        if (title)
            Expect(title, Cancel);
        Choose(Form1->Items1, Form1->EctractSelected1);
        EXPECT_EQ(TakeMessages(), TTexts{});
    };
    OpenNew(Game);
    extractSelected(nullptr);
    ClickEmptySpace(Form1->TV1);
    EXPECT_EQ(State(), "open commands");
    extractSelected(nullptr);

    ClickFolder({"data"});
    ClickFile("café.script");
    // This disables BtnExtract, yet the menu command still acts on the file clicked before.
    ClickEmptySpace(Form1->ListView1);
    EXPECT_EQ(State(), "open commands");
    extractSelected("Save As");

    ClickFolder({"data"});
    EXPECT_EQ(State(), "open commands extract");
    EXPECT_EQ(Form1->Memo1->toPlainText(), "");

    // An expand button and empty space count as clicks on the tree, and keep its selection.
    const QRect data = Form1->TV1->visualRect(Form1->TV1->Selected());
    for (const QPoint place : {QPoint(data.left() - 10, data.center().y()), QPoint(30, 400)}) {
        // The file is clicked first in each round, so the folder's chooser proves that the tree
        // click took over.
        ClickFile("café.script");
        Click(Form1->TV1->viewport(), place);
        extractSelected("select folder where extract data tree");
    }
    EXPECT_TRUE(Form1->TV1->isExpanded(Form1->TV1->Selected()));

    OpenNew(Game, "another.zrv");
    extractSelected(nullptr);
}

TEST_F(Windows, HostileNamesStayInsideTheChosenFolder)
{
    const std::string absolute = PathText(Dir / "absolute");
    // A part that is just two dots becomes two underscores, and empty parts and single dots
    // vanish. A leading slash adds no part, so the absolute path stays below the chosen folder.
    OpenNew(
        {{StoredEntry("../../up", "1"), StoredEntry("a/..", "2"), StoredEntry("./a\\\\./b", "3"),
          StoredEntry(absolute, "4"), StoredEntry("c:/..:x", "5")}});
    EXPECT_TRUE(Rows(Form1->TV1, 1).contains(" ..[..] "));
    ExtractAll();
    EXPECT_TRUE(SawExtracted(5));
    ClickFolder({".."});
    ExpectChooser("select folder where extract .. tree", {Out});
    Click(Form1->BtnExtract);
    EXPECT_TRUE(SawExtracted(1));

    // The whole temporary folder is searched, not just out, since ../../up taken literally from
    // out/game.zrv.files would land beside game.zrv.
    TFiles files = FilesBelow(Dir.Path);
    files.erase("game.zrv");
    EXPECT_EQ(files, (TFiles{{"out/game.zrv.files/__/__/up", "1"},
                             {"out/game.zrv.files/a/__", "2"},
                             {"out/game.zrv.files/a/b", "3"},
                             {"out/game.zrv.files" + LowerCase(absolute), "4"},
                             {"out/game.zrv.files/c:/x", "5"},
                             {"out/__/__/up", "1"}}));
}

TEST_F(Windows, AnErrorInMidExtractionEndsTheBusyIndicationFirst)
{
    TTestArchive archive = Game;
    archive.Entries[2].Offset = 100'000;
    OpenNew(archive);
    ClickFolder({"data"});
    OnMessage = [](QDialog&) { EXPECT_EQ(State(), "open commands extract"); };
    ExpectChooser("select folder where extract data tree", {Out});
    Click(Form1->BtnExtract);

    EXPECT_EQ(TakeMessage(), "error: Stream read error.");
    // The first twin was created before its read failed, so it is left empty, and the second was
    // not reached. The panel counts just the finished file.
    EXPECT_EQ(FilesBelow(Out), (TFiles{{"data/café.script", Script}, {"data/sub/twin", ""}}));
    EXPECT_EQ(Form1->StatusPanel1->Text(), "1");
    EXPECT_EQ(Form1->ProgressBar1->Max(), 5);
}

TEST_F(Windows, AChangedArchiveIsRefusedBeforeAFileIsEmptied)
{
    OpenNew(Game);
    ClickFolder({});
    ClickFile("top.h");
    const auto earlier = Dir.Put("out/game.zrv.files/top.h", "earlier work");
    // Only the time changes, not the contents. The refusal has to come before the target is opened
    // for writing, or the earlier work would be lost.
    last_write_time(ArcPath, last_write_time(ArcPath) + std::chrono::seconds(1));
    const std::string refusal =
        "error: File \"" + PathText(ArcPath) + "\" has changed since it was opened. Open it again.";

    ExtractAll();
    EXPECT_EQ(TakeMessage(), refusal);
    ExpectChooser("Save As", {earlier});
    Click(Form1->BtnExtract);
    EXPECT_EQ(TakeMessage(), refusal);
    EXPECT_EQ(FilesBelow(Out), (TFiles{{"game.zrv.files/top.h", "earlier work"}}));
}

TEST_F(Windows, AnEmptyArchiveIsDoneOnlyIfItsFolderWasMade)
{
    OpenNew({});
    // A file stands where the folder has to go, so even with no entries to write this is an error
    // and not a success with 0 files.
    const auto obstacle = Dir.Put("out/game.zrv.files", "");
    ExtractAll();
    EXPECT_TRUE(TakeMessage().starts_with("error: Cannot create folder \"" + PathText(obstacle)));

    remove(obstacle);
    for (int run = 0; run < 2; ++run) {
        ExtractAll();
        EXPECT_TRUE(SawExtracted(0));
    }
    EXPECT_TRUE(is_directory(obstacle));
}

TEST_F(Windows, WritesTheIndexBesideTheProgram)
{
    const auto index = TextToPath(QCoreApplication::applicationDirPath()) / "game.zrv.index.txt";
    // The length is given because the name holds a zero byte. The index shows the name only up to
    // that byte, and leaves the comma in the other name unquoted.
    OpenNew({{StoredEntry("../A,b", ""), PackedEntry(std::string("Caf\xE9\0x", 6), "x")}});
    Click(Form1->BtnCreateIndex);
    EXPECT_EQ(FileBytes(index), "0,..\\a,b,0,0\r\n1,caf\xE9,1,0\r\n");

    OpenNew({}, "out/game.zrv");
    Choose(Form1->File1, Form1->SaveIndex1);
    EXPECT_EQ(FileBytes(index), "");
    EXPECT_EQ(TakeMessages(), TTexts(2, "File " + PathText(index) + " created"));
    // The index lies outside the temporary folder, so the test removes it itself.
    remove(index);
}
