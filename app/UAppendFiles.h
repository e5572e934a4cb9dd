#pragma once

#include "app/ModalForm.h"

#include "ui_UAppendFiles.h"

/// The append dialog: gathers the files of folders, and on "Compress!" adds their records to
/// DirEntries, leaves them in SubList and reports mrYes. Every showing starts with an empty list.
class TFrmAppend : public TModalForm, public Ui_TFrmAppend {
public:
    explicit TFrmAppend(QWidget* owner);

private:
    void BtnAddClick();
    void Button2Click();
    void BtnCompClick();
    void FormClose() override;
};

inline TFrmAppend* FrmAppend = nullptr;
