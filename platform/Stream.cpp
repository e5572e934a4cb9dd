/*
 * Builds exact transfers on top of the plain Read() and Write() of a stream, and implements a
 * stream over a string in memory. The exact ones turn a short count into an exception. Both kinds
 * start at Cursor and move it, so a transfer that fails halfway may already have moved the
 * position.
 */
#include "platform/Stream.h"

#include "platform/Error.h"

#include <algorithm>
#include <array>

void TStream::ReadBuffer(void* buffer, std::size_t count)
{
    if (Read(buffer, count) != count)
        throw TReadError();
}

void TStream::WriteBuffer(const void* buffer, std::size_t count)
{
    if (Write(buffer, count) != count)
        throw TWriteError();
}

void TStream::CopyFrom(TStream& source, std::int64_t count)
{
    // Copying goes block by block, so memory use stays the same for any count. 100000 bytes go as
    // 61440 and then 38560. If the source ends early, the blocks before the short one are already
    // written.
    std::array<char, 61440> block;
    while (count > 0) {
        const auto length = static_cast<std::size_t>(std::min<std::int64_t>(count, block.size()));
        source.ReadBuffer(block.data(), length);
        WriteBuffer(block.data(), length);
        count -= length;
    }
}

std::string TStream::ReadUpTo(std::size_t count)
{
    std::string bytes(count, '\0');
    // The string is first made as long as the request and then cut to what was read, so count
    // should be bounded by the caller.
    bytes.resize(Read(bytes.data(), count));
    return bytes;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count)
{
    // The position may lie beyond the end, where copy() would throw.
    if (Cursor >= Size())
        return 0;
    count = Memory.copy(static_cast<char*>(buffer), count, static_cast<std::size_t>(Cursor));
    Cursor += count;
    return count;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count)
{
    // Writing nothing must not enlarge the stream, even when the position is beyond its end.
    if (count == 0)
        return 0;
    const std::int64_t end = Cursor + static_cast<std::int64_t>(count);
    // When the position was beyond the end, resizing fills the gap with zero bytes. This comes
    // before the copy and the move of Cursor, so a failure changes neither.
    if (end > Size())
        SetSize(end);
    std::copy_n(static_cast<const char*>(buffer), count, Memory.data() + Cursor);
    Cursor = end;
    return count;
}

void TMemoryStream::SetSize(std::int64_t size)
{
    try {
        // The limit takes the same way out as a real allocation failure, so callers see one kind
        // of error. The old content is kept.
        if (size > Limit || std::cmp_greater(size, Memory.max_size()))
            throw std::bad_alloc();
        Memory.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw TError("Out of memory while expanding memory stream");
    }
}

std::string TMemoryStream::TakeBytes()
{
    // The position goes back to 0 together with the bytes, so the stream can be used again.
    Cursor = 0;
    return std::exchange(Memory, {});
}
