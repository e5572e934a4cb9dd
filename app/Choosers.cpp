#include "app/Choosers.h"

#include "app/Strings.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

namespace {

constexpr int MaxInputLength = 255;

/// Qt would show a folder that is not there as an empty one.
void StartIn(QFileDialog& dialog, const std::filesystem::path& folder)
{
    if (std::error_code failure; is_directory(folder, failure))
        dialog.setDirectory(PathToText(folder));
}

/// Qt's own dialog selects each file and folder that a path passes through as it is typed, at times
/// fails to deselect one, and then answers with that. Without a selection it answers with the text.
void LetTypedNameWin(QFileDialog& dialog)
{
    auto* const line = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* const view = dialog.findChild<QListView*>("listView");
    if (!line || !view)
        return; // The desktop's dialog is in use.
    QObject::connect(line, &QLineEdit::textChanged, view, [=] {
        if (line->hasFocus()) // Otherwise the text follows a click in the view.
            view->clearSelection();
    });
}

std::vector<std::filesystem::path> Run(QFileDialog& dialog)
{
    // Only on showing does Qt settle whose dialog it is.
    QTimer::singleShot(0, &dialog, [&] { LetTypedNameWin(dialog); });

    std::vector<std::filesystem::path> paths;
    if (dialog.exec() == QDialog::Accepted) {
        for (const QString& name : dialog.selectedFiles())
            paths.push_back(TextToPath(name));
    }
    return paths;
}

bool RunForOne(QFileDialog& dialog, std::filesystem::path& chosen)
{
    const auto paths = Run(dialog);
    if (!paths.empty())
        chosen = paths.front();
    return !paths.empty();
}

} // namespace

bool TOpenDialog::Execute(QWidget* owner)
{
    QFileDialog dialog(owner, "Open", {}, Filter);
    dialog.setFileMode(MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    StartIn(dialog, InitialDir);
    StartIn(dialog, FileName.parent_path());
    dialog.selectFile(PathToText(FileName.filename()));

    Files = Run(dialog);
    if (!Files.empty())
        FileName = Files.front();
    return !Files.empty();
}

bool TSaveDialog::Execute(QWidget* owner)
{
    QFileDialog dialog(owner, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    StartIn(dialog, InitialDir);
    // The dialog reads quotes as a list of names: 1_".profile" would be saved as .profile.
    dialog.selectFile(PathToText(FileName).replace('"', '_'));
    return RunForOne(dialog, FileName);
}

bool TJvBrowseForFolderDialog::Execute(QWidget* owner)
{
    QFileDialog dialog(owner, Title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!StatusText.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, StatusText);
    StartIn(dialog, Directory);
    if (!RunForOne(dialog, Directory))
        return false;
    Directory = TextToPath(QDir::cleanPath(PathToText(Directory))); // It may be typed as "a/b/".
    return true;
}

std::optional<std::filesystem::path> SelectDirectory(QWidget* owner, const QString& title)
{
    TJvBrowseForFolderDialog chooser{.Title = title};
    return chooser.Execute(owner) ? std::optional(chooser.Directory) : std::nullopt;
}

QString InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                 const QString& startText)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(startText);
    auto* const line = dialog.findChild<QLineEdit*>();
    line->setMaxLength(MaxInputLength);
    line->setMinimumWidth(300); // Room for a path, and for the caption above it.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : startText;
}
