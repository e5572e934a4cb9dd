/*
 * Brings an archive's header and directory into the globals that the rest of the module works on.
 * OpenArchive() has to come before ReadDirectory(), which reads on from the start of the new
 * stream. CloseArchive() drops the stream alone, and the other globals keep their old values.
 */
#include "archive/UZorvfile.h"

#include "archive/Records.h"
#include "platform/Registry.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr std::array ZorvMagic{'#', 'V', 'B', 'D'};

void NormaliseName(TDirEntry& entry)
{
    entry.Name = LowerCase(std::move(entry.Name));
    std::ranges::replace(entry.Name, '/', '\\');

    // "Maps/Town.TGA" gives the FilePath "maps\" and the FileName "town.tga".
    const std::string_view name = UpToNul(entry.Name);
    const std::size_t split = name.find_last_of("\\:") + 1; // 0 where there is neither.
    entry.FilePath = name.substr(0, split);
    entry.FileName = name.substr(split);
}

} // namespace

std::filesystem::path GetGamePath()
{
    return ReadRegistryFolder(R"(\SOFTWARE\Microsoft\Microsoft Games\Brasshelm)", "EXE Path");
}

void OpenArchive(const std::filesystem::path& archivePath)
{
    ArcPath = archivePath;
    ArcName = ArcPath.filename();
    ArcDir = std::filesystem::path(ArcPath).remove_filename();
    ArcStream = std::make_unique<TFileStream>(ArcPath, fmOpenRead);
}

bool ReadDirectory()
{
    ArcHeader = ReadHeader(*ArcStream);
    if (ArcHeader.Magic != ZorvMagic) {
        Reporter->ShowMessage("WRONG Zorv FILE!!!!");
        return false;
    }

    DataStart = ArcHeader.DataStart;
    DirEntries.resize(ArcHeader.EntryCount);
    for (TDirEntry& entry : DirEntries) {
        entry = ReadRecord(*ArcStream);
        NormaliseName(entry);
    }
    // An empty archive gives -1, so a loop up to LastEntry does nothing.
    LastEntry = ArcHeader.EntryCount - 1;
    return true;
}

void CloseArchive()
{
    ArcStream.reset();
}

std::int64_t DataPosition(const TDirEntry& entry)
{
    // Widened before the sum: in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10.
    return std::int64_t{DataStart} + entry.Offset;
}
