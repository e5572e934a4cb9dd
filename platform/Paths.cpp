/*
 * Turns paths into message text and archive names into disk names, and makes folders.
 */
#include "platform/Paths.h"

#include "platform/Text.h"

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path DiskName(std::string_view archiveName)
{
    // Caught here because the POSIX DefuseForHost leaves dots alone, and this would name the
    // parent.
    if (archiveName == "..")
        return "__";
    if (archiveName == ".")
        return ".";
    return FromCodePage(DefuseForHost(std::string(archiveName)));
}

std::error_code CreateDir(const std::filesystem::path& path)
{
    std::error_code failure;
    std::filesystem::create_directory(path, failure);
    return failure;
}
