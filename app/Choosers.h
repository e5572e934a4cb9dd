#pragma once

// Qt's standard file, folder and input dialogs, set up the way this program asks.

#include <QWidget>

#include <filesystem>
#include <optional>
#include <vector>

/// Starts at the file chosen last time, or else in InitialDir.
struct TOpenDialog {
    bool Execute(QWidget* owner);

    QString Filter{};
    bool MultiSelect = false;
    std::filesystem::path InitialDir{};

    std::vector<std::filesystem::path> Files{}; ///< Empty after a cancel.
    std::filesystem::path FileName{};           ///< The first file of the last confirmed choice.
};

/// Asks no question when the chosen file exists.
struct TSaveDialog {
    bool Execute(QWidget* owner);

    std::filesystem::path InitialDir;
    std::filesystem::path FileName; ///< The proposed name before, the chosen path after.
};

struct TJvBrowseForFolderDialog {
    bool Execute(QWidget* owner);

    QString Title{};
    QString StatusText{};
    std::filesystem::path Directory{};
};

std::optional<std::filesystem::path> SelectDirectory(QWidget* owner, const QString& title);

/// Cancel gives `startText`.
QString InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                 const QString& startText);
