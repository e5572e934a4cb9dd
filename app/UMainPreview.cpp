#include "app/UMain.h"

#include "app/Strings.h"
#include "lzw/LimpelZiv.h"
#include "tga/TargaImage.h"

#include <algorithm>

namespace {

/// What follows the last ".". A name without one is its own extension.
std::string_view ExtensionOf(std::string_view fileName)
{
    return fileName.substr(fileName.rfind('.') + 1);
}

bool IsTextExtension(std::string_view extension)
{
    constexpr std::string_view textExtensions[] = {"abl", "abi", "tpl", "bid", "h", "script"};
    return std::ranges::count(textExtensions, extension) > 0;
}

QImage PictureOf(std::int32_t entry)
{
    TMemoryStream stream;
    ExtractToStream(entry, stream);
    stream.Seek(0);
    TTarga targa;
    targa.LoadFromStream(stream);
    return targa.Bitmap.ToImage();
}

std::string BytesOf(std::int32_t entry)
{
    if (!DirEntries[entry].IsStored())
        return LzwDecodeToString(*ArcStream, DataPosition(DirEntries[entry]));
    TMemoryStream stream;
    ExtractToStream(entry, stream);
    return stream.TakeBytes();
}

} // namespace

void TForm1::ListView1Click()
{
    // There is no row while an archive is being opened.
    const QModelIndex row = ListView1->Selected();
    BtnExtract->setEnabled(row.isValid());
    if (!row.isValid())
        return;
    ExtractMode = emEntry;
    SelEntry = Entries.EntryAt(row);

    const std::string_view extension = ExtensionOf(DirEntries[SelEntry].FileName);
    const bool isPicture = extension == "tga";
    if (isPicture)
        Image1->SetPicture(PictureOf(SelEntry));
    Memo1->setPlainText(IsTextExtension(extension) ? BytesToText(UpToNul(BytesOf(SelEntry))) : "");
    Memo1->setVisible(!isPicture); // It lies over Image1.
}

void TForm1::ListView1KeyUp(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        ListView1Click();
}
