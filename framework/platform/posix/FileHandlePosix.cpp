/*
 * Maps file handle operations directly onto POSIX descriptors. Create and Open throw through
 * RaiseLastOSError, while the later calls report failure in their return value, and Close reports
 * nothing. Read, Write, Seek and Truncate all work from the descriptor's one file position.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "framework/platform/FileHandle.h"
#include "framework/platform/OSError.h"

namespace platform::FileHandle {

THandle Create(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) RaiseLastOSError("cannot create \"" + path + "\"");
    return fd;
}

THandle Open(const std::string& path, unsigned mode) {
    static const int access[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // The low two bits index the access table, and 3 has no entry. Higher bits of the mode are
    // ignored.
    const unsigned accessMode = mode & 3;
    if (accessMode > 2) {
        errno = EINVAL;
        RaiseLastOSError("cannot open \"" + path + "\"");
    }
    const int fd = ::open(path.c_str(), access[accessMode] | O_CLOEXEC);
    if (fd < 0) RaiseLastOSError("cannot open \"" + path + "\"");
    struct stat info {};
    // POSIX lets a folder be opened for reading, so it is turned away here. errno is set after
    // close, which could overwrite it.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        RaiseLastOSError("cannot open \"" + path + "\"");
    }
    return fd;
}

std::int64_t Read(THandle handle, void* buffer, std::int64_t count) {
    std::int64_t total = 0;
    while (total < count) {
        const ssize_t n = ::read(static_cast<int>(handle), static_cast<char*>(buffer) + total,
                                 static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR) continue;
        // Bytes already read outweigh the error: a failure after 100 bytes returns 100, and -1
        // comes back only when nothing was read.
        if (n < 0) return total ? total : -1;
        if (n == 0) break;
        total += n;
    }
    return total;
}

std::int64_t Write(THandle handle, const void* buffer, std::int64_t count) {
    std::int64_t total = 0;
    while (total < count) {
        const ssize_t n = ::write(static_cast<int>(handle), static_cast<const char*>(buffer) + total,
                                  static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return total ? total : -1;
        total += n;
    }
    return total;
}

std::int64_t Seek(THandle handle, std::int64_t offset, int origin) {
    // The origin is used as an index unchecked, so it must be 0, 1 or 2.
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    return ::lseek(static_cast<int>(handle), offset, whence[origin]);
}

bool Truncate(THandle handle) {
    // The file is cut, or extended with zeros, at the current position, so callers seek first.
    const off_t position = ::lseek(static_cast<int>(handle), 0, SEEK_CUR);
    return position >= 0 && ::ftruncate(static_cast<int>(handle), position) == 0;
}

void Close(THandle handle) { ::close(static_cast<int>(handle)); }

}  // namespace platform::FileHandle
