/*
 * Writes a picture to a stream as a true-colour TGA: header first, then pixel rows from the bottom
 * up. Each row is repacked from four-byte pixels into a reused buffer, then written raw or passed
 * through the run-length encoder. The size check comes before anything is written, so an oversized
 * picture leaves the stream untouched.
 */
#include "tga/TargaImage.h"

#include "platform/Error.h"
#include "platform/LittleEndian.h"
#include "tga/Header.h"

#include <algorithm>
#include <vector>

void TTarga::SaveToStream(TStream& stream)
{
    CheckSavedSize();
    const bool runLength = ImageKind == ikTrueColorRLE;
    // Run-length output is always 24-bit: DepthCode is ignored and alpha is not written.
    int pixelBytes = 3;
    if (!runLength) {
        AlphaBitmap.SetSize(Bitmap.Width(), Bitmap.Height());
        pixelBytes = DepthCode == dc16bit ? 2 : DepthCode == dc32bit ? 4 : 3;
    }

    const TTargaHeader header{.ImageType = runLength ? itTrueColorRLE : itTrueColor,
                              .ImageWidth = static_cast<std::uint16_t>(Bitmap.Width()),
                              .ImageHeight = static_cast<std::uint16_t>(Bitmap.Height()),
                              .PixelDepth = static_cast<std::uint8_t>(8 * pixelBytes)};
    header.Write(stream);
    // An empty picture is saved as a header alone.
    if (Bitmap.Empty())
        return;

    std::vector<std::uint8_t> row(Bitmap.Width() * pixelBytes);
    // The worst case is a one-pixel packet, 4 bytes for 3, so twice the row size is enough.
    std::vector<std::uint8_t> packets(runLength ? 2 * row.size() : 0);
    for (int y = Bitmap.Height() - 1; y >= 0; --y) {
        FillRow(y, pixelBytes, row);
        if (runLength) {
            const std::size_t length = EncodeRLE24(packets, row);
            stream.SetSize(stream.Size() + length);
            stream.WriteBuffer(packets.data(), length);
        } else {
            stream.WriteBuffer(row.data(), row.size());
        }
    }
}

void TTarga::CheckSavedSize() const
{
    // The header holds 16-bit sizes; 65,536 would be cast to 0.
    if (std::max(Bitmap.Width(), Bitmap.Height()) > 65535)
        throw TError("A TGA picture cannot be wider or taller than 65,535 pixels");
}

void TTarga::FillRow(int y, int pixelBytes, TBytes row) const
{
    const std::uint8_t* const colors = Bitmap.ScanLine(y);
    const std::uint8_t* const alphas = pixelBytes == 4 ? AlphaBitmap.ScanLine(y) : nullptr;
    for (int x = 0; x < Bitmap.Width(); ++x) {
        const std::uint8_t* const color = colors + 4 * x;
        std::uint8_t* const stored = &row[x * pixelBytes];
        if (pixelBytes == 2) {
            // Keeps the top five bits of each colour, first byte lowest: 255, 128, 8 gives 31 +
            // 512 + 1024 = 1567.
            const int word = color[0] >> 3 | color[1] >> 3 << 5 | color[2] >> 3 << 10;
            Store16(stored, static_cast<std::uint16_t>(word));
        } else {
            std::copy_n(color, 3, stored);
            if (alphas)
                stored[3] = alphas[4 * x];
        }
    }
}

// Two equal pixels already make a run. A full packet ends without a look at the pixel after it, so
// the last pixel of a full raw packet stays there even when it could have started a run.
std::size_t TTarga::EncodeRLE24(TBytes packets, TConstBytes row)
{
    auto out = packets.begin();
    while (!row.empty()) {
        const std::size_t limit = std::min(row.size() / 3, MaxPacketPixels);
        const auto equalsNext = [&](std::size_t i) {
            // Testing the limit first keeps the second subspan inside the row.
            return i + 1 < limit &&
                   std::ranges::equal(row.subspan(3 * i, 3), row.subspan(3 * i + 3, 3));
        };

        const bool run = equalsNext(0);
        std::size_t count = 1;
        // A raw packet stops before a pixel that equals its successor: A B B B becomes raw A, then
        // a run of three B.
        while (count < limit && (run ? equalsNext(count - 1) : !equalsNext(count)))
            ++count;

        *out++ = static_cast<std::uint8_t>((run ? RunPacket : 0) | (count - 1));
        out = std::copy_n(row.begin(), run ? 3 : 3 * count, out);
        row = row.subspan(3 * count);
    }
    return out - packets.begin();
}
