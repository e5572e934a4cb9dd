#include "app/UMain.h"

#include "app/Strings.h"

namespace {

/// One line for each entry, as "12,textures\a.tga,1,0": its number, its name in the archive's own
/// bytes, 1 if it is packed, and a 0. Nothing is quoted.
std::string IndexText()
{
    std::string text;
    for (int number = 0; const TDirEntry& entry : DirEntries) {
        text += std::to_string(number++) + ',';
        text += UpToNul(entry.Name);
        text += entry.IsStored() ? ",0,0\r\n" : ",1,0\r\n";
    }
    return text;
}

} // namespace

void TForm1::BtnCreateIndexClick()
{
    const std::filesystem::path path =
        (TextToPath(QCoreApplication::applicationDirPath()) / ArcName) += ".index.txt";
    SaveBytes(path, IndexText());
    ShowMessage("File " + PathText(path) + " created");
}
