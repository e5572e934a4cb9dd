#pragma once

#include "app/UAddFiles.h"
#include "app/UAppendFiles.h"
#include "app/UMain.h"

#include <QApplication>

/// Gives every window the program's font and icon.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
};

/// The windows that live as long as the program: Form1, FrmAdd and FrmAppend point here.
class TForms {
public:
    TForms();

private:
    TForm1 MainForm;
    TFrmAdd ReplaceDialog{&MainForm};
    TFrmAppend AppendDialog{&MainForm};
};
