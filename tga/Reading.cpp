/*
 * Reads a picture from a stream in file order: header, image ID, colour map, pixels. The header
 * fields are stored in the object first, and the later steps take their sizes and choices from
 * there. LoadPixels picks a loader by image type, which picks a converter by depth; both meet in
 * LoadRows, which fetches a row, unpacks it if needed and writes it to Bitmap and, at 32 bits,
 * AlphaBitmap. Short reads are carried along as byte counts, so missing data leaves pixels
 * untouched.
 */
#include "tga/TargaImage.h"

#include "platform/LittleEndian.h"
#include "tga/Header.h"

#include <algorithm>
#include <vector>

namespace {

// The largest value, 31, becomes 248 and not 255.
constexpr auto Scale5To8 = [] {
    std::array<std::uint8_t, 32> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i * 8);
    return table;
}();

// A stored colour of each size. They are objects so that the row loop is compiled for each.

constexpr auto Color16 = [](const std::uint8_t* stored) -> TColorMapEntry {
    // The top bit is ignored: 0x7C00 and 0xFC00 both give red 248 with green and blue 0.
    const unsigned word = Load16(stored);
    return {Scale5To8[word >> 10 & 31], Scale5To8[word >> 5 & 31], Scale5To8[word & 31]};
};

constexpr auto Color24 = [](const std::uint8_t* stored) -> TColorMapEntry {
    return {stored[2], stored[1], stored[0]};
};

constexpr auto Color32 = [](const std::uint8_t* stored) -> TColorMapEntry {
    return {stored[2], stored[1], stored[0], stored[3]};
};

constexpr auto Grey = [](const std::uint8_t* stored) -> TColorMapEntry {
    return {*stored, *stored, *stored};
};

// Converts whole pixels only: 7 stored bytes at 3 a pixel set two pixels and leave the rest of the
// line as it was. The fourth byte of a line's pixel is not written.
template <typename TConvert>
void ConvertRow(std::span<const std::uint8_t> stored, std::size_t pixelBytes, std::uint8_t* line,
                TConvert convert)
{
    for (std::size_t at = 0; at + pixelBytes <= stored.size(); at += pixelBytes, line += 4) {
        const TColorMapEntry color = convert(&stored[at]);
        line[0] = color.Blue;
        line[1] = color.Green;
        line[2] = color.Red;
    }
}

} // namespace

void TTarga::LoadFromStream(TStream& stream)
{
    TakeHeader(TTargaHeader::Read(stream));
    ImageID = stream.ReadUpTo(IDLength);
    if (ColorMapType == 1)
        LoadColorMap(stream);

    // This can raise for a picture that is too large, and by then the header fields already
    // describe the new one.
    Bitmap.SetSize(ImageWidth, ImageHeight);
    AlphaBitmap.SetSize(ImageWidth, ImageHeight);
    LoadPixels(stream);

    // Calls the event directly and not through Changed, so a load does not call OnChange or mark
    // the picture as modified.
    if (OnImageChange)
        OnImageChange(*this);
}

void TTarga::TakeHeader(const TTargaHeader& header)
{
    IDLength = header.IDLength;
    ColorMapType = header.ColorMapType;
    ImageType = header.ImageType;
    FirstEntryIndex = header.FirstEntryIndex;
    ColorMapLength = header.ColorMapLength;
    ColorMapEntrySize = header.ColorMapEntrySize;
    XOrigin = header.XOrigin;
    YOrigin = header.YOrigin;
    ImageWidth = header.ImageWidth;
    ImageHeight = header.ImageHeight;
    PixelDepth = header.PixelDepth;
    // For example, 0x28 gives 8 alpha bits and the top row first.
    AlphaBits = header.ImageDescriptor & 0x0F;
    RightToLeft = header.ImageDescriptor & 0x10;
    TopToBottom = header.ImageDescriptor & 0x20;
}

// The whole map is read, also where it is too long or of no use, as the pixels lie behind it.
void TTarga::LoadColorMap(TStream& stream)
{
    // Rounds up, so 15-bit entries take 2 bytes. An entry size of 0 gives 0 here, but takeEntries,
    // which divides by it, runs only for the sizes listed below.
    const std::size_t entryBytes = (ColorMapEntrySize + 7) / 8;
    std::vector<std::uint8_t> stored(ColorMapLength * entryBytes);
    const std::size_t delivered = stream.Read(stored.data(), stored.size());

    const auto takeEntries = [&](auto convert) {
        // Stops at the last complete entry and at the table's 1000: 100 bytes of 3-byte entries
        // set 33. Later entries keep their earlier colours.
        for (std::size_t i = 0; i < std::min(delivered / entryBytes, ColorMap.size()); ++i)
            ColorMap[i] = convert(&stored[i * entryBytes]);
    };
    if (ColorMapEntrySize == 15 || ColorMapEntrySize == 16)
        takeEntries(Color16);
    else if (ColorMapEntrySize == 24)
        takeEntries(Color24);
    else if (ColorMapEntrySize == 32)
        takeEntries(Color32);
}

void TTarga::LoadPixels(TStream& stream)
{
    // An unlisted type reads no pixels and leaves ImageKind, DepthCode and HasAlpha from before.
    switch (ImageType) {
    case itNone:
        ImageKind = ikNone;
        break;
    case itMapped:
    case itMappedRLE:
        LoadMappedRows(stream, ImageType == itMappedRLE);
        break;
    case itTrueColor:
    case itTrueColorRLE:
        LoadTrueColorRows(stream, ImageType == itTrueColorRLE);
        break;
    case itGrey:
    case itGreyRLE:
        LoadGreyRows(stream, ImageType == itGreyRLE);
        break;
    }
}

void TTarga::LoadMappedRows(TStream& stream, bool runLength)
{
    ImageKind = runLength ? ikMappedRLE : ikMapped;
    // An 8-bit index is at most 255, so it stays inside the 1000 entries even if the file's map is
    // shorter.
    if (PixelDepth == 8)
        LoadRows(stream, runLength, dc8bit, [this](auto* index) { return ColorMap[*index]; });
}

void TTarga::LoadTrueColorRows(TStream& stream, bool runLength)
{
    ImageKind = runLength ? ikTrueColorRLE : ikTrueColor;
    if (PixelDepth == 16)
        LoadRows(stream, runLength, dc16bit, Color16);
    else if (PixelDepth == 24)
        LoadRows(stream, runLength, dc24bit, Color24);
    else if (PixelDepth == 32)
        LoadRows(stream, runLength, dc32bit, Color32);
}

void TTarga::LoadGreyRows(TStream& stream, bool runLength)
{
    ImageKind = runLength ? ikGreyRLE : ikGrey;
    // Set before the depth is checked, so an unsupported depth also resets them, unlike in the
    // mapped and true colour loaders.
    DepthCode = dc8bit;
    HasAlpha = false;
    if (PixelDepth == 8)
        LoadRows(stream, runLength, dc8bit, Grey);
}

template <typename TConvert>
void TTarga::LoadRows(TStream& stream, bool runLength, TDepthCode depthCode, TConvert convert)
{
    DepthCode = depthCode;
    HasAlpha = depthCode == dc32bit;
    if (Bitmap.Empty())
        return;

    const std::size_t pixelBytes = PixelDepth / 8;
    const std::size_t rowBytes = ImageWidth * pixelBytes;
    std::vector<std::uint8_t> row(rowBytes);
    // Enough even for a row whose every pixel is a packet.
    std::vector<std::uint8_t> packets(runLength ? 2 * rowBytes : 0);

    for (int r = 0; r < ImageHeight; ++r) {
        // The span covers only the bytes obtained for this row, as the buffer behind them may
        // still hold the previous one.
        const TConstBytes stored(row.data(), runLength ? ReadPackets(stream, packets, row)
                                                       : stream.Read(row.data(), rowBytes));
        const int y = TopToBottom || RightToLeft ? r : ImageHeight - 1 - r;
        ConvertRow(stored, pixelBytes, Bitmap.ScanLine(y), convert);
        if (HasAlpha)
            ConvertRow(stored, 4, AlphaBitmap.ScanLine(y), [](auto* at) { return Grey(at + 3); });
    }
}

/// Fills the row as far as the stream goes, and leaves the stream at the next row's first packet.
std::size_t TTarga::ReadPackets(TStream& stream, TBytes packets, TBytes row) const
{
    const std::int64_t start = stream.Position();
    const std::size_t delivered = stream.Read(packets.data(), packets.size());
    const TDecoded decoded = DecodeRLE(packets.first(delivered), row);
    // The read usually runs past this row's packets, so the stream goes back to the first unused
    // byte. Consumed counts a broken-off packet in full and can point past the end, hence the
    // limit.
    stream.Seek(std::min<std::int64_t>(start + decoded.Consumed, stream.Size()));
    return decoded.Produced;
}

TTarga::TDecoded TTarga::DecodeRLE(TConstBytes packets, TBytes row) const
{
    const std::size_t pixelBytes = PixelDepth / 8;
    TDecoded done;
    while (done.Produced < row.size() && done.Consumed < packets.size()) {
        const std::uint8_t header = packets[done.Consumed];
        const TConstBytes body = packets.subspan(done.Consumed + 1);
        // At 3 bytes a pixel, a header of 0x82 means 3 pixels: length is 9, but only 3 bytes are
        // stored.
        const std::size_t length = ((header & ~RunPacket) + 1) * pixelBytes;
        const std::size_t storedLength = header & RunPacket ? pixelBytes : length;

        std::size_t fitting = std::min(length, row.size() - done.Produced);
        // A run whose pixel is cut off yields just the bytes present and is not repeated.
        if (body.size() < storedLength)
            fitting = std::min(fitting, body.size());

        // A run repeats its pixel; a raw packet has all of its bytes in the first copy.
        std::uint8_t* const out = &row[done.Produced];
        std::copy_n(body.begin(), std::min(fitting, storedLength), out);
        // Must go upwards, as each byte is copied from one pixel earlier, which this loop may just
        // have written.
        for (std::size_t i = storedLength; i < fitting; ++i)
            out[i] = out[i - pixelBytes];

        // Counts the whole packet even if the row had no room for all of it, so the next row
        // starts at a packet header.
        done.Consumed += 1 + storedLength;
        done.Produced += fitting;
    }
    return done;
}
