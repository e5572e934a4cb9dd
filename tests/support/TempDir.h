#pragma once

#include <filesystem>
#include <map>
#include <string>

/// A new folder that goes away with all that it holds.
class TTempDir {
public:
    explicit TTempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

    /// Writes a file, and the folders that lead to it.
    std::filesystem::path Put(const std::filesystem::path& name, const std::string& bytes) const;

    const std::filesystem::path Path;
};

/// Raises when the file cannot be opened.
std::string FileBytes(const std::filesystem::path& path);

/// The content of every file below a folder, by relative path in UTF-8.
using TFiles = std::map<std::string, std::string>;
TFiles FilesBelow(const std::filesystem::path& folder);
