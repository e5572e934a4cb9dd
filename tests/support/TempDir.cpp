/*
 * Gives tests a folder of their own and plain helpers to write files, read them and list a tree.
 * The folder is made when a TTempDir is constructed and removed with its content by the
 * destructor; failures to write or read raise an exception.
 */
#include "tests/support/TempDir.h"

#include "platform/Paths.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path MakeFolderIn(const fs::path& parent)
{
    for (std::random_device random;;) {
        const fs::path path = parent / ("rendlow-" + std::to_string(random()));
        // False means the name is already taken, so another is drawn; real errors throw and end
        // the loop.
        if (fs::create_directory(path))
            return path;
    }
}

} // namespace

TTempDir::TTempDir(const fs::path& parent) : Path(MakeFolderIn(parent)) {}

TTempDir::~TTempDir()
{
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(Path, ignored);
}

fs::path TTempDir::Put(const fs::path& name, const std::string& bytes) const
{
    const fs::path path = (Path / name).make_preferred();
    fs::create_directories(path.parent_path());
    // Flushing inside the test brings out write errors that the stream's destructor would swallow.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + PathText(path));
    return path;
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + PathText(path));
    std::ostringstream bytes;
    // An empty file sets the fail bit on the string stream, yet the result is still "".
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

TFiles FilesBelow(const fs::path& folder)
{
    TFiles files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Keys use forward slashes on every platform. Folders get no entry, so an empty one goes
        // unnoticed.
        const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
        if (entry.is_regular_file())
            files[{name.begin(), name.end()}] = FileBytes(entry.path());
    }
    return files;
}
