// Gives each fuzzer a few small, well-formed inputs to start from, in the current folder.

#include "platform/FileStream.h"
#include "tests/support/Samples.h"
#include "tests/support/TargaBuilder.h"

int main()
{
    SaveBytes("Lzw/text", Pack(ScriptText(3000)));
    SaveBytes("Lzw/reset", Pack(RandomBytes(4000)));
    SaveBytes(
        "Archive/mixed",
        TTestArchive{{StoredEntry("a/../b", "stored"), PackedEntry("C:D", ScriptText(200))}, "gap"}
            .Bytes());
    SaveBytes("Tga/plain", TTestTarga{2, 32, 3, 2, RandomBytes(24)}.Bytes());
    SaveBytes("Tga/mapped",
              TTestTarga{9, 8, 3, 1, Bytes({129, 1, 0, 0}), 32, 24, "abcdef", "id"}.Bytes());
}
