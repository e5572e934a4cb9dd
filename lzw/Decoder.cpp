#include "lzw/LimpelZiv.h"

#include "lzw/Coder.h"
#include "platform/LittleEndian.h"

namespace lzw {
namespace {

/// A string, as the code of all but its last byte, and that byte.
struct TTableEntry {
    std::uint16_t Prefix;
    std::uint8_t Suffix;
};

std::array<TTableEntry, 8193> DecodeTable;

/// A well-formed code has at most 3839 bytes. The limit ends a walk along links that run in a
/// circle.
constexpr unsigned StackSize = 4001;

/// The bytes of one code. They are found last one first, so it grows downwards and reads in order.
std::array<std::uint8_t, StackSize + Slack> DecodeStack;

constexpr std::array<unsigned, 4> CodeMasks{0x1FF, 0x3FF, 0x7FF, 0xFFF};
constexpr unsigned NoCode = ~0u;

class TDecoder : TCodeSpace {
public:
    TDecoder(TStream& input, TStream& output) : InStream(input), Output(output) {}

    bool Decode(std::int64_t startOffset)
    {
        // A damaged stream can name entries that it never made. They must not hold another's bytes.
        DecodeTable.fill({});
        FillInputBuffer(startOffset);
        const bool reachedEnd = DecodeCodes();
        Output.Flush();
        return reachedEnd;
    }

private:
    bool DecodeCodes()
    {
        for (;;) {
            unsigned inCode = ReadCode();
            const bool cleared = inCode == ClearCode;
            if (cleared) [[unlikely]] {
                InitTable();
                inCode = ReadCode();
            }
            if (inCode == EndCode || inCode == NoCode) [[unlikely]]
                return inCode == EndCode;

            if (cleared) {
                FinChar = static_cast<std::uint8_t>(inCode);
                Output.PutByte(FinChar);
            } else if (!PutString(inCode) || !AddTableEntry()) {
                return false;
            }
            OldCode = inCode;
        }
    }

    void InitTable() { static_cast<TCodeSpace&>(*this) = {}; }

    bool PutString(unsigned code)
    {
        // The entry that this code is about to add: the previous string and its own first byte.
        if (code >= NextCode) {
            PushStack(FinChar);
            code = OldCode;
        }
        for (; code > 255; code = DecodeTable[code].Prefix) {
            if (!PushStack(DecodeTable[code].Suffix))
                return false;
        }
        if (StackCount == StackSize)
            return false;

        // The first byte would be popped as soon as pushed, and is often the only one.
        FinChar = static_cast<std::uint8_t>(code);
        Output.PutByte(FinChar);
        if (StackCount > 0)
            PopStack();
        return true;
    }

    bool AddTableEntry()
    {
        if (NextCode == DecodeTable.size())
            return false;
        DecodeTable[NextCode++] = {static_cast<std::uint16_t>(OldCode), FinChar};
        if (NextCode >= MaxCode && CodeWidth < MaxWidth)
            Widen();
        return true;
    }

    bool PushStack(std::uint8_t byte)
    {
        if (StackCount == StackSize)
            return false;
        DecodeStack[StackSize - ++StackCount] = byte;
        return true;
    }

    /// Moves all of it to the output.
    void PopStack()
    {
        Output.PutBytes(&DecodeStack[StackSize - StackCount], StackCount);
        StackCount = 0;
    }

    /// Takes the code from a window of three bytes, or gives NoCode where the input has ended.
    unsigned ReadCode()
    {
        unsigned inBytePos = BitPos / 8;
        const unsigned inBitOffset = BitPos % 8;
        if (inBytePos > BlockSize - 3) [[unlikely]] {
            FillInputBuffer(InStream.Position() - LastCount + inBytePos);
            inBytePos = 0;
            BitPos = inBitOffset;
        }

        BitPos += CodeWidth;
        if (BitPos > 8 * LastCount)
            return NoCode;
        const unsigned window = Load16(&InBuf[inBytePos]) | InBuf[inBytePos + 2] << 16;
        return window >> inBitOffset & CodeMasks[CodeWidth - MinWidth];
    }

    void FillInputBuffer(std::int64_t position)
    {
        InStream.Seek(position);
        LastCount = static_cast<unsigned>(InStream.Read(InBuf.data(), BlockSize));
    }

    TStream& InStream;
    TBlockWriter Output;
    unsigned LastCount = 0; ///< How many bytes of InBuf the last read delivered.
    unsigned BitPos = 0;    ///< Where in InBuf the next code starts.
    unsigned StackCount = 0;
    unsigned OldCode = 0;     ///< The code before the current one.
    std::uint8_t FinChar = 0; ///< The first byte of the string decoded last.
};

bool Decode(TStream& input, TStream& output, std::int64_t start)
{
    return TDecoder(input, output).Decode(start);
}

} // namespace
} // namespace lzw

bool LzwDecodeToFile(TStream& input, TFileStream& output, std::int64_t start)
{
    return lzw::Decode(input, output, start);
}

bool LzwDecodeToStream(TStream& input, TMemoryStream& output, std::int64_t start)
{
    return lzw::Decode(input, output, start);
}

std::string LzwDecodeToString(TStream& input, std::int64_t start, std::int64_t limit)
{
    TMemoryStream decodedText;
    decodedText.Limit = limit;
    lzw::Decode(input, decodedText, start);
    return decodedText.TakeBytes();
}
