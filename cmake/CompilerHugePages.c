/* Preloaded into the compilers of the build (cmake/CompilerEnvironment.cmake): asks the kernel for
   huge pages behind every large anonymous mapping the program makes. GCC's collector takes its
   memory with mmap in blocks of two megabytes and more, which glibc's malloc tunable never sees.
   Only advice: where transparent huge pages are off, madvise fails and nothing changes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>
#include <sys/mman.h>
#include <sys/types.h>

enum { HugePageSize = 2 * 1024 * 1024 };

typedef void* (*MapFunction)(void*, size_t, int, int, int, off_t);

void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
    static MapFunction next_mmap;
    if (!next_mmap) next_mmap = (MapFunction)dlsym(RTLD_NEXT, "mmap");
    void* mapped = next_mmap(address, length, protection, flags, fd, offset);
    if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) && length >= HugePageSize)
        madvise(mapped, length, MADV_HUGEPAGE);
    return mapped;
}
