/*
 * Gives a test the program's windows, a temporary folder and helpers that turn what is on screen
 * into text for comparison. The constructor shows the main window and makes the folder out, a test
 * then opens archives and acts through the inherited TUser, and the destructor fails the test if a
 * message was not taken. WhileBusy must be called before the operation that it is to interrupt.
 */
#pragma once

#include "app/Strings.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/Errors.h"
#include "tests/support/Samples.h"
#include "tests/support/TempDir.h"
#include "tests/support/User.h"

#include <QFileDialog>
#include <QTest>

// Google Test finds this by argument-dependent lookup and prints the text of a QString in a
// failure.
inline void PrintTo(const QString& text, std::ostream* output)
{
    *output << '"' << text.toStdString() << '"';
}

/// The program just after start-up, with a user before it.
class Windows : public testing::Test, protected TUser {
protected:
    Windows()
    {
        Form1->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
        create_directory(Out);
    }

    ~Windows() override
    {
        EXPECT_EQ(TakeMessages(), TTexts{});
        // The archive lies in the temporary folder, so it is closed before the members go.
        CloseArchive();
    }

    void OpenNew(const TTestArchive& archive, const char* name = "game.zrv")
    {
        Open(Dir.Put(name, archive.Bytes()));
    }

    static void ClickFile(const QString& name)
    {
        const QAbstractItemModel& list = *Form1->ListView1->model();
        const auto found =
            list.match(list.index(0, colFileName), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        // This returns from ClickFile only, so the test goes on after the failure.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        Click(Form1->ListView1, found.front());
    }

    static void ClickEmptySpace(QTreeView* view)
    {
        // The spot is empty only while the rows do not reach the bottom of the view.
        Click(view->viewport(), view->viewport()->rect().bottomLeft() + QPoint(30, -5));
    }

    void ExtractAll()
    {
        ExpectChooser("Select Folder where Extract Archive " + PathToText(ArcName), {Out});
        Click(Form1->BtnExtrAll);
    }

    /// The only message since the last call, or what there was in its place.
    std::string TakeMessage()
    {
        const TTexts messages = TakeMessages();
        return messages.size() == 1 ? messages.front() : testing::PrintToString(messages);
    }

    testing::AssertionResult SawFileError(const char* verb, const std::filesystem::path& path)
    {
        const std::string message = TakeMessage();
        // The prefix "error: " is 7 characters long and may be absent.
        return IsFileError(message.substr(message.starts_with("error: ") ? 7 : 0), verb, path);
    }

    /// The elapsed time is left out, but for its being a span of less than an hour.
    testing::AssertionResult SawExtracted(int count)
    {
        const std::string message = TakeMessage();
        if (message.starts_with("done! \nExtracted " + std::to_string(count) +
                                " files\nElapsed Time: 0:"))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << message;
    }

    /// Each row as "a|b|c", and below it in brackets its children.
    static QString Rows(const QTreeView* view, int columns, const QModelIndex& parent = {})
    {
        // The model is read and not the screen, so rows in collapsed folders are included.
        const QAbstractItemModel& model = *view->model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << model.index(row, column, parent).data().toString();
            const QModelIndex first = model.index(row, 0, parent);
            rows << cells.join('|') +
                        (model.hasChildren(first) ? '[' + Rows(view, columns, first) + ']' : "");
        }
        return rows.join(' ');
    }

    /// Everything about the main window that says what it is doing and what can be done.
    static QString State()
    {
        const TForm1& form = *Form1;
        const auto allOrNone = [](const QString& name, const QList<bool>& flags) {
            // A mixed group shows up as "some commands", so a control that differs from the others
            // is noticed.
            return !flags.contains(false) ? name : flags.contains(true) ? "some " + name : "";
        };
        QStringList words{
            allOrNone("busy", {form.Jled->Color() == clRed, qApp->overrideCursor() != nullptr}),
            form.ProgressBar1->Position() > 0 ? "progress" : ""};
        if (!form.isEnabled())
            words << "disabled";
        else
            words << allOrNone("open", {form.BtnOpen->isEnabled(), form.FileOpen1->isEnabled()})
                  << allOrNone("commands",
                               {form.BtnExtrAll->isEnabled(), form.BtnCreateIndex->isEnabled(),
                                form.BitBtn1->isEnabled(), form.BtnReplace->isEnabled(),
                                form.SaveIndex1->isEnabled(),
                                form.Items1->menuAction()->isEnabled()})
                  << (form.BtnExtract->isEnabled() ? "extract" : "");
        // Empty words leave surplus spaces, which simplified() removes: two empty words, "open",
        // "commands" and another empty one give "open commands".
        return words.join(' ').simplified();
    }

    /// Acts once, in the middle of the next long operation.
    void WhileBusy(const std::function<void()>& action)
    {
        auto* const watch = new QTimer(this);
        // An interval of 0 fires whenever the operation lets events through. The action is copied
        // because it runs after this call has returned.
        watch->callOnTimeout([=] {
            if (Form1->ProgressBar1->Position() > 0) {
                // Stopping comes first, since an action that opens a dialog would let the timer
                // fire again inside it.
                watch->stop();
                action();
            }
        });
        watch->start(0);
    }

    // Members are destroyed in reverse order, so the forms go before the folder does.
    const TTempDir Dir;
    const std::filesystem::path Out = Dir / "out";
    TForms Forms;
};
