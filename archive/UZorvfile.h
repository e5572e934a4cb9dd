#pragma once

// Zorv archives. One is open at a time, and it is only ever read: changes go into a new archive
// beside it.
//
// The file, with all numbers little-endian:
//
//     header      20 bytes: the fields of TArcHeader, in order
//     directory   EntryCount records back to back: the first seven fields of TDirEntry, in
//                 order (23 bytes), then NameLen bytes of name
//     gap         any bytes up to DataStart
//     data area   for each entry, Packed bytes at DataStart + Offset
//
// An entry whose Packed equals its Unpacked is stored as it is. Any other holds an LZW stream
// (lzw/LimpelZiv.h). In archives that we read, the entries' data may lie in any order, overlap or
// leave holes; in those that we write it lies back to back in entry order.
//
// Nothing but the magic is checked on opening. Damage shows when the damaged entry is used. Once
// another program has written to the open archive, extractions and rewrites raise an error.

#include "platform/FileStream.h"
#include "platform/Stream.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr int MaxEntries = 65535;
constexpr int MaxNameLength = 255;

struct TArcHeader {
    std::array<char, 4> Magic{}; ///< "#VBD"
    std::uint32_t HdrWord1 = 0;  ///< Opaque, as is the next.
    std::uint32_t HdrWord2 = 0;
    std::uint32_t DataStart = 0;
    std::uint16_t EntryCount = 0;
    std::uint16_t EntryCount2 = 0; ///< Never read.
};

struct TDirEntry {
    std::uint32_t Lw1 = 0; ///< Opaque, as are Lw2 and ID.
    std::uint32_t Lw2 = 0;
    std::uint32_t Unpacked = 0;
    std::uint32_t Packed = 0;
    std::uint32_t Offset = 0;
    std::uint16_t ID = 0;
    std::uint8_t NameLen = 0;

    /// NameLen bytes of Windows-1252. Reading the directory lowers A to Z and turns "/" into "\".
    std::string Name;
    /// The name up to its first NUL, split behind its last "\" or ":".
    std::string FileName;
    std::string FilePath;
    /// The length of the record on disk.
    std::int32_t RecSize = 0;

    bool IsStored() const { return Packed == Unpacked; }
};

/// A file that is to become the content of an entry of a new archive.
struct TSubRec {
    std::int32_t Index = 0;
    std::filesystem::path Path;
};

/// How this module reaches the user. Texts are UTF-8.
class TReporter {
public:
    virtual void ProgressStep() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void ProcessMessages() = 0;
    virtual void ShowMessage(const std::string& text) = 0;

protected:
    ~TReporter() = default;
};

/// To be set before ReadDirectory() or a rewrite.
inline TReporter* Reporter = nullptr;

// The open archive. While ArcStream is empty, the rest means nothing.
inline std::unique_ptr<TFileStream> ArcStream;
inline std::filesystem::path ArcPath;
inline std::filesystem::path ArcDir; ///< Ends in a separator.
inline std::filesystem::path ArcName;
inline TArcHeader ArcHeader;
inline std::uint32_t DataStart = 0;
inline std::vector<TDirEntry> DirEntries; ///< Indexed by entry number.
inline std::int32_t LastEntry = 0;

/// The file that ExtractToFile() last wrote, or tried to.
inline std::filesystem::path OutFileName;

/// The first SubCount records are the work of the next rewrite.
inline std::vector<TSubRec> SubList;
inline std::int32_t SubCount = 0;

/// The game's install folder, or an empty path.
std::filesystem::path GetGamePath();

/// Opens the file without sharing. No other archive may be open.
void OpenArchive(const std::filesystem::path& archivePath);

/// Reads the header and the directory. On a wrong magic it tells the user and gives false.
bool ReadDirectory();

void CloseArchive();

/// Where the entry's data starts in ArcStream.
std::int64_t DataPosition(const TDirEntry& entry);

/// The name that ties a file on disk to its entry: "12_town.tga".
std::string NumberedName(std::int32_t entry);

/// The entry that such a name, in lower case, stands for, or -1. The number may have leading
/// blanks and a sign, and may be hexadecimal after "$", "x" or "0x".
std::int32_t EntryIndexFromName(std::string_view name);

/// Writes the entry's content to a file; with an empty `outName`, to its numbered name beside the
/// archive. An entry that breaks off raises TReadError and leaves what there was of it. So does a
/// packed one that has neither an end code nor its Unpacked size.
///
/// A changed archive shows only once the file has been emptied, so ask RequireUnchanged() of
/// ArcStream first. Once for a batch is enough; once for each entry slows an extraction by 3%.
void ExtractToFile(std::int32_t entry, const std::filesystem::path& outName);

/// A stored entry replaces what the stream held. A packed one is unpacked to the stream's
/// position, as far as it can be.
void ExtractToStream(std::int32_t entry, TMemoryStream& stream);

/// Writes "_" + ArcName: the open archive, with the files of SubList in place of their entries.
/// Header, names and gap keep their bytes. Of two files for one entry the last is used.
void ReplaceFiles();

/// The record that a file to be appended needs in DirEntries. `name` is its whole name in the
/// archive, of at most MaxNameLength bytes.
TDirEntry NewEntryRecord(std::int32_t entry, const std::string& name);

/// Writes "NEW_" + ArcName: the open archive, and the files of SubList as the last SubCount records
/// of DirEntries. Those records are taken out of DirEntries again, whatever happens. Names go out
/// as they are in memory, and no gap is left.
void AppendFiles();
