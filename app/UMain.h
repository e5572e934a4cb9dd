#pragma once

#include "app/Choosers.h"
#include "app/EntryList.h"
#include "app/FolderTree.h"
#include "archive/UZorvfile.h"

#include "ui_UMain.h"

#include <QMainWindow>

#include <chrono>
#include <filesystem>

/// The main window. Its controls are laid out in res/UMain.ui; its handlers lie in files by job.
class TForm1 : public QMainWindow, public Ui_TForm1, public TReporter {
public:
    TForm1();

    void ProgressStep() override;
    void SetStatusText(const std::string& text) override;
    void ProcessMessages() override;
    void ShowMessage(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Window { Enabled, Disabled };

    /// The hourglass and the red LED, for as long as it lives. Long operations let the event loop
    /// run, and a disabled window takes no input meanwhile.
    class BusyIndication {
    public:
        BusyIndication(TForm1& form, Window window);
        BusyIndication(const BusyIndication&) = delete;
        ~BusyIndication();

    private:
        TForm1& Form;
        QWidget* const Focused;
    };

    // UMain.cpp
    void FormCreate();
    void ConnectHandlers();
    void EnableCommands();
    void BtnCreateClick();
    void BtnReplaceClick();
    void BitBtn1Click();
    void BtnAboutClick();
    void BtnExitClick();

    // UMainOpen.cpp
    void FileOpen1Execute();
    void FileOpen1BeforeExecute();
    void FileOpen1Accept();
    void ClearViews();
    void FreeNodeLists();
    void BuildTree();

    // UMainList.cpp
    const TTreeNode* SelectedNode() const;
    void TV1Click();
    void ListFolder(const TTreeNode& node);
    void ListView1ColumnClick(int column);

    // UMainPreview.cpp
    void ListView1Click();
    void ListView1KeyUp(int key);

    // UMainExtract.cpp
    void BtnExtractClick();
    void BtnExtrAllClick();
    void ExtractEntry();
    void ExtractFolder(const TTreeNode& node);
    void ExtractTree(const TTreeNode& node, const QString& title,
                     const std::filesystem::path& name);
    void ExtractNode(const TTreeNode& node, const std::filesystem::path& path);

    // UMainIndex.cpp
    void BtnCreateIndexClick();

    TOpenDialog OpenDialog;
    TSaveDialog SaveDialog1;
    TJvBrowseForFolderDialog jf1{.StatusText = "Select the folder to extract into:"};

    TFolderModel Folders;
    TEntryModel Entries;

    bool Opening = false;
    const TTreeNode* LastNode = nullptr; ///< The folder that is listed.
    int SortColumn = colNum;

    /// What "Extract it!" acts on: whichever of the tree and the list was clicked last.
    enum { emNothing, emFolder, emEntry } ExtractMode = emNothing;
    std::int32_t SelEntry = 0;
    int ExtractedCount = 0;
    std::filesystem::path LastSaveDir;
};

inline TForm1* Form1 = nullptr;

/// A span as "1:02:03".
QString ElapsedText(std::chrono::seconds span);
