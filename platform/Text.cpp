/*
 * Converts between code page bytes and UTF-16, and changes or compares case for ASCII letters
 * alone. Both conversions share one table for the bytes 0x80 to 0x9F; outside it, byte and
 * character have the same number.
 */
#include "platform/Text.h"

#include <algorithm>

namespace {

// The code page is Latin-1 but for these 32 bytes. The five that it leaves unassigned keep their
// own value, as they do on Windows.
constexpr unsigned FirstSpecial = 0x80;
// The index is the byte less 0x80: the euro sign at index 0 is byte 0x80.
constexpr std::u16string_view Specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Specials.size() == 32);

constexpr bool IsSpecial(unsigned value)
{
    return value >= FirstSpecial && value < FirstSpecial + Specials.size();
}

} // namespace

std::u16string FromCodePage(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    // Taking each byte as unsigned char keeps values from 0x80 up from turning negative.
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) {
        return IsSpecial(byte) ? Specials[byte - FirstSpecial] : char16_t{byte};
    });
    return text;
}

std::optional<std::string> ToCodePage(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t c : text) {
        // U+00E9 passes straight through as byte 0xE9. U+0081 is found in the table at index 1 and
        // becomes 0x81, but U+0080 is neither plain nor in the table, so the whole text is
        // refused.
        if (c <= 0xFF && !IsSpecial(c))
            bytes += static_cast<char>(c);
        else if (const auto index = Specials.find(c); index != Specials.npos)
            bytes += static_cast<char>(FirstSpecial + index);
        else
            return std::nullopt;
    }
    return bytes;
}

std::string UpperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), UpCase);
    return text;
}

std::string LowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

int CompareText(std::string_view a, std::string_view b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, UpCase, UpCase);
    // No difference was found within the shorter text, so the lengths decide: "ab" against "ABC"
    // gives -1.
    if (inA == a.end() || inB == b.end())
        return static_cast<int>(std::ssize(a) - std::ssize(b));
    // Folding to upper case puts "_" (0x5F) after the letters: "a_b" against "ab" compares 0x5F
    // with 0x42 and gives 29.
    return static_cast<unsigned char>(UpCase(*inA)) - static_cast<unsigned char>(UpCase(*inB));
}
