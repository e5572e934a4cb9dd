/*
 * Runs the tests in an offscreen Qt application whose environment points to a temporary folder,
 * declared before the application so that it outlives it.
 */
#include "app/Application.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // Nothing of the desktop's: no display, theme, file dialog history or installed game.
    const TTempDir home;
    // Qt expects a runtime directory that only its owner can enter.
    std::filesystem::permissions(home.Path, std::filesystem::perms::owner_all);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "WINEPREFIX"})
        qputenv(variable, home.Path.string().c_str());
    const auto screen =
        home.Put("screen.json", R"({"screens": [{"width": 1280, "height": 1024}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
