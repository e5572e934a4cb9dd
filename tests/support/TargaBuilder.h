/*
 * Lays out a TGA file as an 18-byte header followed by ID, colour map and pixel data, with no
 * check that the fields fit together, so that tests can describe odd files too.
 */
#pragma once

#include "tests/support/ArchiveBuilder.h"

/// Makes a TGA file byte by byte.
struct TTestTarga {
    int Type;
    int Depth;
    int Width;
    int Height;
    std::string Data{};
    int Descriptor = 0;
    int MapBits = 0;
    std::string Map{};
    std::string ID{};

    std::string Bytes() const
    {
        // Entry sizes round up to whole bytes: four map bytes at 12 bits count as two entries.
        const std::size_t mapLength = MapBits ? Map.size() / ((MapBits + 7) / 8) : 0;
        return LittleEndian(ID.size(), 1) + LittleEndian(MapBits != 0, 1) + LittleEndian(Type, 1) +
               LittleEndian(0, 2) + LittleEndian(mapLength, 2) + LittleEndian(MapBits, 1) +
               LittleEndian(0, 4) + LittleEndian(Width, 2) + LittleEndian(Height, 2) +
               LittleEndian(Depth, 1) + LittleEndian(Descriptor, 1) + ID + Map + Data;
    }
};
