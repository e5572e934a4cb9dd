/*
 * Writes a single entry, a folder's tree or the whole archive to disk. BtnExtractClick picks
 * between entry and folder by what was clicked last; folders and the whole archive both go through
 * ExtractTree, which asks for a target and lets ExtractNode walk the tree. ExtractedCount runs on
 * through that recursion and ends up in the closing message.
 */
#include "app/UMain.h"

#include "app/Strings.h"
#include "platform/Error.h"

#include <QScopeGuard>

namespace fs = std::filesystem;

// Hours are not cut at a day: 90061 seconds give "25:01:01".
QString ElapsedText(std::chrono::seconds span)
{
    const std::chrono::hh_mm_ss time(span);
    return QString("%1:%2:%3")
        .arg(time.hours().count())
        .arg(time.minutes().count(), 2, 10, QChar('0'))
        .arg(time.seconds().count(), 2, 10, QChar('0'));
}

void TForm1::BtnExtractClick()
{
    if (ExtractMode == emEntry)
        ExtractEntry();
    else if (ExtractMode == emFolder && SelectedNode())
        ExtractFolder(*SelectedNode());
}

void TForm1::BtnExtrAllClick()
{
    ExtractTree(Folders.Root(), "Select Folder where Extract Archive " + PathToText(ArcName),
                fs::path(ArcName) += ".files");
}

void TForm1::ExtractEntry()
{
    SaveDialog1.FileName = DiskName(NumberedName(SelEntry));
    SaveDialog1.InitialDir = LastSaveDir.empty() ? ArcDir : LastSaveDir;
    if (!SaveDialog1.Execute(this))
        return;
    // Checked after the dialog, which may have been open for long, and before ExtractToFile
    // creates the output file.
    ArcStream->RequireUnchanged();
    ExtractToFile(SelEntry, SaveDialog1.FileName);
    ShowMessage("File " + PathText(OutFileName) + " Created!");
    LastSaveDir = SaveDialog1.FileName.parent_path();
}

void TForm1::ExtractFolder(const TTreeNode& node)
{
    // The root has no parent and goes under the archive's name instead of a folder's.
    ExtractTree(node, "select folder where extract " + Folders.TextOf(node) + " tree",
                node.Parent ? DiskName(node.Text) : ArcName);
}

/// Asks for a folder, and writes the node's tree into it under `name`.
void TForm1::ExtractTree(const TTreeNode& node, const QString& title, const fs::path& name)
{
    jf1.Title = title;
    if (!jf1.Execute(this))
        return;
    ArcStream->RequireUnchanged();

    const auto start = std::chrono::steady_clock::now();
    ExtractedCount = 0;
    {
        // Declared before busy and so destroyed after it: the position returns to 0 first, then
        // the maximum to the archive's full count. Both happen on an exception too.
        const QScopeGuard restoreMax([this] { ProgressBar1->SetMax(LastEntry + 1); });
        const BusyIndication busy(*this, Window::Disabled);
        ProgressBar1->SetMax(node.EntryCount());
        ExtractNode(node, jf1.Directory / name);
    }
    const auto elapsed = floor<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    ShowMessage("done! \nExtracted " + std::to_string(ExtractedCount) +
                " files\nElapsed Time: " + ElapsedText(elapsed).toStdString());
}

void TForm1::ExtractNode(const TTreeNode& node, const fs::path& path)
{
    // Where there is a file to write, the failure shows as that file's.
    if (const std::error_code failure = CreateDir(path); failure && node.EntryCount() == 0)
        throw TError("Cannot create folder \"" + PathText(path) + "\". " + failure.message());

    // The node's own entries come first, then its subfolders, each of which creates its folder
    // before writing into it.
    for (const std::int32_t entry : node.Data) {
        // Two entries of one name in a folder would get the same path; the number in front keeps
        // them apart.
        const bool numbered = CheckBox1->isChecked();
        ExtractToFile(entry,
                      path / DiskName(numbered ? NumberedName(entry) : DirEntries[entry].FileName));
        ProgressStep();
        SetStatusText(std::to_string(++ExtractedCount));
        ProcessMessages();
    }
    for (const TTreeNode* child : node.Children)
        ExtractNode(*child, path / DiskName(child->Text));
}
