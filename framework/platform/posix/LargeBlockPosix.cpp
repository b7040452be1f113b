#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "framework/platform/LargeBlock.h"

namespace platform {
namespace {

// Large pages are used only for whole, aligned stretches of this size.
constexpr std::size_t LargePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size) { return (size + LargePage - 1) / LargePage * LargePage; }

}  // namespace

// Maps one large page more than needed and unmaps the ends, so the block starts on a large-page
// boundary; the advice is only a hint, and a system without large pages simply ignores it.
void* AllocateLargeBlock(std::size_t size) {
    if (size == 0) size = 1;
    const std::size_t rounded = RoundUp(size);
    if (rounded < size) throw std::bad_alloc();
    const std::size_t mapped = rounded + LargePage;
    void* area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + LargePage - 1) / LargePage * LargePage;
    if (aligned > start) ::munmap(area, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + rounded) ::munmap(reinterpret_cast<void*>(aligned + rounded), end - aligned - rounded);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void FreeLargeBlock(void* block, std::size_t size) noexcept {
    if (block) ::munmap(block, RoundUp(size == 0 ? 1 : size));
}

}  // namespace platform
