#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names and texts inside an archive are bytes of the Windows-1252 code page, on every host.

/// Every one of the 256 byte values has a character of its own, so ToCodePage() undoes this.
std::u16string FromCodePage(std::string_view bytes);

/// Nothing when the text has a character that the code page lacks.
std::optional<std::string> ToCodePage(std::u16string_view text);

// Case concerns A to Z only; every other byte stays as it is.

constexpr char UpCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

/// Orders by unsigned bytes, a to z taken as A to Z. Gives less than, exactly or more than 0.
int CompareText(std::string_view a, std::string_view b);

constexpr std::string_view UpToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}
