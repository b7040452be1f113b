#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "framework/platform/FileOperations.h"
#include "framework/platform/OSError.h"

namespace platform {
namespace {

int Outcome(int result) { return result == 0 ? 0 : errno; }

}  // namespace

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) RaiseLastOSError("cannot read the current folder");
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

int ChangeCurrentFolder(const std::string& path) { return Outcome(::chdir(path.c_str())); }

int MakeFolder(const std::string& path) { return Outcome(::mkdir(path.c_str(), 0777)); }

int RemoveFolder(const std::string& path) { return Outcome(::rmdir(path.c_str())); }

// A plain rename replaces an existing target, so the move asks the kernel not to. A file system
// without that request gets a check just before the rename.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    return Outcome(::rename(from.c_str(), to.c_str()));
}

int RemoveFile(const std::string& path) { return Outcome(::unlink(path.c_str())); }

}  // namespace platform
