#pragma once

#include "app/Choosers.h"
#include "app/ModalForm.h"

#include "ui_UAddFiles.h"

#include <cstdint>

/// The replace dialog: gathers files that are named after entries, and on "Compress!" leaves them
/// in SubList and reports mrYes. Its rows stand from one showing to the next.
class TFrmAdd : public TModalForm, public Ui_TFrmAdd {
public:
    explicit TFrmAdd(QWidget* owner);

private:
    void BtnAddClick();
    void Button1Click();
    void Button2Click();
    void BtnCompClick();

    std::int32_t EntryOrWarning(const std::filesystem::path& file);
    void ListFile(std::int32_t entry, const std::filesystem::path& file);

    // To Qt, "*.*" would match only names with a dot.
    TOpenDialog OPdlg{.Filter = "All Files (*)", .MultiSelect = true};
};

inline TFrmAdd* FrmAdd = nullptr;
