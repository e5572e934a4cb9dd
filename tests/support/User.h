#pragma once

#include "app/Application.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using TTexts = std::vector<std::string>;

/// Works the real windows with mouse and keys, and answers their modal dialogs as they come up.
class TUser : public QObject {
public:
    using TAnswer = std::function<void(QDialog&)>;
    enum class Keys { AtOnce, OneByOne };

    TUser();

    /// Clicks go through the window, so a hidden, disabled or blocked control gets none.
    static void Click(QWidget* widget);
    static void Click(QWidget* widget, QPoint place);
    static void Click(QTreeView* view, const QModelIndex& index);
    static void Choose(QMenu* menu, QAction* entry);

    /// Says what to do with the next dialog that is no message box. An answer may expect more.
    void Expect(const QString& title, TAnswer answer);
    void ExpectChooser(const QString& title, const std::vector<std::filesystem::path>& paths);
    static void Enter(QDialog& chooser, const std::vector<std::filesystem::path>& paths,
                      Keys keys = Keys::AtOnce);
    static void Cancel(QDialog& dialog);

    void Open(const std::filesystem::path& archive);

    /// Expands the tree down to a folder, given by the names below the root, and clicks it.
    static void ClickFolder(const QStringList& names);
    static void ClickColumnTitle(int column);

    /// The message boxes dismissed since the last call, those of errors behind "error: ". Dialogs
    /// that came unexpected, or were expected in vain, are listed too.
    TTexts TakeMessages();

    /// Called while a message box is up.
    TAnswer OnMessage;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    std::deque<std::pair<QString, TAnswer>> Expected;
    TTexts Messages;
};
