#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// The path in UTF-8, for messages.
std::string PathText(const std::filesystem::path& path);

/// The one gate from archive to disk. Turns a folder or file name that came out of an archive into
/// a single path component that cannot lead out of the folder it is put behind: whatever the host
/// would read as more than a name becomes "_". An empty name and "." stay, and mean that folder.
std::filesystem::path DiskName(std::string_view archiveName);

/// The host's half of DiskName().
std::string DefuseForHost(std::string name);

/// Makes one folder level. A folder that is already there is no failure.
std::error_code CreateDir(const std::filesystem::path& path);

/// The names of the ordinary files that lie directly in a folder: none that is hidden, read-only
/// or special in any other way.
std::vector<std::filesystem::path> FindPlainFiles(const std::filesystem::path& folder);
