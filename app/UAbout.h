#pragma once

#include "app/ModalForm.h"

#include "ui_UAbout.h"

class TAboutBox : public TModalForm, public Ui_TAboutBox {
public:
    explicit TAboutBox(QWidget* owner);

private:
    void OKButtonClick() { CloseWith(mrOk); }
};

/// Makes a box, shows it modally and frees it.
void ShowAbout(QWidget* owner);
