/*
 * Wraps Windows file handles in plain functions over an opaque handle type. Create and Open raise
 * an exception on failure, while the calls that work on an open handle report it through their
 * result. The caller owns the handle and must pass it to Close.
 */
#include <windows.h>

#include <algorithm>

#include "framework/platform/FileHandle.h"
#include "framework/platform/OSError.h"
#include "framework/platform/win32/WidePath.h"

namespace platform::FileHandle {

namespace {

HANDLE AsHandle(THandle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// An existing file is emptied, and nobody else can open the file until the handle is closed.
THandle Create(const std::string& path) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) RaiseLastOSError("cannot create \"" + path + "\"");
    return reinterpret_cast<THandle>(file);
}

THandle Open(const std::string& path, unsigned mode) {
    static const DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    static const DWORD share[] = {0, 0, FILE_SHARE_READ, FILE_SHARE_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE};
    // The low two bits choose the access and the next four-bit group the sharing. Mode 0x42 gives
    // access 2, read and write, and share 4, others may do both.
    const unsigned accessMode = mode & 3;
    const unsigned shareMode = (mode & 0xF0) >> 4;
    if (accessMode > 2 || shareMode > 4) {
        // Sets the error by hand, since no Windows call has failed yet and the exception takes its
        // code from there.
        SetLastError(ERROR_INVALID_PARAMETER);
        RaiseLastOSError("cannot open \"" + path + "\"");
    }
    HANDLE file = CreateFileW(WidePath(path).c_str(), access[accessMode], share[shareMode], nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) RaiseLastOSError("cannot open \"" + path + "\"");
    return reinterpret_cast<THandle>(file);
}

std::int64_t Read(THandle handle, void* buffer, std::int64_t count) {
    std::int64_t total = 0;
    while (total < count) {
        // ReadFile takes a 32-bit count, so large requests go in pieces of at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - total, 0x40000000));
        DWORD read = 0;
        // An error after some bytes have arrived returns those bytes; -1 means that nothing was
        // read.
        if (!ReadFile(AsHandle(handle), static_cast<char*>(buffer) + total, chunk, &read, nullptr))
            return total ? total : -1;
        if (read == 0) break;
        total += read;
    }
    return total;
}

std::int64_t Write(THandle handle, const void* buffer, std::int64_t count) {
    std::int64_t total = 0;
    while (total < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - total, 0x40000000));
        DWORD written = 0;
        // Zero bytes written counts as failure, because the loop would otherwise never end.
        if (!WriteFile(AsHandle(handle), static_cast<const char*>(buffer) + total, chunk, &written, nullptr) ||
            written == 0)
            return total ? total : -1;
        total += written;
    }
    return total;
}

// The origin indexes the table and must be 0 (start), 1 (current position) or 2 (end).
std::int64_t Seek(THandle handle, std::int64_t offset, int origin) {
    static const DWORD method[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!SetFilePointerEx(AsHandle(handle), distance, &position, method[origin])) return -1;
    return position.QuadPart;
}

// Cuts or extends the file at the current position, so seek there first.
bool Truncate(THandle handle) { return SetEndOfFile(AsHandle(handle)) != 0; }

void Close(THandle handle) { CloseHandle(AsHandle(handle)); }

}  // namespace platform::FileHandle
