#pragma once

#include "tests/support/Errors.h"
#include "tests/support/Samples.h"
#include "tests/support/TargaBuilder.h"
#include "tga/TargaImage.h"

/// Loads the bytes, and gives the position at which the read left the stream.
inline std::int64_t Load(TTarga& targa, const std::string& bytes)
{
    TMemoryStream stream(bytes);
    targa.LoadFromStream(stream);
    return stream.Position();
}

inline std::string Saved(TGraphic& graphic)
{
    TMemoryStream stream;
    graphic.SaveToStream(stream);
    return stream.TakeBytes();
}

/// Blue, green and red of every pixel, the top row first.
inline std::string PixelsOf(const TBitmap& bitmap)
{
    std::string pixels;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            pixels.append(reinterpret_cast<const char*>(bitmap.ScanLine(y)) + 4 * x, 3);
    }
    return pixels;
}

/// The pixels whose three bytes each are these characters.
inline std::string Greys(std::string_view values)
{
    std::string pixels;
    for (const char value : values)
        pixels.append(3, value);
    return pixels;
}
