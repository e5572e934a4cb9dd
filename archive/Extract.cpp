/*
 * Extracts entries of the open archive into a file or a memory stream, and translates between
 * entry numbers and names such as "12_a.tga". Stored entries are copied as they are, packed ones
 * go through the LZW decoder. Entry numbers index DirEntries directly, so callers must keep them
 * within 0 to LastEntry.
 */
#include "archive/UZorvfile.h"

#include "archive/Records.h"
#include "lzw/LimpelZiv.h"
#include "platform/Error.h"
#include "platform/Paths.h"

#include <charconv>
#include <optional>

namespace {

// Removes at most one prefix, the first that matches.
bool SkipPrefix(std::string_view& text, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> ParseNumber(std::string_view text)
{
    while (SkipPrefix(text, {" "})) {
    }
    // Has to be read before the sign is skipped.
    const bool negative = text.starts_with('-');
    SkipPrefix(text, {"+", "-"});
    // "$1F" and "0x1F" both give 31, while "010" is decimal 10.
    const int base = SkipPrefix(text, {"$", "x", "X", "0x", "0X"}) ? 16 : 10;

    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, digits, base);
    // Rejects an empty text, trailing characters as in "12a", and values above 32 bits.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return negative ? -std::int64_t{digits} : std::int64_t{digits};
}

} // namespace

std::string NumberedName(std::int32_t entry)
{
    return std::to_string(entry) + '_' + DirEntries[entry].FileName;
}

std::int32_t EntryIndexFromName(std::string_view name)
{
    // The first underscore ends the number, so "12_a_b.tga" splits into 12 and "a_b.tga".
    const std::size_t split = name.find('_');
    if (split == name.npos)
        return -1;
    const auto number = ParseNumber(name.substr(0, split));
    if (!number || *number < 0 || *number > LastEntry)
        return -1;
    const auto entry = static_cast<std::int32_t>(*number);
    return name.substr(split + 1) == DirEntries[entry].FileName ? entry : -1;
}

void ExtractToFile(std::int32_t entry, const std::filesystem::path& outName)
{
    // Kept in a global, from which ExtractEntry takes the path for its message.
    OutFileName = outName.empty() ? ArcDir / DiskName(NumberedName(entry)) : outName;
    const TDirEntry& record = DirEntries[entry];

    TFileStream file(OutFileName, fmCreate);
    if (record.IsStored()) {
        CopyRawData(record, file);
    } else {
        const bool reachedEnd = LzwDecodeToFile(*ArcStream, file, DataPosition(record));
        if (!reachedEnd && file.Size() != record.Unpacked)
            throw TReadError();
    }
    file.Close();
}

void ExtractToStream(std::int32_t entry, TMemoryStream& stream)
{
    // ExtractToFile leaves this check to its callers, so that ExtractTree makes it once for a
    // whole tree.
    ArcStream->RequireUnchanged();
    const TDirEntry& record = DirEntries[entry];
    if (record.IsStored()) {
        stream.Clear();
        CopyRawData(record, stream);
    } else {
        LzwDecodeToStream(*ArcStream, stream, DataPosition(record));
    }
}
