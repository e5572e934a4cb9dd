/*
 * Creates the application before the forms, because Qt widgets cannot exist without it.
 */
#include "app/Application.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForms forms;
    Form1->show();
    return TApplication::exec();
}
