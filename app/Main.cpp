#include "app/Application.h"

int main(int argc, char** argv)
{
    const TApplication application(argc, argv);
    const TForms forms;
    Form1->show();
    return TApplication::exec();
}
