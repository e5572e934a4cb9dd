/*
 * Loads and stores 16-bit and 32-bit numbers lowest byte first, on any host and at any alignment.
 */
#pragma once

#include <cstdint>

constexpr std::uint16_t Load16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

constexpr std::uint32_t Load32(const std::uint8_t* bytes)
{
    /* Widened before the shift, or a high top bit would overflow an int. */
    return Load16(bytes) | std::uint32_t{Load16(bytes + 2)} << 16;
}

constexpr void Store16(std::uint8_t* bytes, std::uint16_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void Store32(std::uint8_t* bytes, std::uint32_t value)
{
    Store16(bytes, static_cast<std::uint16_t>(value));
    Store16(bytes + 2, static_cast<std::uint16_t>(value >> 16));
}
