/*
 * Keeps one window of 64 KB on the file, which holds bytes read ahead or bytes not yet written, as
 * the mode decides. Reading copies out of the window and has Fill load it anew at the cursor.
 * Writing appends to it and has Flush empty it once it is full or the cursor has moved elsewhere.
 */
#include "platform/FileStream.h"

#include "platform/Paths.h"

#include <algorithm>

namespace {

std::string FullPathText(const std::filesystem::path& path)
{
    std::error_code failure;
    const auto full = std::filesystem::absolute(path, failure);
    return PathText(failure ? path : full);
}

} // namespace

TOpenError::TOpenError(const std::filesystem::path& path, TFileMode mode, const std::string& reason)
    : TError((mode == fmCreate ? "Cannot create file \"" : "Cannot open file \"") +
             FullPathText(path) + "\". " + reason)
{
}

TFileStream::TFileStream(const std::filesystem::path& path, TFileMode mode)
    : Path(path), File(path, mode), Writing(mode == fmCreate), Length(File.SizeAtOpen())
{
}

TFileStream::~TFileStream()
{
    Flush();
}

std::size_t TFileStream::Read(void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (!Writing && done < count) {
        // The cursor may have moved since the last read, so the window serves only if it covers
        // the cursor. When Fill gets nothing, the count comes out short.
        if ((Cursor < BufferStart || Cursor >= BufferEnd()) && !Fill())
            break;
        const auto skipped = static_cast<std::size_t>(Cursor - BufferStart);
        const std::size_t length = std::min(count - done, Buffered - skipped);
        std::copy_n(&Buffer[skipped], length, static_cast<char*>(buffer) + done);
        done += length;
        Cursor += length;
    }
    return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (Writing && !WriteFailed && done < count) {
        // New bytes must join the end of the window. Flush starts it again at the cursor, so after
        // a jump the two meet.
        if ((Cursor != BufferEnd() || Buffered == BufferSize) && !Flush())
            break;
        const std::size_t length = std::min(count - done, BufferSize - Buffered);
        std::copy_n(static_cast<const char*>(buffer) + done, length, &Buffer[Buffered]);
        Buffered += length;
        done += length;
        Cursor += length;
        Length = std::max(Length, Cursor);
    }
    return done;
}

void TFileStream::SetSize(std::int64_t size)
{
    // Written later, the waiting bytes could lengthen the file again.
    if (!Flush() || !File.Resize(size))
        throw TWriteError();
    Length = size;
}

void TFileStream::RequireUnchanged() const
{
    if (File.Changed())
        throw TError("File \"" + FullPathText(Path) +
                     "\" has changed since it was opened. Open it again");
}

void TFileStream::Close()
{
    // Kept for later, so that the file is closed even if this fails.
    const bool flushed = Flush();
    if (!File.Close() || !flushed)
        throw TWriteError();
}

bool TFileStream::Fill()
{
    BufferStart = Cursor;
    // If the check below raises, no stale bytes stay behind for a later Read.
    Buffered = 0;
    const std::size_t delivered = File.ReadAt(Cursor, Buffer.get(), BufferSize);
    RequireUnchanged(); // Only afterwards does it vouch for these bytes.
    Buffered = delivered;
    return Buffered > 0;
}

// A failure sticks, so that nothing is ever written behind a hole.
bool TFileStream::Flush()
{
    for (std::size_t done = 0; Writing && !WriteFailed && done < Buffered;) {
        // A write may move only a part; the loop goes on behind it.
        const std::size_t moved = File.WriteAt(BufferStart + done, &Buffer[done], Buffered - done);
        WriteFailed = moved == 0;
        done += moved;
    }
    BufferStart = Cursor;
    Buffered = 0;
    return !WriteFailed;
}

void SaveBytes(const std::filesystem::path& path, std::string_view bytes)
{
    TFileStream file(path, fmCreate);
    file.WriteBuffer(bytes.data(), bytes.size());
    file.Close();
}
