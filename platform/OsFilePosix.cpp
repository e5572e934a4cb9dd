/*
 * Reads and writes through a descriptor at positions given with each call, so no file offset is
 * shared between them. The constructor opens, locks, and only then empties the file or notes its
 * size and write time, which Changed compares later.
 */
#include "platform/OsFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename TCall>
auto Uninterrupted(TCall call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

bool Lock(int file, TFileMode mode)
{
    // LOCK_NB makes a conflict fail at once with EWOULDBLOCK instead of waiting.
    if (flock(file, (mode == fmShareDenyWrite ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    // NFS gives a reader no exclusive lock. A shared one still keeps every writer out.
    return errno == EBADF && mode == fmOpenRead && flock(file, LOCK_SH | LOCK_NB) == 0;
}

std::pair<std::int64_t, std::int64_t> WriteTime(const struct stat& status)
{
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

} // namespace

TOsFile::TOsFile(const std::filesystem::path& path, TFileMode mode)
{
    const auto fail = [&](std::string reason) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here. The
        // reason was made before, while errno still held.
        Close();
        throw TOpenError(path, mode, reason);
    };

    // Without O_NONBLOCK, opening a named pipe would wait for its other end.
    const int flags = (mode == fmCreate ? O_WRONLY | O_CREAT : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int file = Uninterrupted([&] { return open(path.c_str(), flags, 0666); });
    if (file < 0)
        fail(std::strerror(errno));
    Handle = file;

    // Lock before truncating: the path may name the archive that is open.
    if (!Lock(file, mode))
        fail(errno == EWOULDBLOCK ? "The file is in use" : std::strerror(errno));

    struct stat status;
    if (fstat(file, &status) != 0)
        fail(std::strerror(errno));

    if (mode == fmCreate) {
        // A target without a size, such as /dev/null, would refuse to be truncated.
        if (status.st_size > 0 && !Resize(0))
            fail(std::strerror(errno));
    } else {
        if (!S_ISREG(status.st_mode))
            fail("Not a regular file");
        OpenedSize = status.st_size;
        OpenedTime = WriteTime(status);
    }
}

std::size_t TOsFile::ReadAt(std::int64_t position, char* buffer, std::size_t count)
{
    const ssize_t moved =
        Uninterrupted([&] { return pread(static_cast<int>(Handle), buffer, count, position); });
    return moved < 0 ? 0 : moved;
}

std::size_t TOsFile::WriteAt(std::int64_t position, const char* buffer, std::size_t count)
{
    const ssize_t moved =
        Uninterrupted([&] { return pwrite(static_cast<int>(Handle), buffer, count, position); });
    return moved < 0 ? 0 : moved;
}

bool TOsFile::Changed() const
{
    struct stat status;
    // A failed fstat counts as a change.
    return fstat(static_cast<int>(Handle), &status) != 0 || status.st_size != OpenedSize ||
           WriteTime(status) != OpenedTime;
}

bool TOsFile::Resize(std::int64_t size)
{
    return Uninterrupted([&] { return ftruncate(static_cast<int>(Handle), size); }) == 0;
}

bool TOsFile::Close()
{
    // The handle is marked closed first, so a second call does nothing and succeeds. A close that
    // a signal broke off is not repeated: on Linux the descriptor is already free, and its number
    // may belong to another file.
    return Handle == Closed || close(static_cast<int>(std::exchange(Handle, Closed))) == 0;
}
