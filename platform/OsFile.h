#pragma once

#include "platform/Error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

/// How a file is opened, and what others may do with it meanwhile. This is all that keeps the
/// program from writing over the open archive, so it holds on every host and under every name of
/// the file. On POSIX it binds this program and those that also ask for a lock.
enum TFileMode {
    fmOpenRead,       ///< Read; nobody else may open the file.
    fmShareDenyWrite, ///< Read; others may read it too.
    fmCreate,         ///< Write a new or emptied file; nobody else may open it.
};

/// The operating system's open file, unbuffered. Everything else uses TFileStream.
class TOsFile {
public:
    TOsFile(const std::filesystem::path& path, TFileMode mode);
    TOsFile(const TOsFile&) = delete;
    TOsFile& operator=(const TOsFile&) = delete;
    ~TOsFile() { Close(); }

    /// Both give the number of bytes moved: 0 on a failure, and maybe fewer than `count`.
    std::size_t ReadAt(std::int64_t position, char* buffer, std::size_t count);
    std::size_t WriteAt(std::int64_t position, const char* buffer, std::size_t count);

    std::int64_t SizeAtOpen() const { return OpenedSize; }

    /// Whether a file that is being read has been written to since it was opened. A new name, or
    /// the loss of its name, is no change.
    bool Changed() const;

    bool Resize(std::int64_t size);
    bool Close();

private:
    static constexpr std::intptr_t Closed = -1;

    std::intptr_t Handle = Closed;
    std::int64_t OpenedSize = 0;
    /// Of the last write, in seconds and nanoseconds. Only POSIX needs it.
    std::pair<std::int64_t, std::int64_t> OpenedTime;
};

class TOpenError : public TError {
public:
    TOpenError(const std::filesystem::path& path, TFileMode mode, const std::string& reason);
};
