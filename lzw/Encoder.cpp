#include "lzw/LimpelZiv.h"

#include "lzw/Coder.h"

#include <algorithm>

namespace lzw {
namespace {

constexpr std::int16_t NoNode = -1;

/// The known strings form a tree whose roots are the 256 bytes. A node stands for its parent's
/// string followed by Suffix; the children of a node are listed in the order of their making.
struct alignas(8) TNode {
    std::int16_t FirstChild = NoNode;
    std::int16_t NextSibling = NoNode;
    std::uint8_t Suffix = 0;
};

/// The node that fills it is followed by a clear code.
std::array<TNode, (1 << MaxWidth) + 1> Dictionary;

class TEncoder : TCodeSpace {
public:
    TEncoder(TStream& source, TStream& dest) : InStream(source), Output(dest) {}

    void Encode()
    {
        InStream.Seek(0);
        InitDictionary();
        PutCode(ClearCode);
        if (std::uint8_t first; ReadInputByte(first))
            EncodeStrings(first);
        PutCode(EndCode);
        PutTail();
    }

private:
    void EncodeStrings(unsigned prefixCode)
    {
        for (std::uint8_t lastChar; ReadInputByte(lastChar);) {
            std::int16_t& link = FindChild(prefixCode, lastChar);
            if (link != NoNode) {
                prefixCode = link;
                continue;
            }
            AddDictionaryNode(link, lastChar);
            PutCode(prefixCode);
            if (NextCode > MaxCode)
                MakeRoom();
            prefixCode = lastChar;
        }
        PutCode(prefixCode);
    }

    void MakeRoom()
    {
        if (CodeWidth < MaxWidth) {
            Widen();
        } else {
            PutCode(ClearCode);
            InitDictionary();
        }
    }

    /// Emptying the roots cuts off every other node, and each is made anew before it is linked.
    void InitDictionary()
    {
        std::fill_n(Dictionary.begin(), 256, TNode());
        static_cast<TCodeSpace&>(*this) = {};
    }

    /// The link that leads to the child with this byte, or else the empty one that ends the list.
    static std::int16_t& FindChild(unsigned parent, std::uint8_t byte)
    {
        std::int16_t* link = &Dictionary[parent].FirstChild;
        while (*link != NoNode && Dictionary[*link].Suffix != byte)
            link = &Dictionary[*link].NextSibling;
        return *link;
    }

    void AddDictionaryNode(std::int16_t& link, std::uint8_t byte)
    {
        link = static_cast<std::int16_t>(NextCode);
        Dictionary[NextCode++] = {.Suffix = byte};
    }

    bool ReadInputByte(std::uint8_t& byte)
    {
        if (InPos == LastCount) {
            if (InputEnded)
                return false;
            LastCount = static_cast<unsigned>(InStream.Read(InBuf.data(), BlockSize));
            InputEnded = LastCount < BlockSize;
            InPos = 0;
            if (LastCount == 0)
                return false;
        }
        byte = InBuf[InPos++];
        return true;
    }

    void PutCode(unsigned code)
    {
        PendingBytes |= code << BitPos;
        for (BitPos += CodeWidth; BitPos >= 8; BitPos -= 8)
            PutEncodedByte();
    }

    void PutEncodedByte()
    {
        Output.PutByte(static_cast<std::uint8_t>(PendingBytes));
        PendingBytes >>= 8;
    }

    /// The byte being filled, and four of zeros.
    void PutTail()
    {
        for (int i = 0; i < 5; ++i)
            PutEncodedByte();
        Output.Flush();
    }

    TStream& InStream;
    TBlockWriter Output;
    unsigned LastCount = 0; ///< How many bytes of InBuf the last read delivered.
    unsigned InPos = 0;
    bool InputEnded = false;
    std::uint32_t PendingBytes = 0; ///< Up to three bytes not yet written, the first one lowest.
    unsigned BitPos = 0;            ///< How many bits of them are in use.
};

} // namespace
} // namespace lzw

void LzwEncodeToStream(TStream& source, TMemoryStream& dest)
{
    lzw::TEncoder(source, dest).Encode();
}
