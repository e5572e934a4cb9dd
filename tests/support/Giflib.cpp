/*
 * Wraps giflib so that its LZW coder can be compared with another one. WriteGif produces a file in
 * memory; GiflibPack fills it with pixels, while WrapInGif keeps only its head and appends a
 * foreign LZW stream in blocks. GiflibUnpack and UnwrapGif go the other way, to pixels or to the
 * bare stream. The fixed head size links them: it holds only for the 256-colour layout that
 * WriteGif writes.
 */
#include "tests/support/Giflib.h"

#include <gif_lib.h>

#include <stdexcept>
#include <string_view>

namespace {

// Signature, screen, 256 colours, picture descriptor, and the symbol size.
constexpr std::size_t DescriptorEnd = 6 + 7 + 768 + 10;
// The symbol size lies at 791, so the first block's length byte is at 792.
constexpr std::size_t FirstBlock = DescriptorEnd + 1;

void Check(int result)
{
    if (result != GIF_OK)
        throw std::runtime_error("giflib failed");
}

/// Gives the file's head, and its picture too where there are pixels.
std::string WriteGif(int width, int height, std::string pixels)
{
    std::string gif;
    // Without captures the lambda converts to the plain function pointer giflib takes; the target
    // string travels in UserData.
    const auto write = [](GifFileType* file, const GifByteType* bytes, int count) {
        static_cast<std::string*>(file->UserData)
            ->append(reinterpret_cast<const char*>(bytes), count);
        return count;
    };
    GifFileType* const file = EGifOpen(&gif, write, nullptr);
    GifColorType colours[256]{};
    const ColorMapObject map{256, 8, false, colours};
    Check(EGifPutScreenDesc(file, width, height, 8, 0, &map));
    Check(EGifPutImageDesc(file, 0, 0, width, height, false, nullptr));
    if (!pixels.empty())
        Check(EGifPutLine(file, reinterpret_cast<GifPixelType*>(pixels.data()), width * height));
    Check(EGifCloseFile(file, nullptr));
    return gif;
}

} // namespace

std::string GiflibPack(const std::string& pixels, int width)
{
    // The width must not be zero.
    return WriteGif(width, static_cast<int>(pixels.size()) / width, pixels);
}

void GiflibUnpack(const std::string& gif, std::string& pixels)
{
    // The callback shortens this view as giflib reads, so it doubles as the read position.
    std::string_view rest = gif;
    const auto read = [](GifFileType* file, GifByteType* bytes, int count) {
        auto& input = *static_cast<std::string_view*>(file->UserData);
        const std::size_t length = input.copy(reinterpret_cast<char*>(bytes), count);
        input.remove_prefix(length);
        return static_cast<int>(length);
    };
    GifFileType* const file = DGifOpen(&rest, read, nullptr);
    GifRecordType type;
    Check(DGifGetRecordType(file, &type));
    Check(DGifGetImageDesc(file));
    const int size = file->Image.Width * file->Image.Height;
    // Sized first, because giflib writes straight into the buffer.
    pixels.resize(size);
    Check(DGifGetLine(file, reinterpret_cast<GifPixelType*>(pixels.data()), size));
    Check(DGifCloseFile(file, nullptr));
}

std::string WrapInGif(const std::string& stream, int width, int height)
{
    std::string gif = WriteGif(width, height, "").substr(0, FirstBlock);
    // A length byte holds at most 255, so 600 bytes become blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < stream.size(); at += 255) {
        const std::string block = stream.substr(at, 255);
        gif += static_cast<char>(block.size()) + block;
    }
    // An empty block ends the picture, and the semicolon ends the file.
    return gif + '\0' + ';';
}

std::string UnwrapGif(const std::string& gif)
{
    std::string stream;
    // A zero length ends the loop; at() throws if the file stops before one.
    for (std::size_t at = FirstBlock; const unsigned char length = gif.at(at); at += 1 + length)
        stream.append(gif, at + 1, length);
    return stream;
}
