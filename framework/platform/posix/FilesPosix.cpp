/*
 * Reads whole files, replaces files by way of a temporary one, and walks folder trees in a fixed
 * order. Failures of the main operations are thrown as EOSError built from errno, so nothing that
 * could change errno may come between a failed call and RaiseLastOSError. WriteFileSafely hands
 * its caller a writer on the temporary file and renames that file over the target only once
 * everything is written.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "framework/platform/Files.h"
#include "framework/platform/OSError.h"
#include "framework/platform/ReadToEnd.h"

namespace platform {

void RaiseLastOSError(const std::string& what) {
    // Saved first, because building the message could change errno.
    const int code = errno;
    throw EOSError(what + ": " + std::strerror(code), code, std::strerror(code));
}

namespace {

// Owns the descriptor and closes it once: Close sets it to -1, so the destructor does nothing
// after an explicit Close. Copying is barred because two owners would close the same number.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : FFd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return FFd; }
    int Close() {
        const int result = FFd >= 0 ? ::close(FFd) : 0;
        FFd = -1;
        return result;
    }

private:
    int FFd;
};

class PosixFileWriter : public FileWriter {
public:
    PosixFileWriter(int fd, const std::string& path) : FFd(fd), FPath(path) {}
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(FFd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) RaiseLastOSError("cannot write \"" + FPath + "\"");
            // write may take only part of the bytes, so the loop goes on with the rest.
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

private:
    int FFd;
    // Both the path and the descriptor are borrowed and must outlive the writer.
    const std::string& FPath;
};

std::string TemporaryPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // The process id and the counter keep concurrent writers apart, and staying in the target's
    // folder keeps the later rename within one file system.
    return path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

struct DirectoryEntry {
    std::string Name;
    bool IsFolder;
    std::uint64_t Size;
};

bool ListFolder(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    // Each entry is looked at from the open folder: no walk of the whole path again per entry.
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info;
        // Links are not followed, so a link to a folder is not listed as a folder and the walk
        // cannot circle through it. An entry that can no longer be looked at is skipped.
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back({name, S_ISDIR(info.st_mode), S_ISREG(info.st_mode) ? std::uint64_t(info.st_size) : 0});
    }
    ::closedir(dir);
    // readdir has no set order; sorting by bytes makes the walk repeatable.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return true;
}

// Visits a folder before its contents. False means only that the visitor asked to stop, and it
// passes up through every level; a subfolder that cannot be opened is passed over and the walk
// goes on.
bool WalkBelow(const std::string& folder, const std::function<bool(const FolderEntry&)>& visit) {
    std::vector<DirectoryEntry> entries;
    if (!ListFolder(folder, entries)) return true;
    for (const DirectoryEntry& entry : entries) {
        const FolderEntry visited{folder + "/" + entry.Name, entry.Name, entry.IsFolder, entry.Size};
        if (!visit(visited)) return false;
        if (entry.IsFolder && !WalkBelow(visited.Path, visit)) return false;
    }
    return true;
}

}  // namespace

char PathSeparator() { return '/'; }

std::string ReadWholeFile(const std::string& path, std::size_t (*room)(std::size_t size)) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) RaiseLastOSError("cannot open \"" + path + "\"");
    struct stat info;
    // The size is only an expectation, since some files, such as those under /proc, report 0 yet
    // have content.
    const size_t expected = ::fstat(fd.Get(), &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    bool failed = false;
    std::string bytes = ReadToEnd(expected, room ? room(expected) : 0, [&fd](char* into, std::size_t most) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::read(fd.Get(), into, most);
            if (n >= 0 || errno != EINTR) return n;
        }
    }, &failed);
    if (failed) RaiseLastOSError("cannot read \"" + path + "\"");
    return bytes;
}

void WriteFileSafely(const std::string& path, const std::function<void(FileWriter&)>& produce) {
    struct stat old;
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    const std::string temporary = TemporaryPathBeside(path);
    // O_EXCL makes the open fail if the name is already taken, so no existing file is overwritten.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) RaiseLastOSError("cannot create \"" + temporary + "\"");
    try {
        PosixFileWriter writer(fd.Get(), temporary);
        produce(writer);
        // The rename puts a new file in the old one's place, so the old permission bits are
        // carried over first.
        if (replacing) ::fchmod(fd.Get(), old.st_mode & 07777);
        // The data must reach the disk before the rename, or a crash could leave the target's name
        // on an incomplete file.
        if (::fsync(fd.Get()) != 0) RaiseLastOSError("cannot write \"" + temporary + "\"");
        // Closed explicitly because close can still report a write error, which the destructor
        // would drop.
        if (fd.Close() != 0) RaiseLastOSError("cannot write \"" + temporary + "\"");
        if (::rename(temporary.c_str(), path.c_str()) != 0) RaiseLastOSError("cannot replace \"" + path + "\"");
    } catch (...) {
        // Exceptions from the producer land here too; the temporary file is removed and the target
        // keeps its old content.
        fd.Close();
        ::unlink(temporary.c_str());
        throw;
    }
}

void WalkFolder(const std::string& root, const std::function<bool(const FolderEntry&)>& visit) {
    // Trailing slashes are dropped so that "src//" yields paths such as "src/a.txt".
    std::string folder = root;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat info;
    const bool exists = ::stat(folder.c_str(), &info) == 0;
    // stat succeeded here and left no error code, so one is supplied for the exception.
    if (exists && !S_ISDIR(info.st_mode)) errno = ENOTDIR;
    if (!exists || !S_ISDIR(info.st_mode)) RaiseLastOSError("cannot read folder \"" + root + "\"");
    WalkBelow(folder, visit);
}

}  // namespace platform
