#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

/// The last `count` characters of the text, or all of a shorter one.
inline std::string RightPart(const std::string& text, std::uint16_t count)
{
    return text.substr(text.size() - std::min<std::size_t>(count, text.size()));
}
