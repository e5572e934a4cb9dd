#pragma once

// What the decoder and the encoder share. Private to this folder.
//
// Tables and buffers are static. The running values belong to an object that lives for one call,
// where the compiler can keep them in registers and no call can inherit them from another.

#include "platform/Stream.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace lzw {

constexpr unsigned ClearCode = 256;
constexpr unsigned EndCode = 257;
constexpr unsigned FirstTableCode = 258;
constexpr unsigned MinWidth = 9;
constexpr unsigned MaxWidth = 12;
constexpr unsigned BlockSize = 1024;

/// A short string is moved as this many bytes at once: a loop over its real length would cost a
/// mispredicted branch for every code. Buffers have that much slack for the surplus.
constexpr unsigned Slack = 16;

inline std::array<std::uint8_t, BlockSize> InBuf;
inline std::array<std::uint8_t, BlockSize + Slack> OutBuf;

/// How far the table has grown since the last clear code.
struct TCodeSpace {
    unsigned CodeWidth = MinWidth;
    unsigned NextCode = FirstTableCode;
    unsigned MaxCode = 1 << MinWidth;

    void Widen()
    {
        ++CodeWidth;
        MaxCode *= 2;
    }
};

/// Gathers bytes in OutBuf and writes them a block at a time.
class TBlockWriter {
public:
    explicit TBlockWriter(TStream& stream) : Stream(stream) {}

    void PutByte(std::uint8_t byte)
    {
        OutBuf[OutPos] = byte;
        if (++OutPos == BlockSize) [[unlikely]]
            Flush();
    }

    /// `bytes` is followed by slack.
    void PutBytes(const std::uint8_t* bytes, unsigned count)
    {
        if (count <= Slack && OutPos + count < BlockSize) {
            std::memcpy(&OutBuf[OutPos], bytes, Slack);
            OutPos += count;
        } else {
            for (unsigned i = 0; i < count; ++i)
                PutByte(bytes[i]);
        }
    }

    void Flush()
    {
        Stream.WriteBuffer(OutBuf.data(), OutPos);
        OutPos = 0;
    }

private:
    TStream& Stream;
    unsigned OutPos = 0;
};

} // namespace lzw
