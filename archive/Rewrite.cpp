#include "archive/UZorvfile.h"

#include "archive/Records.h"
#include "lzw/LimpelZiv.h"
#include "platform/Error.h"
#include "platform/Paths.h"

#include <limits>
#include <map>

namespace {

constexpr std::int64_t MaxSize = std::numeric_limits<std::uint32_t>::max();

/// A new archive beside the open one. Its data is written first and its header last, so that a
/// rewrite that fails leaves nothing that could pass for an archive.
class TNewArchive {
public:
    TNewArchive(const char* prefix, std::uint32_t dataStart, int entryCount)
        : Path((ArcDir / prefix) += ArcName), OutStream(Path, fmCreate), NewDataStart(dataStart),
          TotalText('/' + std::to_string(entryCount))
    {
        for (int i = 0; i < SubCount; ++i)
            Files[SubList[i].Index] = SubList[i].Path;
        OutStream.Seek(NewDataStart);
    }

    void ReportEntry(int entry) const
    {
        Reporter->ProgressStep();
        Reporter->SetStatusText(std::to_string(entry + 1) + TotalText);
        Reporter->ProcessMessages();
    }

    /// Writes the entry's listed file, or else its old data, and brings its record up to date.
    void WriteData(int entry, TDirEntry& record)
    {
        const auto offset = static_cast<std::uint32_t>(DataSize());
        if (const auto listed = Files.find(entry); listed != Files.end()) {
            WriteFile(listed->second, record);
        } else {
            RequireRoom(record.Packed);
            CopyRawData(record, OutStream);
        }
        record.Offset = offset;
    }

    /// Writes the head, and reports success once all of the file is known to be written.
    void Finish(const TMemoryStream& head)
    {
        ArcStream->RequireUnchanged();

        // The head's place is a hole, for which the disk may have no room. Going back for the
        // header flushes the directory, and after a failed flush nothing more is written.
        const std::string& bytes = head.Bytes();
        OutStream.Seek(HeaderSize);
        OutStream.WriteBuffer(bytes.data() + HeaderSize, bytes.size() - HeaderSize);
        OutStream.Seek(0);
        OutStream.WriteBuffer(bytes.data(), HeaderSize);
        OutStream.Close();
        Reporter->ShowMessage("Done!, file " + PathText(Path) + " created!, rename and test it!");
        SubCount = 0;
    }

private:
    /// A stored entry stays stored. Any other is packed where that makes it strictly smaller.
    void WriteFile(const std::filesystem::path& path, TDirEntry& record)
    {
        TFileStream file(path, fmOpenRead);
        if (file.Size() > MaxSize)
            throw TError("File \"" + PathText(path) + "\" is too large: an entry must be smaller " +
                         "than 4 GiB");

        TMemoryStream packed;
        TStream* data = &file;
        if (!record.IsStored()) {
            LzwEncodeToStream(file, packed);
            // To the encoder a failed read is just the end of the file.
            if (file.Position() != file.Size())
                throw TReadError();
            if (packed.Size() < file.Size())
                data = &packed;
        }

        RequireRoom(data->Size());
        data->Seek(0);
        OutStream.CopyFrom(*data, data->Size());
        record.Unpacked = static_cast<std::uint32_t>(file.Size());
        record.Packed = static_cast<std::uint32_t>(data->Size());
    }

    std::int64_t DataSize() const { return OutStream.Position() - NewDataStart; }

    void RequireRoom(std::int64_t size) const
    {
        if (DataSize() + size > MaxSize)
            throw TError("The new archive is too large: its data must be smaller than 4 GiB");
    }

    const std::filesystem::path Path;
    TFileStream OutStream;
    const std::int64_t NewDataStart;
    const std::string TotalText;
    std::map<std::int32_t, std::filesystem::path> Files;
};

bool ReportNoFiles()
{
    if (SubCount < 1)
        Reporter->ShowMessage("Attention, no files to replace");
    return SubCount < 1;
}

/// Gives the whole directory, and leaves DirEntries with the open archive's own records.
std::vector<TDirEntry> TakeNewDirectory()
{
    std::vector<TDirEntry> directory = DirEntries;
    LastEntry -= SubCount;
    DirEntries.resize(LastEntry + 1);
    return directory;
}

TArcHeader HeaderFor(const std::vector<TDirEntry>& directory)
{
    if (directory.size() > MaxEntries)
        throw TError("The new archive has too many entries: it can hold 65,535");

    TArcHeader header = ArcHeader;
    header.EntryCount = header.EntryCount2 = static_cast<std::uint16_t>(directory.size());
    header.DataStart = HeaderSize;
    for (const TDirEntry& record : directory)
        header.DataStart += record.RecSize;
    return header;
}

} // namespace

void ReplaceFiles()
{
    if (ReportNoFiles())
        return;
    ArcStream->RequireUnchanged();
    TNewArchive archive("_", DataStart, LastEntry + 1);

    // The records are patched in a copy of the old head, as DirEntries has lost the names' case.
    TMemoryStream head;
    ArcStream->Seek(0);
    head.CopyFrom(*ArcStream, DataStart);
    head.Seek(0);
    ArcHeader = ReadHeader(head);

    for (int entry = 0; entry <= LastEntry; ++entry) {
        archive.ReportEntry(entry);
        const std::int64_t place = head.Position();
        TDirEntry record = ReadRecord(head);
        archive.WriteData(entry, record);
        head.Seek(place);
        WriteRecord(head, record);
    }
    archive.Finish(head);
}

TDirEntry NewEntryRecord(std::int32_t entry, const std::string& name)
{
    TDirEntry record;
    if (DirEntries.size() > 1) {
        record.Lw1 = DirEntries[1].Lw1;
        record.Lw2 = DirEntries[1].Lw2;
    }
    // Two sizes that differ mark the entry as one to pack. The append finds the real ones.
    record.Unpacked = 10;
    record.Packed = 1;
    record.ID = static_cast<std::uint16_t>(entry);
    record.NameLen = static_cast<std::uint8_t>(name.size());
    record.Name = name;
    record.RecSize = FixedRecordSize + record.NameLen;
    return record;
}

void AppendFiles()
{
    if (ReportNoFiles())
        return;
    std::vector<TDirEntry> directory = TakeNewDirectory();
    const TArcHeader header = HeaderFor(directory);
    ArcStream->RequireUnchanged();
    TNewArchive archive("NEW_", header.DataStart, header.EntryCount);

    TMemoryStream head;
    WriteHeader(head, header);
    for (int entry = 0; entry < header.EntryCount; ++entry) {
        archive.ReportEntry(entry);
        archive.WriteData(entry, directory[entry]);
        WriteRecord(head, directory[entry]);
    }
    archive.Finish(head);
}
