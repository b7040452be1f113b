/*
 * Maps a whole input file read-only and writes bytes to standard output through POSIX calls,
 * turning failures into std::runtime_error with the text of errno. The view a MappedFile hands out
 * points into its mapping, so it must not outlive the object.
 */
#include "bench/drivers/DriverFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bench {
namespace {

[[noreturn]] void Throw(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) Throw("cannot open " + path);
    struct stat info{};
    if (fstat(fd, &info) != 0) {
        close(fd);
        Throw("cannot read " + path);
    }
    FSize = static_cast<size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file keeps FData null and the destructor has
    // nothing to unmap.
    if (FSize > 0) {
        void* data = mmap(nullptr, FSize, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            close(fd);
            Throw("cannot map " + path);
        }
        FData = static_cast<const char*>(data);
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
}

MappedFile::~MappedFile() {
    if (FData) munmap(const_cast<char*>(FData), FSize);
}

void WriteToStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Throw("cannot write the output");
        }
        // write may take fewer bytes than it was offered; the rest goes out in the next round.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace bench
