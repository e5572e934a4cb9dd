#pragma once

#include "platform/OsFile.h"
#include "platform/Stream.h"

#include <filesystem>
#include <memory>
#include <string_view>

/// A buffered file that is either read or written, as its mode says. Reading raises rather than
/// give bytes that were written after the file was opened.
class TFileStream : public TStream {
public:
    /// Raises TOpenError.
    TFileStream(const std::filesystem::path& path, TFileMode mode);

    /// Writes out what it can and reports nothing: a writer calls Close() before claiming success.
    ~TFileStream() override;

    std::string ClassName() const override { return "TFileStream"; }
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Size() const override { return Length; }
    void SetSize(std::int64_t size) override;

    /// Raises if the file being read has changed since it was opened. Reading asks this only when
    /// it goes beyond the buffer.
    void RequireUnchanged() const;

    /// Raises TWriteError unless every byte that was written has reached the file.
    void Close();

private:
    static constexpr std::size_t BufferSize = 64 * 1024;

    std::int64_t BufferEnd() const { return BufferStart + static_cast<std::int64_t>(Buffered); }
    bool Fill();
    bool Flush();

    const std::filesystem::path Path;
    TOsFile File;
    const bool Writing;
    bool WriteFailed = false;
    std::int64_t Length;

    // A window on the file: bytes read ahead, or bytes not yet written.
    const std::unique_ptr<char[]> Buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
    std::int64_t BufferStart = 0;
    std::size_t Buffered = 0;
};

/// Creates or overwrites a file with these bytes.
void SaveBytes(const std::filesystem::path& path, std::string_view bytes);
