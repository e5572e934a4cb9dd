#include "app/UMain.h"

#include "app/Strings.h"
#include "lzw/LimpelZiv.h"
#include "tga/TargaImage.h"

#include <algorithm>

namespace {

/// A packed entry can unpack to over a thousand times its size, whatever its record says. This
/// has room for the largest picture that can be shown, in its most wasteful encoding.
constexpr std::int64_t MaxEntryBytes = 6 * TBitmap::MaxPixels;

/// The memo takes over a hundred bytes for each line, and crashes where it cannot get them.
constexpr std::size_t MaxTextBytes = 2 << 20;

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
    stream.Limit = MaxEntryBytes;
    ExtractToStream(entry, stream);
    stream.Seek(0);
    TTarga targa;
    targa.LoadFromStream(stream);
    return targa.Bitmap.ToImage();
}

std::string BytesOf(std::int32_t entry)
{
    if (!DirEntries[entry].IsStored()) {
        ArcStream->RequireUnchanged();
        return LzwDecodeToString(*ArcStream, DataPosition(DirEntries[entry]), MaxEntryBytes);
    }
    TMemoryStream stream;
    stream.Limit = MaxEntryBytes;
    ExtractToStream(entry, stream);
    return stream.TakeBytes();
}

QString TextOf(std::int32_t entry)
{
    const std::string bytes = BytesOf(entry);
    const std::string_view text = UpToNul(bytes);
    if (text.size() <= MaxTextBytes)
        return BytesToText(text);
    return BytesToText(text.substr(0, MaxTextBytes)) +
           "\n\n[The preview ends here, after 2 MiB. Extract the file to read the rest.]";
}

} // namespace

void TForm1::ListView1Click()
{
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
    Memo1->setPlainText(IsTextExtension(extension) ? TextOf(SelEntry) : QString());
    Memo1->setVisible(!isPicture); // It lies over Image1.
}

void TForm1::ListView1KeyUp(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        ListView1Click();
}
