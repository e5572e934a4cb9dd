// Wine keeps HKEY_LOCAL_MACHINE as text in the file system.reg of a prefix:
//
//     [Software\\Maker\\Game] 1700000000
//     "String"="C:\\Games\\Caf\xe9"
//     "Expandable"=str(2):"%ProgramFiles%\\Game"
//     "Unterminated"=hex(1):43,00,3a,00
//     "Number"=dword:00000001
//
// A long list of bytes goes on in the next line after a backslash.

#include "platform/Registry.h"

#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// An empty WINEPREFIX counts as unset. Without HOME as well the path is empty, and
// ReadRegistryFolder gives up.
fs::path WinePrefix()
{
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".wine" : fs::path();
}

bool StartsWithText(std::string_view text, std::string_view start)
{
    return CompareText(text.substr(0, start.size()), start) == 0;
}

/// Takes a number of up to `maxDigits` digits off the front of `text`.
std::optional<char16_t> TakeNumber(std::string_view& text, int base, std::size_t maxDigits)
{
    const std::string_view digits = text.substr(0, maxDigits);
    std::uint16_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The text is left as it was, so the caller can try another reading.
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(end - digits.data());
    return value;
}

// The text must not be empty. The unsigned result keeps byte 0xE9 at 0x00E9 when it is widened; a
// signed char would give 0xFFE9.
unsigned char TakeByte(std::string_view& text)
{
    const char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

char16_t TakeEscape(std::string_view& text)
{
    // At most three digits count: "\1012" is character 0101, an "A", followed by a plain "2".
    if (const auto octal = TakeNumber(text, 8, 3))
        return *octal;
    const char16_t c = TakeByte(text);
    if (c == 'x')
        return TakeNumber(text, 16, 4).value_or(c);
    // The letters stand in the order of the codes 7 to 13: "n" is at index 3, and 7 + 3 is 10, the
    // line feed. Other characters, such as a quote or a backslash, stand for themselves.
    const auto control = std::u16string_view(u"abtnvfr").find(c);
    return control == std::u16string_view::npos ? c : static_cast<char16_t>('\a' + control);
}

std::u16string Unquote(std::string_view text)
{
    std::u16string result;
    while (!text.empty() && text.front() != '"') {
        const char16_t c = TakeByte(text);
        // An escaped quote is consumed here, so it never reaches the loop's test and does not end
        // the string.
        result += c == '\\' && !text.empty() ? TakeEscape(text) : c;
    }
    return result;
}

// Joins pairs of bytes, low one first: "43,00,3a,00" gives "C:". Commas, blanks and the
// backslashes of joined lines are no digits and are skipped; an odd last byte is dropped.
std::u16string FromByteList(std::string_view text)
{
    std::u16string bytes;
    while (!text.empty()) {
        if (const auto byte = TakeNumber(text, 16, 2))
            bytes += *byte;
        else
            TakeByte(text);
    }
    std::u16string result;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        result += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return result;
}

std::u16string ParseString(std::string_view value, const std::string& valueName)
{
    if (value.starts_with('"') || value.starts_with("str(2):\""))
        return Unquote(value.substr(value.find('"') + 1));
    if (value.starts_with("hex(1):") || value.starts_with("hex(2):"))
        return FromByteList(value.substr(value.find(':') + 1));
    // An empty list of bytes passes as an empty string, whatever its type.
    if (value.starts_with("hex") && value.ends_with(':'))
        return {};
    throw TRegistryTypeError(valueName);
}

/// What stands behind the "=" of a value.
std::optional<std::string> FindValue(const fs::path& prefix, std::string_view key,
                                     const std::string& valueName)
{
    std::string heading = "[";
    // The leading backslash goes and the others are doubled, as in the file: "\Software\Game"
    // becomes "[Software\\Game]".
    for (const char c : key.substr(1))
        heading.append(c == '\\' ? 2 : 1, c);
    heading += ']';
    const std::string label = '"' + valueName + "\"=";

    std::ifstream file(prefix / "system.reg");
    bool inKey = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('[')) {
            // Only the front is compared, since a time may follow. The closing bracket keeps
            // "Game" from matching "Game2".
            inKey = StartsWithText(line, heading);
        } else if (inKey && StartsWithText(line, label)) {
            for (std::string more; line.ends_with('\\') && std::getline(file, more);)
                line += more;
            return line.substr(label.size());
        }
    }
    return std::nullopt;
}

/// Where a 64-bit prefix keeps what 32-bit programs write under \SOFTWARE.
std::string Redirected(std::string key)
{
    // "\SOFTWARE\Game" becomes "\SOFTWARE\Wow6432Node\Game". Without a second backslash, find
    // gives npos and the addition goes to the end.
    return key.insert(std::min(key.find('\\', 1), key.size()), "\\Wow6432Node");
}

fs::path HostPath(const fs::path& prefix, std::u16string text)
{
    if (text.size() < 2 || text[1] != ':')
        return text;
    std::ranges::replace(text, u'\\', u'/');
    const std::string drive = LowerCase(fs::path(text.substr(0, 2)));
    // Wine keeps a link for each drive here, named like "c:". Without relative_path() the leading
    // slash would make the path absolute, and it would replace the prefix.
    const fs::path path = prefix / "dosdevices" / drive / fs::path(text.substr(2)).relative_path();

    std::error_code failure;
    // Follows the drive's link, and accepts a path whose last parts do not exist.
    const fs::path resolved = fs::weakly_canonical(path, failure);
    return failure ? path : resolved;
}

} // namespace

fs::path ReadRegistryFolder(const std::string& key, const std::string& valueName)
{
    const fs::path prefix = WinePrefix();
    if (prefix.empty())
        return {};
    // The 32-bit place comes first; the plain key serves where that has no such value. The first
    // value found decides, even if its type then raises an error.
    for (const std::string& candidate : {Redirected(key), key}) {
        // c_str() ends the text at its first zero, which a byte list may carry as its terminator.
        if (const auto value = FindValue(prefix, candidate, valueName))
            return HostPath(prefix, ParseString(*value, valueName).c_str());
    }
    return {};
}
