#include "app/Application.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Q_INIT_RESOURCE(Pictures);
    setWindowIcon(QIcon(":/pictures/icon.png"));

    // The layouts are in pixels, made for MS Sans Serif at 11. These faces have about its widths.
    QFont font({"Microsoft Sans Serif", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
}

TForms::TForms()
{
    Form1 = &MainForm;
    FrmAdd = &ReplaceDialog;
    FrmAppend = &AppendDialog;
    Reporter = Form1;
}
