#pragma once

#include "platform/graphics/Persistent.h"

#include <QImage>

#include <cstdint>
#include <filesystem>

enum TPixelFormat {
    pf24bit, ///< Blue, green, red.
    pf32bit, ///< Blue, green, red, and a byte that means nothing.
};

/// An opaque picture in memory. An operation that raises leaves it as it was.
class TBitmap : public TPersistent {
public:
    /// 256 MiB at 32 bits. A few bytes of a picture file can ask for many times more.
    static constexpr std::int64_t MaxPixels = 8192 * 8192;

    std::string ClassName() const override { return "TBitmap"; }
    void Assign(const TPersistent* source) override;

    int Width() const { return Size.width(); }
    int Height() const { return Size.height(); }
    bool Empty() const { return Size.isEmpty(); }

    /// Keeps the pixels that both sizes have. New ones are white.
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return Format; }
    void SetPixelFormat(TPixelFormat format);

    /// Row 0 is the top one. An empty bitmap has no rows.
    std::uint8_t* ScanLine(int row);
    const std::uint8_t* ScanLine(int row) const { return Image.constScanLine(row); }

    /// A copy that Qt can draw.
    QImage ToImage() const;

    /// Windows bitmap files. Loading uses up the stream.
    void LoadFromStream(TStream& stream);
    void SaveToFile(const std::filesystem::path& fileName) const;

    /// Called after the size, the format or the whole picture has changed.
    TNotifyEvent OnChange;

private:
    void Become(QImage image, QSize size, TPixelFormat format);

    QImage Image;
    QSize Size{0, 0}; // An empty QImage would forget its other side.
    TPixelFormat Format = pf24bit;
};
