#pragma once

#include <QDialog>

#include <utility>

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6 };

/// A dialog that reports mrCancel, however it is closed, unless CloseResult says otherwise.
class TModalForm : public QDialog {
public:
    using QDialog::QDialog;

    TModalResult ShowModal() { return static_cast<TModalResult>(exec()); }

    /// The buttons, the close box and Escape all end here; closeEvent() would miss the last.
    void done(int) override
    {
        FormClose();
        const TModalResult result = std::exchange(CloseResult, mrNone);
        QDialog::done(result != mrNone ? result : mrCancel);
    }

protected:
    virtual void FormClose() {}

    void CloseWith(TModalResult result)
    {
        CloseResult = result;
        close();
    }

private:
    TModalResult CloseResult = mrNone;
};
