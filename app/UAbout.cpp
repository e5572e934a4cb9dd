/*
 * Builds the box afresh on each call and decodes its picture first, so a damaged picture raises
 * TError before anything is shown.
 */
#include "app/UAbout.h"

#include "app/Jpeg.h"
#include "app/Messages.h"
#include "app/Placement.h"

#include <QResource>

TAboutBox::TAboutBox(QWidget* owner) : TModalForm(owner)
{
    setupUi(this);
    Image1->SetPicture(DecodeJpeg(QResource(":/pictures/about.jpg").uncompressedData()));
    CentreOnScreen(*this);
    Connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void ShowAbout(QWidget* owner)
{
    TAboutBox(owner).ShowModal();
}
