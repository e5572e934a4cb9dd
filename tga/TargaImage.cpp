/*
 * Connects the picture to its surroundings: files, the "Data" property, the clipboard, drawing and
 * change events. These paths wrap LoadFromStream and SaveToStream in a container of their own, or
 * hand over to Bitmap where the data is a Windows bitmap. The two bitmaps report changes to
 * BitmapChanged, which keeps their pixel format fixed.
 */
#include "tga/TargaImage.h"

#include "platform/FileStream.h"
#include "platform/LittleEndian.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/graphics/Canvas.h"
#include "tga/MyProc.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxClassNameLength = 63;
constexpr std::size_t BlockLengthBytes = 4;

} // namespace

TTarga::TTarga()
{
    for (TBitmap* bitmap : {&Bitmap, &AlphaBitmap}) {
        bitmap->SetPixelFormat(pf32bit);
        bitmap->OnChange = [this](TPersistent&) { BitmapChanged(); };
    }
}

// Whichever bitmap changed, both are put back to pf32bit, because the row code steps through their
// lines four bytes at a time.
void TTarga::BitmapChanged()
{
    Bitmap.SetPixelFormat(pf32bit);
    AlphaBitmap.SetPixelFormat(pf32bit);
}

void TTarga::Assign(const TPersistent* source)
{
    // A null source fails the cast as well and goes to the base class, which raises the error.
    if (const auto* targa = dynamic_cast<const TTarga*>(source)) {
        Bitmap.Assign(&targa->Bitmap);
        AlphaBitmap.Assign(&targa->AlphaBitmap);
    } else {
        TGraphic::Assign(source);
    }
}

void TTarga::Changed(TPersistent& sender)
{
    if (OnImageChange)
        OnImageChange(*this);
    TGraphic::Changed(sender);
}

void TTarga::Draw(TCanvas& canvas, const TRect& rect) const
{
    canvas.StretchBlt(rect, Bitmap);
}

void TTarga::LoadFromFile(const std::filesystem::path& fileName)
{
    TFileStream file(fileName, fmShareDenyWrite);
    LoadFromStream(file);
}

void TTarga::SaveToFile(const std::filesystem::path& fileName)
{
    // Compares the last four characters of the whole path, so "a.Bmp" matches but a file named
    // "bmp" does not.
    if (UpperCase(RightPart(PathText(fileName), 4)) == ".BMP") {
        Bitmap.SaveToFile(fileName);
        return;
    }
    CheckSavedSize(); // Before an existing file is emptied.
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
    file.Close();
}

void TTarga::DefineProperties(TFiler& filer)
{
    // Without an ancestor, a picture is written if it is not empty. With one, any difference
    // counts, and an ancestor that is no graphic always differs.
    const auto HasDataToWrite = [&] {
        if (!filer.Ancestor)
            return !GetEmpty();
        auto* const ancestor = dynamic_cast<TGraphic*>(filer.Ancestor);
        return !ancestor || !Equals(*ancestor);
    };
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); },
        [this](TStream& stream) { WriteData(stream); }, HasDataToWrite());
}

void TTarga::ReadData(TStream& stream)
{
    // The name is skipped without being compared, so data written from another stream class loads
    // too.
    if (std::uint8_t nameLength; stream.Read(&nameLength, 1) == 1)
        stream.ReadUpTo(nameLength);

    const std::int64_t pictureStart = stream.Position();
    const bool isBitmapFile = stream.ReadUpTo(2) == "BM";
    // Goes back over the two bytes, as either loader expects the file from its start. As a TGA
    // header, "BM" would mean an ID of 66 bytes and a colour map type of 77.
    stream.Seek(pictureStart);
    if (isBitmapFile)
        Bitmap.LoadFromStream(stream);
    else
        LoadFromStream(stream);
}

void TTarga::WriteData(TStream& stream)
{
    const std::string name = stream.ClassName().substr(0, MaxClassNameLength);
    const std::string counted = static_cast<char>(name.size()) + name;
    stream.WriteBuffer(counted.data(), counted.size());

    // Both are needed to keep the alpha: run-length encoded saves have 24 bits, and so do plain
    // ones at a lower depth code.
    ImageKind = ikTrueColor;
    DepthCode = dc32bit;
    SaveToStream(stream);
}

void TTarga::LoadFromClipboardFormat(std::uint16_t format, const TMemoryBlock* data, TPaletteHandle)
{
    if (format != TargaClipboardFormat || !data)
        return;

    TMemoryStream image;
    // A block of four bytes or fewer leaves the stream empty, which loads as an empty picture.
    // Otherwise the smaller of the stated and the present length counts: 22 stated with 26 present
    // copies 22.
    if (data->size() > BlockLengthBytes) {
        const std::size_t present = data->size() - BlockLengthBytes;
        image.WriteBuffer(&(*data)[BlockLengthBytes],
                          std::min<std::size_t>(Load32(data->data()), present));
        image.Seek(0);
    }
    LoadFromStream(image);
}

void TTarga::SaveToClipboardFormat(std::uint16_t& format, std::unique_ptr<TMemoryBlock>& data,
                                   TPaletteHandle& palette)
{
    format = TargaClipboardFormat;
    TMemoryStream image;
    SaveToStream(image);

    data = std::make_unique<TMemoryBlock>(BlockLengthBytes + image.Bytes().size());
    Store32(data->data(), static_cast<std::uint32_t>(image.Size()));
    std::ranges::copy(image.Bytes(), data->begin() + BlockLengthBytes);
    palette = 0;
}
