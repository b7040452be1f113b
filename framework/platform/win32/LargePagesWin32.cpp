#include <windows.h>

#include <new>

#include "framework/platform/LargePages.h"

namespace platform {

// Large pages on Windows need the lock-pages privilege an editor does not have, and must be
// allocated as such: a block straight from the system has ordinary pages, but still spares the
// heap's own bookkeeping, and advice has nothing to change.
void* AllocateLargeBlock(std::size_t size) {
    void* block = ::VirtualAlloc(nullptr, size == 0 ? 1 : size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeLargeBlock(void* block, std::size_t) noexcept {
    if (block) ::VirtualFree(block, 0, MEM_RELEASE);
}

void AdviseLargePages(void*, std::size_t) {}

}  // namespace platform
