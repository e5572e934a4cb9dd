/*
 * Opens a file with a sharing mode that serves as the lock, and reads and writes at positions
 * given with each call. The mode counts from the opening itself, so CREATE_ALWAYS fails on a file
 * in use before emptying it.
 */
#include "platform/OsFile.h"

#include "platform/Paths.h"

#include <iterator>
#include <utility>

#include <windows.h>

namespace {

HANDLE Native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Splits the position into two halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
OVERLAPPED At(std::int64_t position)
{
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(position);
    place.OffsetHigh = static_cast<DWORD>(position >> 32);
    return place;
}

std::string LastErrorText()
{
    wchar_t buffer[512];
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       GetLastError(), 0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    std::wstring text(buffer, length);
    // System messages end in a full stop and a line break. If nothing else is there, npos + 1 is 0
    // and the whole text goes.
    text.erase(text.find_last_not_of(L".\r\n ") + 1);
    return PathText(text);
}

} // namespace

TOsFile::TOsFile(const std::filesystem::path& path, TFileMode mode)
{
    const bool creating = mode == fmCreate;
    const HANDLE file =
        CreateFileW(path.c_str(), creating ? GENERIC_WRITE : GENERIC_READ,
                    mode == fmShareDenyWrite ? FILE_SHARE_READ : 0, nullptr,
                    creating ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw TOpenError(path, mode, LastErrorText());
    Handle = reinterpret_cast<std::intptr_t>(file);

    LARGE_INTEGER size{};
    if (!creating && !GetFileSizeEx(file, &size)) {
        // Taken before Close, which may replace the last error.
        const std::string reason = LastErrorText();
        Close();
        throw TOpenError(path, mode, reason);
    }
    OpenedSize = size.QuadPart;
}

std::size_t TOsFile::ReadAt(std::int64_t position, char* buffer, std::size_t count)
{
    OVERLAPPED place = At(position);
    DWORD moved = 0;
    // At the end of the file ReadFile fails with such a position, which also gives 0.
    return ReadFile(Native(Handle), buffer, static_cast<DWORD>(count), &moved, &place) ? moved : 0;
}

std::size_t TOsFile::WriteAt(std::int64_t position, const char* buffer, std::size_t count)
{
    OVERLAPPED place = At(position);
    DWORD moved = 0;
    return WriteFile(Native(Handle), buffer, static_cast<DWORD>(count), &moved, &place) ? moved : 0;
}

// The sharing mode keeps every writer out.
bool TOsFile::Changed() const
{
    return false;
}

bool TOsFile::Resize(std::int64_t size)
{
    LARGE_INTEGER end{};
    end.QuadPart = size;
    // SetEndOfFile cuts or extends at the file pointer. Moving that does not disturb ReadAt and
    // WriteAt, which bring their own positions.
    return SetFilePointerEx(Native(Handle), end, nullptr, FILE_BEGIN) &&
           SetEndOfFile(Native(Handle));
}

bool TOsFile::Close()
{
    return Handle == Closed || CloseHandle(Native(std::exchange(Handle, Closed)));
}
