#pragma once

// TGA pictures. A file is, with all numbers little-endian:
//
//     header       18 bytes: the fields of TTargaHeader (tga/Header.h), in order
//     image ID     IDLength bytes
//     colour map   if ColorMapType is 1: ColorMapLength entries of ColorMapEntrySize bits
//     pixels       row after row; the bottom row first, unless descriptor bit 4 or 5 is set
//
//     image type        depth   a pixel is
//     1, 9   mapped     8       an index into the colour map
//     2, 10  true       16      five bits each of blue (lowest), green and red
//                       24, 32  blue, green, red, and at 32 bits alpha
//     3, 11  grey       8       its brightness
//
// In types 9 to 11 each row is a sequence of packets. A packet starts with a byte h and stands for
// (h & 127) + 1 pixels: with bit 7 set, copies of the one pixel that follows; otherwise that many
// pixels follow. A packet never carries over into the next row.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

/// A block of this format is the image's length in four bytes, then the image.
constexpr std::uint16_t TargaClipboardFormat = 20;

enum TDepthCode : std::uint8_t { dc8bit, dc16bit, dc24bit, dc32bit };

enum TImageKind : std::uint8_t {
    ikNone,
    ikMapped,
    ikTrueColor,
    ikGrey,
    ikMappedRLE,
    ikTrueColorRLE,
    ikGreyRLE,
};

struct TColorMapEntry {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;
};

struct TTargaHeader;

class TTarga : public TGraphic {
public:
    TTarga();

    std::string ClassName() const override { return "TTarga"; }

    /// Defines "Data": the stream's class name behind a length byte, then a TGA or BMP file.
    void DefineProperties(TFiler& filer) override;

    /// From another TTarga it takes the two bitmaps and nothing else.
    void Assign(const TPersistent* source) override;
    void Changed(TPersistent& sender) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;

    /// The size is that of the last header read, whatever became of the bitmaps since.
    bool GetEmpty() const override { return Bitmap.Empty(); }
    int GetHeight() const override { return ImageHeight; }
    int GetWidth() const override { return ImageWidth; }
    void ReadData(TStream& stream) override;
    void SetHeight(int) override {}
    void SetWidth(int) override {}

    /// Switches this and every later save to plain 32 bits.
    void WriteData(TStream& stream) override;

    void LoadFromFile(const std::filesystem::path& fileName) override;

    /// Writes a Windows bitmap where the name ends in ".bmp".
    void SaveToFile(const std::filesystem::path& fileName) override;

    /// Damage raises nothing. Pixels that the stream lacks, or holds in a form not listed above,
    /// stay as they were: white in a new object. Only a picture too large for a TBitmap raises.
    void LoadFromStream(TStream& stream) override;

    /// Writes true colour: run-length encoded at 24 bits after loading such a kind, otherwise
    /// plain, at the depth loaded (24 bits in place of 8).
    void SaveToStream(TStream& stream) override;

    void LoadFromClipboardFormat(std::uint16_t format, const TMemoryBlock* data,
                                 TPaletteHandle palette) override;
    void SaveToClipboardFormat(std::uint16_t& format, std::unique_ptr<TMemoryBlock>& data,
                               TPaletteHandle& palette) override;

    // What the last read found.
    TDepthCode DepthCode = dc8bit;
    std::uint8_t ColorMapType = 0;
    std::array<TColorMapEntry, 1000> ColorMap;
    std::uint16_t FirstEntryIndex = 0; ///< Not applied: pixel value v selects stored entry v.
    std::uint16_t ColorMapLength = 0;
    std::uint8_t ColorMapEntrySize = 0;
    std::uint8_t IDLength = 0;
    std::string ImageID;
    std::uint8_t ImageType = 0;
    std::uint16_t XOrigin = 0;
    std::uint16_t YOrigin = 0;
    std::uint16_t ImageWidth = 0;
    std::uint16_t ImageHeight = 0;
    std::uint8_t PixelDepth = 0;
    std::uint8_t AlphaBits = 0;
    bool TopToBottom = false;
    bool RightToLeft = false; ///< Mirrors nothing; like TopToBottom it puts the top row first.
    bool HasAlpha = false;
    TImageKind ImageKind = ikNone;

    /// Called after every read, and by Changed().
    TNotifyEvent OnImageChange;

    /// Both are always pf32bit. The second holds the alpha of a 32-bit picture, as grey.
    TBitmap Bitmap;
    TBitmap AlphaBitmap;

private:
    using TBytes = std::span<std::uint8_t>;
    using TConstBytes = std::span<const std::uint8_t>;

    struct TDecoded {
        std::size_t Consumed = 0; ///< Packet bytes, those of a packet that was clipped included.
        std::size_t Produced = 0; ///< Row bytes.
    };

    void BitmapChanged();

    void TakeHeader(const TTargaHeader& header);
    void LoadColorMap(TStream& stream);
    void LoadPixels(TStream& stream);
    void LoadMappedRows(TStream& stream, bool runLength);
    void LoadTrueColorRows(TStream& stream, bool runLength);
    void LoadGreyRows(TStream& stream, bool runLength);
    template <typename TConvert>
    void LoadRows(TStream& stream, bool runLength, TDepthCode depthCode, TConvert convert);
    std::size_t ReadPackets(TStream& stream, TBytes packets, TBytes row) const;
    TDecoded DecodeRLE(TConstBytes packets, TBytes row) const;

    void CheckSavedSize() const;
    void FillRow(int y, int pixelBytes, TBytes row) const;
    static std::size_t EncodeRLE24(TBytes packets, TConstBytes row);
};
