/*
 * Builds the bytes of an archive from a list of entries. StoredEntry and PackedEntry prepare the
 * data, and Bytes lays out a 20-byte header, the directory, the gap and the data area, in that
 * order. Optional fields replace the computed values without changing the layout.
 */
#include "tests/support/ArchiveBuilder.h"

#include "lzw/LimpelZiv.h"

TTestEntry StoredEntry(std::string name, std::string content)
{
    // Taken before the return statement, which moves the content away.
    const auto size = static_cast<std::uint32_t>(content.size());
    return {std::move(name), std::move(content), size};
}

TTestEntry PackedEntry(std::string name, const std::string& content)
{
    TTestEntry entry{std::move(name), Pack(content), static_cast<std::uint32_t>(content.size())};
    if (entry.Data.size() == content.size())
        entry.Data += '\0'; // Equal sizes would mark it as stored.
    return entry;
}

std::string TTestArchive::Bytes() const
{
    std::string directory;
    std::string data;
    // Advances even for an entry with a given ID, because value_or evaluates its argument
    // regardless.
    std::uint16_t number = 0;
    for (const TTestEntry& entry : Entries) {
        // Offsets count from the start of the data area: entries of 5 and 7 bytes get 0 and 5.
        directory += LittleEndian(entry.Lw1, 4) + LittleEndian(entry.Lw2, 4) +
                     LittleEndian(entry.Unpacked, 4) +
                     LittleEndian(entry.Packed.value_or(entry.Data.size()), 4) +
                     LittleEndian(entry.Offset.value_or(data.size()), 4) +
                     LittleEndian(entry.ID.value_or(number++), 2) +
                     LittleEndian(entry.Name.size(), 1) + entry.Name;
        data += entry.Data;
    }
    // The signature's 12 bytes, the 4-byte data start and two 2-byte counts make the 20.
    return "#VBDoneWtwoW" + LittleEndian(20 + directory.size() + Gap.size(), 4) +
           LittleEndian(Entries.size(), 2) + LittleEndian(EntryCount2.value_or(Entries.size()), 2) +
           directory + Gap + data;
}

std::string Pack(const std::string& content)
{
    TMemoryStream source(content);
    TMemoryStream packed;
    LzwEncodeToStream(source, packed);
    return packed.TakeBytes();
}

std::string LittleEndian(std::uint64_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}
