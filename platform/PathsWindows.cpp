#include "platform/Paths.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <memory>

#include <windows.h>

namespace {

// Windows finds a device behind its name in any folder, also with an extension or blanks after it.
bool IsDeviceName(std::string_view name)
{
    using namespace std::string_view_literals;
    constexpr std::array devices{"CON"sv, "PRN"sv, "AUX"sv, "NUL"sv, "CONIN$"sv, "CONOUT$"sv};
    constexpr auto portDigits = "0123456789\xB9\xB2\xB3"sv; // Superscripts count too.

    std::string stem = UpperCase(std::string(name.substr(0, name.find('.'))));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")))
        return portDigits.find(stem.back()) != portDigits.npos;
    return std::ranges::find(devices, stem) != devices.end();
}

bool IsForbidden(char c)
{
    constexpr std::string_view forbidden = R"(<>:"/\|?*)";
    return static_cast<unsigned char>(c) < ' ' || forbidden.find(c) != forbidden.npos;
}

} // namespace

std::string DefuseForHost(std::string name)
{
    std::ranges::replace_if(name, IsForbidden, '_');

    // Windows drops dots and blanks from the end of a name, which would make ".. " the parent.
    const std::size_t kept = name.find_last_not_of(". ") + 1;
    std::fill(name.begin() + kept, name.end(), '_');

    return IsDeviceName(name) ? '_' + name : name;
}

std::vector<std::filesystem::path> FindPlainFiles(const std::filesystem::path& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE handle = FindFirstFileW((folder / "*.*").c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);

    std::vector<std::filesystem::path> names;
    do {
        if (found.dwFileAttributes == FILE_ATTRIBUTE_ARCHIVE || found.dwFileAttributes == 0)
            names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    return names;
}
