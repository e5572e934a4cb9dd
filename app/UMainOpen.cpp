#include "app/UMain.h"

#include "app/Strings.h"

#include <QScopeGuard>

void TForm1::FileOpen1Execute()
{
    FileOpen1BeforeExecute();
    if (OpenDialog.Execute(this))
        FileOpen1Accept();
}

void TForm1::FileOpen1BeforeExecute()
{
    OpenDialog.InitialDir = (GetGamePath() += "/resource").make_preferred();
}

void TForm1::FileOpen1Accept()
{
    // A button that is disabled hands the focus on, in the end to the check box.
    QWidget* const focused = focusWidget();
    setFocus();

    SubCount = 0;
    ClearViews();
    Opening = true;
    EnableCommands();
    const QScopeGuard finish([this, focused] {
        Opening = false;
        EnableCommands();
        (focused && focused->isEnabled() ? focused : BtnOpen)->setFocus();
    });
    const BusyIndication busy(*this, Window::Enabled);
    QScopeGuard undo([this] {
        FreeNodeLists();
        CloseArchive();
        StatusPanel0->SetText({});
    });

    CloseArchive();
    OpenArchive(OpenDialog.FileName);
    if (!ReadDirectory())
        return;
    ProgressBar1->SetMax(LastEntry + 1);
    BuildTree();
    StatusPanel0->SetText(PathToText(ArcPath) + " # items:" + QString::number(LastEntry + 1));
    undo.dismiss();
}

// A picture that is being shown stays.
void TForm1::ClearViews()
{
    StaticText1->clear();
    StatusPanel1->SetText({});
    FreeNodeLists();
    Entries.Clear();
    Memo1->clear();
    ExtractMode = emNothing;
    BtnExtract->setEnabled(false);
}

// Each node owns its list of entries, so they go together.
void TForm1::FreeNodeLists()
{
    LastNode = nullptr;
    Folders.Show(nullptr);
}

void TForm1::BuildTree()
{
    const QString totalText = '/' + QString::number(LastEntry + 1);
    auto tree = std::make_unique<TFolderTree>();

    // The entries of a folder mostly follow each other, which saves the search.
    std::string_view previousPath;
    TTreeNode* node = &tree->Root();
    for (std::int32_t entry = 0; entry <= LastEntry; ++entry) {
        if (const std::string& path = DirEntries[entry].FilePath; path != previousPath) {
            previousPath = path;
            node = &tree->NodeFor(path);
        }
        node->Data.push_back(entry);

        ProgressStep();
        StatusPanel0->SetText(QString::number(entry) + totalText);
        ProcessMessages();
    }
    Folders.Show(std::move(tree), PathToText(ArcName));
}
