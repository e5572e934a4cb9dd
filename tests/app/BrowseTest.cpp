/*
 * Drives the main window through clicks, keys and dialogs, and compares what its tree, list,
 * preview and status line show. Most tests build an archive in memory, open it, click a folder and
 * then a file, in that order, since each step fills the view that the next one uses. Handlers for
 * dialogs and messages are set before the action that brings them up. Rows() turns a view into
 * text, with a bar between columns and a space between rows.
 */
#include "tests/app/WindowFixture.h"
#include "tests/support/TargaBuilder.h"

#include <QAbstractItemModelTester>
#include <QMessageBox>

#include <fstream>

namespace {

// Each entry holds its own name as content, so a preview shows which entry it came from.
TTestArchive Named(std::initializer_list<const char*> names)
{
    TTestArchive archive;
    for (const char* name : names)
        archive.Entries.push_back(StoredEntry(name, name));
    return archive;
}

} // namespace

TEST_F(Windows, OpeningBuildsTheTreeAndAClickListsAFolder)
{
    // Watches the model throughout the test and reports inconsistent rows, parents or signals.
    const QAbstractItemModelTester treeTester(Form1->TV1->model());
    EXPECT_EQ(State(), "open");
    Expect("Open", [&](QDialog& chooser) {
        // The names cover a file at the root, folders that need sorting and lower case, a folder
        // without a name, a code page letter, and a colon, which separates like a slash.
        const auto archive = Named({"top", "ab/1", "A_B/Deep/2", "\xE9/3", "a1//4", "ab/Caf\xE9",
                                    "c:6", "z/7", "a2/8", "0/9"});
        Enter(chooser, {Dir.Put(u"Жук.zrv", archive.Bytes())});
    });
    QTest::keyClick(Form1->windowHandle(), Qt::Key_O, Qt::ControlModifier);

    // Folders are in lower case and in byte order: "_" (0x5F) comes before "b" (0x62), and the
    // accented letter last. The empty brackets after a1 hold the nameless folder of "a1//4".
    EXPECT_EQ(Rows(Form1->TV1, 1), "Жук.zrv[0 a1[] a2 a_b[deep] ab z é]");
    EXPECT_EQ(Form1->StatusPanel0->Text(), PathToText(Dir / u"Жук.zrv") + " # items:10");
    EXPECT_EQ(State(), "open commands");

    ClickFolder({});
    // The number is the entry's place in the archive, from 0. "c:6" is entry 6 and is listed at
    // the root as "6".
    EXPECT_EQ(Rows(Form1->ListView1, 2), "0|top 6|6");
    ClickFolder({"a_b"});
    // The only file below a_b lies in its subfolder, and a folder lists just its own files.
    EXPECT_EQ(Rows(Form1->ListView1, 2), "");
    EXPECT_EQ(Form1->StaticText1->text(), " No items here");
    ClickFolder({"ab"});
    EXPECT_EQ(Form1->StaticText1->text(), " This folder contain 2 items");

    // Neither a key nor a cancelled open changes what is listed.
    QTest::keyClick(Form1->TV1, Qt::Key_Down);
    Expect("Open", [&](QDialog& chooser) {
        EXPECT_EQ(static_cast<QFileDialog&>(chooser).selectedFiles().value(0), PathToText(ArcPath));
        Cancel(chooser);
    });
    Choose(Form1->File1, Form1->FileOpen1);
    // Still the two files of "ab", although the key has moved the current row of the tree.
    EXPECT_EQ(Rows(Form1->ListView1, 2), "1|1 5|café");
    EXPECT_EQ(State(), "open commands extract");
    EXPECT_FALSE(Form1->Panel2->isVisible());
}

TEST_F(Windows, TheOpenDialogStartsInTheGamesResourceFolder)
{
    // Builds a small Wine prefix: the drive C: is the folder dosdevices/c:, and system.reg is the
    // registry. The game's path C:\Game has to be found there and turned into a folder of the
    // host. The archive is empty, as it only has to make the folder exist.
    const auto resource = Dir.Put("dosdevices/c:/Game/resource/a.zrv", "").parent_path();
    Dir.Put("system.reg", R"([Software\\Microsoft\\Microsoft Games\\Brasshelm] 1
"EXE Path"="C:\\Game"
)");
    qputenv("WINEPREFIX", Dir.Path.string().c_str());
    // Only looks at the folder and cancels, so nothing is opened.
    Expect("Open", [&](QDialog& chooser) {
        EXPECT_EQ(static_cast<QFileDialog&>(chooser).directory(), QDir(PathToText(resource)));
        Cancel(chooser);
    });
    Click(Form1->BtnOpen);
}

TEST_F(Windows, AFailedOpenLeavesTheStartUpState)
{
    const std::string good = Named({"a.h", "b.h"}).Bytes();
    const struct {
        std::string Bytes, Message, StateAtMessage;
    } cases[] = {{"#VBd" + good.substr(4), "WRONG Zorv FILE!!!!", "busy"},
                 {good.substr(0, 50), "error: Stream read error.", "open"}};
    for (const auto& c : cases) {
        OnMessage = [&](QDialog&) { EXPECT_EQ(State().toStdString(), c.StateAtMessage); };
        // A good archive is opened, listed and previewed first, so that there is something for the
        // failed open to clear away.
        Open(Dir.Put("good", good));
        ClickFolder({});
        ClickFile("a.h");
        Open(Dir.Put("bad", c.Bytes));

        EXPECT_EQ(TakeMessage(), c.Message);
        EXPECT_EQ(State(), "open");
        EXPECT_EQ(ArcStream, nullptr);
        // Joined into one string, which is empty only if each part is.
        EXPECT_EQ(Rows(Form1->TV1, 1) + Rows(Form1->ListView1, 1) + Form1->Memo1->toPlainText() +
                      Form1->StaticText1->text() + Form1->StatusPanel0->Text(),
                  "");
    }

    // The stream keeps the file open while the window tries to open it too, which must end in an
    // error. The name contains markup, which the message box has to show as plain text.
    const TFileStream inUse(Dir.Put("<b>held", good), fmOpenRead);
    OnMessage = [](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
    };
    Open(Dir / "<b>held");
    EXPECT_TRUE(SawFileError("open", Dir / "<b>held"));
    EXPECT_EQ(State(), "open");
}

TEST_F(Windows, ColumnsSortAscendingAndOnlySizesAsNumbers)
{
    const QAbstractItemModelTester listTester(Form1->ListView1->model());
    // Eight entries are put in another folder, so that the root lists numbers 2, 9 and 10, whose
    // order as text differs from their order as numbers.
    TTestArchive archive{std::vector(11, StoredEntry("other/x", ""))};
    // The first numbers of the three lie around the limits of 32 bits. Read as signed, 2147483648
    // and 4294967295 would turn negative and sort before 2147483647.
    archive.Entries[2] = {"a_b", "", 4294967295, 9, 4000000000, 3, 10, 7};
    archive.Entries[9] = {"AB", "", 2147483647, 10, 5, 20, 9, 60};
    archive.Entries[10] = {"a", "", 2147483648, 8, 30, 1, 100, 500};
    OpenNew(archive);
    Form1->resize(1100, 630);
    ClickFolder({});
    EXPECT_EQ(Rows(Form1->ListView1, 8), "10|a|100|2147483648|8|30|500|1 "
                                         "2|a_b|10|4294967295|9|4000000000|7|3 "
                                         "9|ab|9|2147483647|10|5|60|20");

    ClickFile("a_b");
    // Packed sizes 9, 10 and 100 sort as numbers, giving entries 9, 2, 10; as text the order would
    // be 2, 10, 9. The entry numbers do sort as text, so 10 comes before 2. Packed is there twice
    // because a second click on a title must not reverse the order.
    const std::pair<int, const char*> orders[] = {{colFileName, "10 9 2"}, {colPacked, "9 2 10"},
                                                  {colPacked, "9 2 10"},   {colLw1, "9 10 2"},
                                                  {colLw2, "10 2 9"},      {colOffset, "10 9 2"},
                                                  {colNum, "10 2 9"},      {colUnpacked, "9 10 2"}};
    for (const auto& [column, order] : orders) {
        ClickColumnTitle(column);
        EXPECT_EQ(Rows(Form1->ListView1, 1), order) << column;
        // The selection stays with its entry while the rows move.
        EXPECT_EQ(Form1->ListView1->Selected().data().toString(), "2");
    }

    OpenNew(archive, "another.zrv");
    ClickFolder({});
    // The order by unpacked size, the last one clicked, also holds for the next archive.
    EXPECT_EQ(Rows(Form1->ListView1, 1), "9 10 2");
}

TEST_F(Windows, PreviewsGoByTheExtension)
{
    // A picture of two pixels, stored as blue, green, red, alpha. The alpha values 0 and 9 must
    // not show in the preview.
    const std::string picture = TTestTarga{2, 32, 2, 1, Bytes({1, 2, 3, 0, 4, 5, 6, 9})}.Bytes();
    OpenNew({{StoredEntry("first.h", "caf\xE9 \x80\r\n<b>two"), PackedEntry("a.b.TGA", picture),
              PackedEntry("script", std::string("shown\0hidden", 12)),
              StoredEntry("a.tga.txt", picture), StoredEntry("a.abl", "1"),
              StoredEntry("a.abi", "2"), StoredEntry("scriptfile", "no"), StoredEntry("a.tpl", "3"),
              StoredEntry("h.", "no"), StoredEntry("a.bid", "4")}});
    ClickFolder({});

    ClickFile("a.b.tga");
    const QImage shown = Form1->PreviewArea->grab().toImage();
    EXPECT_EQ(std::pair(shown.pixel(0, 0), shown.pixel(1, 0)),
              std::pair(qRgb(3, 2, 1), qRgb(6, 5, 4)));

    // Only the last extension counts, so "a.tga.txt" shows nothing. "script" is taken even as a
    // whole name, but "scriptfile" is not. Files without a preview leave an empty text box, and
    // the first click also has to bring that box back after the picture.
    const std::pair<const char*, const char*> texts[] = {{"first.h", "café €\n<b>two"},
                                                         {"script", "shown"},
                                                         {"a.tga.txt", ""},
                                                         {"a.abl", "1"},
                                                         {"a.abi", "2"},
                                                         {"scriptfile", ""},
                                                         {"a.tpl", "3"},
                                                         {"h.", ""},
                                                         {"a.bid", "4"}};
    for (const auto& [name, text] : texts) {
        ClickFile(name);
        EXPECT_TRUE(Form1->Memo1->isVisible());
        EXPECT_EQ(Form1->Memo1->toPlainText(), text) << name;
    }
}

TEST_F(Windows, AHugeTextIsCutOffVisibly)
{
    // 3 << 20 asks for 3 MiB of text, well over the length that the preview may show.
    OpenNew({{PackedEntry("huge.h", ScriptText(3 << 20))}});
    ClickFolder({});
    ClickFile("huge.h");
    const QString text = Form1->Memo1->toPlainText();
    EXPECT_LT(text.size(), 2'100'000);
    EXPECT_TRUE(text.endsWith("Extract the file to read the rest.]"));
}

TEST_F(Windows, OnlyTheReleaseOfAnArrowKeyPreviews)
{
    OpenNew(Named({"0.h", "1.h", "2.h", "3.h"}));
    ClickFolder({});
    ClickFile("0.h");

    const QRect lastRow = Form1->ListView1->visualRect(Form1->ListView1->model()->index(3, 0));
    // A right click on another row must leave the selection where it was.
    QTest::mouseClick(Form1->ListView1->viewport(), Qt::RightButton, {}, lastRow.center());
    EXPECT_EQ(Form1->ListView1->Selected().row(), 0);

    QTest::keyPress(Form1->ListView1, Qt::Key_Down);
    // The last argument marks the release as an automatic repeat, as sent while a key is held
    // down. The selection has moved by then, but the preview must wait for the real release.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, {}, {}, true);
    QCoreApplication::sendEvent(Form1->ListView1, &repeat);
    EXPECT_EQ(Form1->Memo1->toPlainText(), "0.h");
    QTest::keyRelease(Form1->ListView1, Qt::Key_Down);
    EXPECT_EQ(Form1->Memo1->toPlainText(), "1.h");

    // End is no arrow key: it moves to the last row without a preview. Up then goes from "3.h" to
    // "2.h" and shows it.
    QTest::keyClick(Form1->ListView1, Qt::Key_End);
    EXPECT_EQ(Form1->Memo1->toPlainText(), "1.h");
    QTest::keyClick(Form1->ListView1, Qt::Key_Up);
    EXPECT_EQ(Form1->Memo1->toPlainText(), "2.h");
}

TEST_F(Windows, WithNothingSelectedDownSelectsTheFirstRow)
{
    OpenNew(Named({"one/0.h", "two/1.h", "two/2.h"}));
    // The second round starts with the preview and list position of the first still there, and
    // must again begin at the first row of its folder.
    for (const auto& [folder, text] : {std::pair("one", "one/0.h"), std::pair("two", "two/1.h")}) {
        Form1->activateWindow();
        // Keys sent to the window reach a widget only through the focus, which needs an active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        ClickFolder({folder});
        // Moves the focus from the tree to the list without selecting a row.
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(Form1->Memo1->toPlainText(), text);
    }
}

TEST_F(Windows, AFailedPreviewLeavesThePreviousOne)
{
    TTestArchive archive{{StoredEntry("good.h", "text"),
                          StoredEntry("huge.tga", TTestTarga{2, 32, 65535, 65535}.Bytes()),
                          StoredEntry("cut.h", "text"), PackedEntry("packed.h", "other")}};
    // Points beyond the end of the archive, so reading the entry fails.
    archive.Entries[2].Offset = 1000;
    OpenNew(archive);
    ClickFolder({});
    ClickFile("good.h");
    ClickFile("huge.tga");
    EXPECT_TRUE(TakeMessage().starts_with("error: A picture of 65535 x 65535 pixels is too large"));
    ClickFile("cut.h");
    EXPECT_EQ(TakeMessage(), "error: Stream read error.");
    // Windows lets nobody change the open archive.
    if (std::ofstream(ArcPath, std::ios::app) << "more" << std::flush) {
        ClickFile("packed.h");
        EXPECT_TRUE(TakeMessage().ends_with("Open it again."));
    }
    // After all the failures the text of "good.h" is still there.
    EXPECT_TRUE(Form1->Memo1->isVisible());
    EXPECT_EQ(Form1->Memo1->toPlainText(), "text");
}
