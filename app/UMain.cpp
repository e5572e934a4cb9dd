/*
 * Builds the main window and wires its controls, and gives long operations their progress display
 * and busy state. The constructor lays out the controls, connects them to handlers and then
 * enables the commands that fit the current state. Two things hold off input during long work:
 * BusyIndication can disable the whole window, while an open leaves it enabled and relies on the
 * Opening flag, so that About and Exit still answer. The reporter methods are called from inside
 * such work and feed the progress bar, the status line and the event loop.
 */
#include "app/UMain.h"

#include "app/Messages.h"
#include "app/Placement.h"
#include "app/UAbout.h"
#include "app/UAddFiles.h"
#include "app/UAppendFiles.h"

#include <QApplication>
#include <QCloseEvent>

// setupUi has to come first, since the other three steps use the controls that it creates.
TForm1::TForm1()
{
    setupUi(this);
    FormCreate();
    ConnectHandlers();
    EnableCommands();
}

// What a layout file cannot say.
void TForm1::FormCreate()
{
    MoveWithinScreen(*this, {198, 167});
    Splitter1->setSizes({273, 1});
    Splitter2->setSizes({336, 1});
    StaticText1->setBackgroundRole(QPalette::Base);
    Panel2->setBackgroundRole(QPalette::Highlight);

    // Progress is shown while the window is disabled, and has to stay legible then.
    QPalette colors = palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Base, QPalette::Highlight})
        colors.setColor(QPalette::Disabled, role, colors.color(QPalette::Active, role));
    Panel3->setPalette(colors);
    StatusBar1->setPalette(colors);

    TV1->setModel(&Folders);
    TV1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView1->setModel(&Entries);
    ListView1->header()->setSectionsClickable(true);
    // The 4 holds the first four columns at no less than 50, 160, 80 and 80 pixels; the last four
    // can be dragged narrower than their 50.
    SetColumnWidths(*ListView1, {50, 160, 80, 80, 50, 50, 50, 50}, 4);
}

void TForm1::ConnectHandlers()
{
    // Gives a button and its menu entry the same handler; null stands for a button without a menu
    // entry.
    const auto command = [this](QPushButton* button, QAction* menuEntry,
                                void (TForm1::*handler)()) {
        Connect(button, &QPushButton::clicked, this, handler);
        if (menuEntry)
            Connect(menuEntry, &QAction::triggered, this, handler);
    };
    command(BtnOpen, FileOpen1, &TForm1::FileOpen1Execute);
    command(BtnCreate, nullptr, &TForm1::BtnCreateClick);
    command(BtnExtract, EctractSelected1, &TForm1::BtnExtractClick);
    command(BtnExtrAll, ExtractAll1, &TForm1::BtnExtrAllClick);
    command(BtnCreateIndex, SaveIndex1, &TForm1::BtnCreateIndexClick);
    command(BitBtn1, nullptr, &TForm1::BitBtn1Click);
    command(BtnReplace, nullptr, &TForm1::BtnReplaceClick);

    // Reads Opening when it is called, not when it is made. The check for a modal widget makes it
    // false while a dialog is up, even if an open is still under way beneath.
    const auto duringOpen = [this] { return Opening && !QApplication::activeModalWidget(); };
    Connect(BtnAbout, &QPushButton::clicked, this, &TForm1::BtnAboutClick, duringOpen);
    Connect(About1, &QAction::triggered, this, &TForm1::BtnAboutClick, duringOpen);
    Connect(BtnExit, &QPushButton::clicked, this, &TForm1::close, duringOpen);
    Connect(Exit1, &QAction::triggered, this, &TForm1::BtnExitClick, duringOpen);

    Connect(TV1, &TTreeView::Click, this, &TForm1::TV1Click);
    Connect(ListView1, &TListView::Click, this, &TForm1::ListView1Click);
    Connect(ListView1, &TListView::KeyUp, this, &TForm1::ListView1KeyUp);
    Connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TForm1::ListView1ColumnClick);
}

// All but BtnExtract, which follows the selection.
void TForm1::EnableCommands()
{
    // FileOpen1Accept calls this at both ends of an open. In between, BuildTree lets events run in
    // an enabled window, so the open commands are off to keep a second open from starting inside
    // the first.
    FileOpen1->setEnabled(!Opening);
    BtnOpen->setEnabled(!Opening);

    // A stream alone is not enough: during an open it can exist before the folder tree does.
    const bool archiveReady = ArcStream && !Opening;
    for (QPushButton* button : {BtnExtrAll, BtnCreateIndex, BitBtn1, BtnReplace})
        button->setEnabled(archiveReady);
    Items1->setEnabled(archiveReady);
    SaveIndex1->setEnabled(archiveReady);
}

void TForm1::BtnCreateClick()
{
    jf1.Execute(this);
}

void TForm1::BtnReplaceClick()
{
    if (FrmAdd->ShowModal() != mrYes)
        return;
    // Made after the dialog has been answered, so cancelling never shows the busy state. It lasts
    // until ReplaceFiles returns or throws.
    const BusyIndication busy(*this, Window::Disabled);
    ReplaceFiles();
}

void TForm1::BitBtn1Click()
{
    if (FrmAppend->ShowModal() != mrYes)
        return;
    const BusyIndication busy(*this, Window::Disabled);
    AppendFiles();
}

void TForm1::BtnAboutClick()
{
    ShowAbout(this);
}

// An open that is under way has read all it needs before it lets this in.
void TForm1::BtnExitClick()
{
    CloseArchive();
    close();
}

// Qt hands the close box even to a disabled window.
void TForm1::closeEvent(QCloseEvent* event)
{
    // Refuses to close while a BusyIndication has disabled the window, because the work is then
    // still on the stack and uses its controls. An open keeps the window enabled, so closing is
    // accepted there.
    event->setAccepted(isEnabled());
}

void TForm1::ProgressStep()
{
    ProgressBar1->SetPosition(ProgressBar1->Position() + 1);
}

void TForm1::SetStatusText(const std::string& text)
{
    StatusPanel1->SetText(QString::fromStdString(text));
}

void TForm1::ProcessMessages()
{
    // Handlers can run inside this call, so whoever calls it must have disabled the window or be
    // ready for commands to come in.
    QCoreApplication::processEvents();
}

// The leading :: reaches the free function. Without it, the lookup would stop at this member,
// which takes a single argument.
void TForm1::ShowMessage(const std::string& text)
{
    ::ShowMessage(this, QString::fromStdString(text));
}

// The focus is noted before the body disables the window, which would lose it. With
// Window::Enabled nothing is noted, and the destructor leaves the focus alone.
TForm1::BusyIndication::BusyIndication(TForm1& form, Window window)
    : Form(form), Focused(window == Window::Disabled ? form.focusWidget() : nullptr)
{
    Form.setEnabled(window == Window::Enabled);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Form.Jled->SetColor(clRed);
}

// Runs on an exception too, so a failed operation also gives the window back. Enabling comes
// before setFocus, as a disabled widget cannot take the focus.
TForm1::BusyIndication::~BusyIndication()
{
    // Override cursors form a stack; this takes off the one that the constructor put on.
    QGuiApplication::restoreOverrideCursor();
    Form.Jled->SetColor(clLime);
    Form.setEnabled(true);
    if (Focused)
        Focused->setFocus(); // Disabling took it away.
    Form.ProgressBar1->SetPosition(0);
}
