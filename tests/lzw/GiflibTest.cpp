/*
 * Compares the LZW code with giflib: what Pack writes is read by giflib, and what giflib writes is
 * read by LzwDecodeToStream. WrapInGif and UnwrapGif convert between a bare stream and a GIF file,
 * with the content as one row of pixels.
 */
#include "tests/support/Giflib.h"
#include "lzw/LimpelZiv.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

TEST(Lzw, AgreesWithGiflibInBothDirections)
{
    // From 9-bit codes only, over each width, to several table resets.
    for (const int size : {1, 200, 600, 1500, 3000, 5000, 65'535}) {
        for (const std::string& content :
             {RandomBytes(size), ScriptText(size), std::string(size, 'x')}) {
            std::string pixels;
            GiflibUnpack(WrapInGif(Pack(content), size, 1), pixels);
            EXPECT_TRUE(pixels == content) << size;

            TMemoryStream theirs(UnwrapGif(GiflibPack(content, size)));
            TMemoryStream unpacked;
            EXPECT_TRUE(LzwDecodeToStream(theirs, unpacked, 0)) << size;
            EXPECT_TRUE(unpacked.Bytes() == content) << size;
        }
    }
}
