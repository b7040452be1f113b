#include <windows.h>

#include <new>

#include "framework/platform/LargeBlock.h"

namespace platform {

// Large pages need a user right an editor does not have, so the block has ordinary pages;
// straight from the system it still spares the heap's own bookkeeping.
void* AllocateLargeBlock(std::size_t size) {
    void* block = ::VirtualAlloc(nullptr, size == 0 ? 1 : size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeLargeBlock(void* block, std::size_t) noexcept {
    if (block) ::VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace platform
