#pragma once

// Makes archives byte by byte, with none of the code in archive/, so that each checks the other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TTestEntry {
    std::string Name;
    std::string Data; ///< As it lies in the data area.
    std::uint32_t Unpacked = 0;
    std::uint32_t Lw1 = 0;
    std::uint32_t Lw2 = 0;
    std::optional<std::uint16_t> ID{}; ///< The entry number, unless given.

    /// Set these to make the directory say something else than the truth.
    std::optional<std::uint32_t> Packed{};
    std::optional<std::uint32_t> Offset{};
};

TTestEntry StoredEntry(std::string name, std::string content);
TTestEntry PackedEntry(std::string name, const std::string& content);

struct TTestArchive {
    std::vector<TTestEntry> Entries;
    std::string Gap{};
    std::optional<std::uint16_t> EntryCount2{};

    std::string Bytes() const;
};

std::string Pack(const std::string& content);

/// The low `size` bytes of the value, least significant first.
std::string LittleEndian(std::uint64_t value, int size);
