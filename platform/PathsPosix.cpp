/*
 * Replaces the two characters that a POSIX file name cannot hold, and lists the plain files of a
 * folder in an order that does not depend on the file system.
 */
#include "platform/Paths.h"

#include "platform/Text.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Goes by the mode bits, not by access(): to root no file would be read-only.
bool IsPlainFile(const fs::directory_entry& entry)
{
    constexpr auto writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code failure;
    // Links are not followed, so even a link to a regular file is left out, as is an entry whose
    // status cannot be read.
    const fs::file_status status = entry.symlink_status(failure);
    return fs::is_regular_file(status) && (status.permissions() & writable) != fs::perms::none &&
           !entry.path().filename().native().starts_with('.');
}

} // namespace

std::string DefuseForHost(std::string name)
{
    std::ranges::replace(name, '/', '_');
    std::ranges::replace(name, '\0', '_');
    return name;
}

std::vector<fs::path> FindPlainFiles(const fs::path& folder)
{
    std::vector<fs::path> names;
    std::error_code unreadable;
    // A folder that cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (IsPlainFile(entry))
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names, [](const fs::path& a, const fs::path& b) {
        const int order = CompareText(a.native(), b.native());
        // Names that CompareText holds equal still need a fixed order.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
