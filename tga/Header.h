/*
 * Gives the 18-byte file header a form in memory, along with the image types and packet constants
 * needed to interpret what follows it.
 */
#pragma once

// Private to this folder.

#include "platform/Stream.h"

#include <cstdint>

struct TTargaHeader {
    std::uint8_t IDLength = 0;
    std::uint8_t ColorMapType = 0;
    std::uint8_t ImageType = 0;
    std::uint16_t FirstEntryIndex = 0;
    std::uint16_t ColorMapLength = 0;
    std::uint8_t ColorMapEntrySize = 0;
    std::uint16_t XOrigin = 0;
    std::uint16_t YOrigin = 0;
    std::uint16_t ImageWidth = 0;
    std::uint16_t ImageHeight = 0;
    std::uint8_t PixelDepth = 0;
    std::uint8_t ImageDescriptor = 0;

    /// A header that breaks off reads as all zeros: an empty picture.
    static TTargaHeader Read(TStream& stream);
    void Write(TStream& stream) const;
};

// A run-length encoded type is its plain type plus 8, as in 2 and 10.
enum TImageType : std::uint8_t {
    itNone = 0,
    itMapped = 1,
    itTrueColor = 2,
    itGrey = 3,
    itMappedRLE = 9,
    itTrueColorRLE = 10,
    itGreyRLE = 11,
};

constexpr std::uint8_t RunPacket = 0x80;
// The low seven bits hold the count less one, so 127 stands for 128.
constexpr std::size_t MaxPacketPixels = 128;
