/*
 * Walks the folder with all its subfolders and tells the kernel, file by file, that the cached
 * pages are no longer needed; a length of zero means up to the end of the file.
 */
#include "bench/kit/PageCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace bench {

void DropFromPageCache(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

}  // namespace bench
