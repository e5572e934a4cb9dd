#include "lzw/LimpelZiv.h"
#include "tests/support/ArchiveBuilder.h"

// Anything can be unpacked, and what is packed unpacks the same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    TMemoryStream input({data, size});
    LzwDecodeToString(input, 0);

    TMemoryStream packed(Pack(input.Bytes()));
    TMemoryStream unpacked;
    if (!LzwDecodeToStream(packed, unpacked, 0) || unpacked.Bytes() != input.Bytes())
        std::abort();
    return 0;
}
