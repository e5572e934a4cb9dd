/*
 * Converts the header between its 18 bytes in a stream and the struct, field by field, so that
 * neither the struct's padding nor the machine's byte order matters.
 */
#include "tga/Header.h"

#include "platform/LittleEndian.h"

TTargaHeader TTargaHeader::Read(TStream& stream)
{
    std::uint8_t bytes[18];
    // Even 17 bytes count as no header. The zeros returned then give type itNone and a size of 0 x
    // 0, and what was read stays consumed.
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes)
        return {};
    return {.IDLength = bytes[0],
            .ColorMapType = bytes[1],
            .ImageType = bytes[2],
            .FirstEntryIndex = Load16(bytes + 3),
            .ColorMapLength = Load16(bytes + 5),
            .ColorMapEntrySize = bytes[7],
            .XOrigin = Load16(bytes + 8),
            .YOrigin = Load16(bytes + 10),
            .ImageWidth = Load16(bytes + 12),
            .ImageHeight = Load16(bytes + 14),
            .PixelDepth = bytes[16],
            .ImageDescriptor = bytes[17]};
}

void TTargaHeader::Write(TStream& stream) const
{
    std::uint8_t bytes[18] = {IDLength, ColorMapType, ImageType};
    Store16(bytes + 3, FirstEntryIndex);
    Store16(bytes + 5, ColorMapLength);
    bytes[7] = ColorMapEntrySize;
    Store16(bytes + 8, XOrigin);
    Store16(bytes + 10, YOrigin);
    Store16(bytes + 12, ImageWidth);
    Store16(bytes + 14, ImageHeight);
    bytes[16] = PixelDepth;
    bytes[17] = ImageDescriptor;
    stream.WriteBuffer(bytes, sizeof bytes);
}
