/*
 * Keeps a picture in a QImage of 24 or 32 bits and moves it to and from Windows bitmap files. Size
 * and Format are held beside the image, because an empty bitmap has a null QImage that could not
 * remember them. Operations that replace the picture do everything that can fail first, and then
 * hand the result to Become(), which stores it and calls OnChange. Sizes are checked before memory
 * is asked for.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/Error.h"
#include "platform/FileStream.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <bit>
#include <cstdlib>

static_assert(std::endian::native == std::endian::little,
              "Only there does a 32-bit QImage keep its bytes as blue, green, red");

namespace {

constexpr const char* InvalidBitmap = "Bitmap image is not valid";

// Both formats begin a pixel with blue, green, red in memory; they differ only in the fourth byte.
QImage::Format QtFormat(TPixelFormat format)
{
    return format == pf32bit ? QImage::Format_RGB32 : QImage::Format_BGR888;
}

void CheckSize(QSize size)
{
    // A bitmap file that is stored top-down has a negative height.
    const std::int64_t height = std::abs(std::int64_t{size.height()});
    // The product is taken in 64 bits, so two large sides can't overflow. 8192 x 8192 is 67108864
    // pixels, which is still allowed.
    if (size.width() * height > TBitmap::MaxPixels)
        throw TError("A picture of " + std::to_string(size.width()) + " x " +
                     std::to_string(height) + " pixels is too large: the limit is 256 MiB " +
                     "(8192 x 8192)");
}

/// Qt answers a failed allocation with a null image.
QImage Allocated(QImage image)
{
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

/// Qt takes a bitmap file that breaks off for a good one, with the missing rows uninitialised.
class TWatchedBuffer : public QBuffer {
public:
    // Set by the first read that gets fewer bytes than it asked for, and never cleared, so it can
    // be checked once decoding is over.
    bool RanOut = false;

protected:
    qint64 readData(char* data, qint64 count) override
    {
        const qint64 delivered = QBuffer::readData(data, count);
        RanOut |= delivered < count;
        return delivered;
    }
};

} // namespace

void TBitmap::Assign(const TPersistent* source)
{
    // The images share their pixels until one of them is written to. A source of another class
    // gets its chance through AssignTo().
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source))
        Become(bitmap->Image, bitmap->Size, bitmap->Format);
    else
        TPersistent::Assign(source);
}

void TBitmap::SetSize(int width, int height)
{
    const QSize size(width, height);
    // An unchanged size does not call OnChange.
    if (size == Size)
        return;
    CheckSize(size);

    QImage resized;
    // A size such as 0 x 5 gets no image at all, but Size still records both sides.
    if (!size.isEmpty()) {
        resized = Allocated(QImage(size, QtFormat(Format)));
        resized.fill(Qt::white);
        const QSize kept = size.boundedTo(Image.size());
        // Only whole pixels are copied, not the padding at the end of a row: 10 pixels of 24 bits
        // are 30 bytes, though the row takes up 32. When the old image is null, nothing is kept.
        const int keptBytes = kept.width() * (resized.depth() / 8);
        for (int row = 0; row < kept.height(); ++row)
            std::copy_n(Image.constScanLine(row), keptBytes, resized.scanLine(row));
    }
    Become(std::move(resized), size, Format);
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    // An empty bitmap has nothing to convert but still takes on the new format, which a later
    // SetSize() uses.
    if (format != Format)
        Become(Empty() ? QImage() : Allocated(Image.convertedTo(QtFormat(format))), Size, format);
}

std::uint8_t* TBitmap::ScanLine(int row)
{
    // The pixels may be shared with a copy made by Assign() or ToImage(), which must not change
    // with ours. Copying here, before scanLine() would do it, lets a failed allocation raise.
    // Writing through the pointer does not call OnChange.
    if (!Image.isDetached())
        Image = Allocated(Image.copy());
    return Image.scanLine(row);
}

QImage TBitmap::ToImage() const
{
    if (Empty() || Format != pf32bit)
        return Image;
    // Qt counts on a fourth byte of 255. Converting from a format with alpha makes it so.
    const QImage view(Image.constBits(), Width(), Height(), QImage::Format_ARGB32);
    // The view borrows our pixels without copying them, and 32-bit rows need no padding, so its
    // rows line up with ours. The conversion gives an image with memory of its own.
    return Allocated(view.convertedTo(QImage::Format_RGB32));
}

void TBitmap::LoadFromStream(TStream& stream)
{
    // A position beyond the end counts as nothing left to read.
    const std::int64_t rest = std::max<std::int64_t>(stream.Size() - stream.Position(), 0);
    TWatchedBuffer file;
    file.setData(QByteArray::fromStdString(stream.ReadUpTo(static_cast<std::size_t>(rest))));
    file.open(QIODevice::ReadOnly);

    QImageReader::setAllocationLimit(0); // CheckSize() is the limit.
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    // Done on the size in the header, before read() allocates the picture. Data that is no bitmap
    // has an invalid size, which passes here and then fails in read().
    CheckSize(reader.size());
    const QImage image = reader.read();
    if (image.isNull() || file.RanOut)
        throw TError(InvalidBitmap);
    // The result has 24 bits whatever the depth of the file.
    Become(Allocated(image.convertedTo(QtFormat(pf24bit))), image.size(), pf24bit);
}

void TBitmap::SaveToFile(const std::filesystem::path& fileName) const
{
    QBuffer file;
    // The file is encoded in memory first, so when that fails nothing has been written to disk.
    if (Empty() || !ToImage().save(&file, "bmp"))
        throw TError(InvalidBitmap);
    SaveBytes(fileName, {file.data().constData(), static_cast<std::size_t>(file.size())});
}

void TBitmap::Become(QImage image, QSize size, TPixelFormat format)
{
    Image = std::move(image);
    Size = size;
    Format = format;
    // Called last, so that the handler already sees the new picture, size and format.
    if (OnChange)
        OnChange(*this);
}
