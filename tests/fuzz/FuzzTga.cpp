/*
 * Loads arbitrary bytes as a TGA picture, and accepts an error only for one with too many pixels.
 */
#include "platform/Error.h"
#include "platform/LittleEndian.h"
#include "tga/TargaImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Large pictures would spend the whole run on being made white.
    const std::int64_t pixels = size < 18 ? 0 : std::int64_t{Load16(data + 12)} * Load16(data + 14);
    // The result -1 tells libFuzzer to keep this input out of its corpus.
    if (pixels > 1 << 17 && pixels <= TBitmap::MaxPixels)
        return -1;

    TMemoryStream stream({data, data + size});
    try {
        TTarga().LoadFromStream(stream);
    } catch (const TError&) {
        if (pixels <= TBitmap::MaxPixels)
            throw;
    }
    return 0;
}
