/*
 * Checks the main window as a whole: its layout, the About box, the focus, the progress bar, and
 * which input it accepts while an operation runs. The tests of a running operation register an
 * action with WhileBusy, start the operation, and look at the outcome afterwards. A click on a
 * disabled control and a late clicked() signal are separate cases, because the signal reaches its
 * handler even then.
 */
#include "app/Jpeg.h"
#include "app/Messages.h"
#include "app/UAbout.h"
#include "tests/app/WindowFixture.h"

#include <QResource>

namespace {

const TTestArchive ManyEntries{std::vector(200, StoredEntry("a/b", ""))};

} // namespace

TEST_F(Windows, KeepTheirSizesAndClipNoCaption)
{
    // The minimum is 750 by 500, so 1 by 1 becomes exactly that, while the panels keep their
    // measures at each size.
    for (const QSize size : {QSize(847, 630), QSize(1200, 900), QSize(1, 1)}) {
        Form1->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(Form1->size(), size.expandedTo({750, 500}));
        EXPECT_EQ(
            std::tuple(Form1->Panel4->width(), Form1->ListView1->height(), Form1->Panel1->width()),
            std::tuple(273, 336, 121));
        EXPECT_EQ(Form1->ProgressBar1->width(), Form1->width() - 29);
        EXPECT_EQ(Form1->BtnExit->visibleRegion().boundingRect(), Form1->BtnExit->rect());
    }
    EXPECT_FALSE(Form1->BtnCreate->isVisible());
    Form1->ListView1->setColumnWidth(colFileName, 10);
    EXPECT_EQ(Form1->ListView1->columnWidth(colFileName), 160);

    // The dialogs are children of the main window.
    for (const QAbstractButton* button : Form1->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 5;
        // The mnemonic's ampersand is not drawn, and this flag keeps it out of the width.
        const int caption =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        EXPECT_LE(glyph + caption + 4, button->width()) << button->text().toStdString();
    }
}

TEST_F(Windows, AboutShowsItsPictureFromTheButtonAndTheMenu)
{
    for (int showing = 0; showing < 2; ++showing) {
        Expect("About", [](QDialog& dialog) {
            const QImage& picture = static_cast<TAboutBox&>(dialog).Image1->Picture();
            EXPECT_EQ(picture.size(), QSize(128, 95));
            // The corner is clearly more blue than red, so swapped colour channels would fail
            // here.
            EXPECT_GT(picture.pixelColor(0, 0).blue(), picture.pixelColor(0, 0).red() + 30);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    }
    Click(Form1->BtnAbout);
    Click(Form1->MainMenu1, Form1->MainMenu1->actionGeometry(Form1->About1).center());

    const QByteArray jpeg = QResource(":/pictures/about.jpg").uncompressedData();
    // Half a picture has to be an error as well, and not a partly filled image.
    for (const QByteArray& damaged : {QByteArray("no picture"), jpeg.left(jpeg.size() / 2)})
        EXPECT_TRUE(ErrorOf([&] { DecodeJpeg(damaged); }).starts_with("JPEG error: "));
}

TEST(Texts, TitleAndElapsedTime)
{
    EXPECT_EQ(ApplicationTitle("TOOL.EXE"), "Tool");
    EXPECT_EQ(ApplicationTitle("my.tool.exe"), "My");
    EXPECT_EQ(ElapsedText(std::chrono::seconds(3)), "0:00:03");
    // 90,061 seconds are 25 hours, 1 minute and 1 second, and the hours do not wrap at 24.
    EXPECT_EQ(ElapsedText(std::chrono::seconds(25 * 3600 + 61)), "25:01:01");
}

TEST_F(Windows, DuringAnOpenNoCommandStartsAndClicksAreIgnored)
{
    QString state;
    WhileBusy([&] {
        ClickEmptySpace(Form1->TV1);
        ClickEmptySpace(Form1->ListView1);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        state = State();
    });
    OpenNew(ManyEntries);
    EXPECT_EQ(state, "busy progress");
    EXPECT_EQ(State(), "open commands");

    // The key moves the selection without a click, and the command goes by clicks, so no chooser
    // comes up.
    QTest::keyClick(Form1->TV1, Qt::Key_End);
    Choose(Form1->Items1, Form1->EctractSelected1);
}

// A button's Alt key clicks it from a timer, whatever has begun meanwhile, disabled or not.
TEST_F(Windows, ALateClickStartsNothingInsideAnotherCommand)
{
    const auto clickLate = [](std::initializer_list<QPushButton*> buttons) {
        // Emitting the signal skips the check for a disabled button that a real click goes
        // through.
        for (QPushButton* button : buttons)
            emit button->clicked();
    };
    WhileBusy([&] {
        clickLate({Form1->BtnOpen, Form1->BtnExtrAll});
        // The About box may come up during an open, but a second one may not come up inside it.
        Expect("About", [&](QDialog& about) {
            clickLate({Form1->BtnAbout});
            Cancel(about);
        });
        Click(Form1->BtnAbout);
    });
    OpenNew(ManyEntries);
    ASSERT_EQ(TakeMessages(), TTexts{});

    Expect("Select Folder where Extract Archive game.zrv", [&](QDialog& chooser) {
        clickLate({Form1->BtnOpen, Form1->BtnAbout, Form1->BtnExit});
        Cancel(chooser);
    });
    Click(Form1->BtnExtrAll);

    Expect("Add files to replace", [&](QDialog& dialog) {
        Expect("Open", [&](QDialog& chooser) {
            clickLate({FrmAdd->BtnComp});
            Cancel(chooser);
        });
        Click(FrmAdd->BtnAdd);
        Cancel(dialog);
    });
    Click(Form1->BtnReplace);
    clickLate({FrmAdd->BtnAdd});

    QTimer watch;
    bool duringListing = false;
    watch.callOnTimeout([&] {
        // The exchange lets this happen once, in the middle of the listing, when Panel2 shows.
        if (Form1->Panel2->isVisible() && !std::exchange(duringListing, true))
            clickLate({Form1->BtnOpen});
    });
    watch.start(0);
    ClickFolder({"a"});
    EXPECT_TRUE(duringListing);
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Windows, AnOpenGivesTheFocusBack)
{
    const auto focusAfterOpenFrom = [&](QWidget* control) {
        Form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
        control->setFocus();
        // Qt passes the focus on when the focused control is disabled, and it must not rest on
        // CheckBox1 meanwhile.
        WhileBusy([] { EXPECT_NE(Form1->focusWidget(), Form1->CheckBox1); });
        ExpectChooser("Open", {ArcPath});
        QTest::keyClick(Form1->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        return Form1->focusWidget();
    };
    OpenNew(ManyEntries);
    EXPECT_EQ(Form1->focusWidget(), Form1->BtnOpen);
    EXPECT_EQ(focusAfterOpenFrom(Form1->BtnExtrAll), Form1->BtnExtrAll);
    ClickFolder({});
    // BtnExtract is disabled after an open, so it cannot take the focus back and BtnOpen gets it.
    EXPECT_EQ(focusAfterOpenFrom(Form1->BtnExtract), Form1->BtnOpen);
}

TEST_F(Windows, ExitDuringAnOpenEndsTheProgramOnceTheOpenHasReturned)
{
    WhileBusy([] { Choose(Form1->File1, Form1->Exit1); });
    // The open has to start inside exec(), because quitting has an effect only on a running event
    // loop.
    QTimer::singleShot(0, this, [&] { OpenNew(ManyEntries); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ArcStream, nullptr);
    EXPECT_EQ(State(), "open");
}

TEST_F(Windows, ADisabledWindowTakesNoInputNotEvenItsCloseBox)
{
    OpenNew(ManyEntries);
    QString state;
    WhileBusy([&] {
        Click(Form1->BtnExit);
        Form1->windowHandle()->close();
        Choose(Form1->File1, Form1->Exit1);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        state = State();
    });
    ExtractAll();
    EXPECT_TRUE(SawExtracted(200));
    EXPECT_EQ(state, "busy progress disabled");
    EXPECT_TRUE(Form1->isVisible());

    // The same click that was ignored during the extraction now closes the window.
    Click(Form1->BtnExit);
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(Windows, TheProgressBarClampsAndEndsUpShowingTheLastValue)
{
    TProgressBar& bar = *Form1->ProgressBar1;
    bar.SetMax(1000);
    for (int step = 0; step < 1005; ++step)
        Form1->ProgressStep();
    // The shown value may lag behind the steps, hence the wait. The 5 surplus steps must not take
    // it past 1000.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 1000; }));

    bar.SetMax(0);
    Form1->ProgressStep();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 0; }));
    // A range of 0 to 0 would turn a QProgressBar into a busy indicator.
    EXPECT_GT(bar.maximum(), bar.minimum());
}
