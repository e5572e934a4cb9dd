/*
 * Plays a user at the real windows: clicks and keys go in through QTest, and dialogs are answered
 * as they appear. An event filter on the application notices a dialog being shown and schedules
 * Answer, which dismisses message boxes and gives other dialogs to the first entry in Expected.
 * Expectations must therefore be queued, in order, before the action that opens the dialog. What
 * was said or went wrong gathers in Messages until TakeMessages hands it over.
 */
#include "tests/support/User.h"

#include "app/Strings.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

TUser::TUser()
{
    qApp->installEventFilter(this);
}

void TUser::Click(QWidget* widget)
{
    Click(widget, widget->rect().center());
}

void TUser::Click(QWidget* widget, QPoint place)
{
    QWidget* const window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, place));
}

void TUser::Click(QTreeView* view, const QModelIndex& index)
{
    // Scrolling also expands the parents; the events are processed so that the layout is settled
    // before the rectangle is read.
    view->scrollTo(index);
    QCoreApplication::processEvents();
    Click(view->viewport(), view->visualRect(index).center());
}

void TUser::Choose(QMenu* menu, QAction* entry)
{
    Click(Form1->MainMenu1, Form1->MainMenu1->actionGeometry(menu->menuAction()).center());
    // A disabled menu does not open, and then no entry is clicked. Closing it afterwards covers an
    // entry that was disabled and left the menu up.
    if (menu->isVisible())
        Click(menu, menu->actionGeometry(entry).center());
    menu->close();
}

void TUser::Expect(const QString& title, TAnswer answer)
{
    Expected.emplace_back(title, std::move(answer));
}

void TUser::ExpectChooser(const QString& title, const std::vector<std::filesystem::path>& paths)
{
    // Captures by value, since the answer runs after the arguments are gone.
    Expect(title, [=](QDialog& chooser) { Enter(chooser, paths); });
}

void TUser::Enter(QDialog& chooser, const std::vector<std::filesystem::path>& paths, Keys keys)
{
    QString text = PathToText(paths.front());
    // Several files are entered as quoted names relative to one folder, so they must all lie in
    // that of the first.
    if (paths.size() > 1) {
        static_cast<QFileDialog&>(chooser).setDirectory(PathToText(paths.front().parent_path()));
        text.clear();
        for (const std::filesystem::path& path : paths)
            text += '"' + PathToText(path.filename()) + "\" ";
    }
    auto* const line = chooser.findChild<QLineEdit*>("fileNameEdit");
    // Only with the focus does the typed name take the place of a selected file.
    chooser.activateWindow();
    line->setFocus();
    // Returning without an answer leaves the dialog up, and Answer then reports and rejects it.
    if (!QTest::qWaitFor([&] { return line->hasFocus(); }))
        return;
    line->selectAll();
    if (keys == Keys::OneByOne)
        QTest::keyClicks(line, text, {}, 1);
    else
        line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

void TUser::Cancel(QDialog& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

void TUser::Open(const std::filesystem::path& archive)
{
    ExpectChooser("Open", {archive});
    Click(Form1->BtnOpen);
}

void TUser::ClickFolder(const QStringList& names)
{
    const QAbstractItemModel& tree = *Form1->TV1->model();
    QModelIndex node = tree.index(0, 0);
    // The search covers one level at a time, starting from the first child of the node found
    // before.
    for (const QString& name : names)
        node =
            tree.match(tree.index(0, 0, node), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    Click(Form1->TV1, node);
}

void TUser::ClickColumnTitle(int column)
{
    const QHeaderView* const header = Form1->ListView1->header();
    // Twelve pixels in keeps clear of the column border, where a press would start resizing.
    Click(header->viewport(), {header->sectionViewportPosition(column) + 12, 8});
}

TTexts TUser::TakeMessages()
{
    for (const auto& [title, answer] : std::exchange(Expected, {}))
        Messages.push_back("missing dialog: " + title.toStdString());
    return std::exchange(Messages, {});
}

bool TUser::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, for instance on restoring a window, and
    // bring no new dialog.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Waits for the event loop so that showing is finished; with the dialog as context, the
        // call lapses if the dialog is destroyed first.
        if (auto* const dialog = qobject_cast<QDialog*>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    }
    return false;
}

void TUser::Answer(QDialog& dialog)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const char* const kind = box->icon() == QMessageBox::Critical ? "error: " : "";
        Messages.push_back(kind + box->text().toStdString());
        if (OnMessage)
            OnMessage(dialog);
        Click(box->button(QMessageBox::Ok));
    } else if (!Expected.empty() && Expected.front().first == dialog.windowTitle()) {
        // Taken off the queue before it runs, because the answer may queue more or open a further
        // dialog that needs the next entry.
        const TAnswer answer = std::move(Expected.front().second);
        Expected.pop_front();
        answer(dialog);
    }

    // Whatever is still up gets rejected, so that a modal loop cannot hang the test.
    if (dialog.isVisible()) {
        Messages.push_back("unanswered dialog: " + dialog.windowTitle().toStdString());
        dialog.reject();
    }
}
