/*
 * Takes large blocks straight from mmap, aligned so that the kernel can back them with large
 * pages, and gives the same advice for memory that exists already. A block must go back to
 * FreeLargeBlock with the size first asked for, because its rounded length is worked out again
 * from that size and stored nowhere.
 */
#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "framework/platform/LargePages.h"

namespace platform {
namespace {

constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;

std::uintptr_t RoundDown(std::uintptr_t at) { return at & ~(LargePage - 1); }
std::uintptr_t RoundUp(std::uintptr_t at) { return RoundDown(at + LargePage - 1); }

}  // namespace

void AdviseLargePages(void* start, std::size_t bytes) {
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    // The range shrinks inwards to whole large pages: 3 MiB starting at 1 MiB gives 2 to 4 MiB,
    // and a range holding no whole page gets no advice.
    const std::uintptr_t from = RoundUp(at);
    const std::uintptr_t to = RoundDown(at + bytes);
#ifdef MADV_HUGEPAGE
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

// Maps one large page more than needed and unmaps the ends, so the block starts on a large-page
// boundary and all of it can be advised.
void* AllocateLargeBlock(std::size_t size) {
    if (size == 0) size = 1;
    const std::size_t rounded = RoundUp(size);
    // A size too near the type's maximum wraps to zero when rounded, which this comparison
    // catches.
    if (rounded < size) throw std::bad_alloc();
    const std::size_t mapped = rounded + LargePage;
    void* area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = RoundUp(start);
    if (aligned > start) ::munmap(area, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + rounded) ::munmap(reinterpret_cast<void*>(aligned + rounded), end - aligned - rounded);
    AdviseLargePages(reinterpret_cast<void*>(aligned), rounded);
    return reinterpret_cast<void*>(aligned);
}

void FreeLargeBlock(void* block, std::size_t size) noexcept {
    if (block) ::munmap(block, RoundUp(size == 0 ? 1 : size));
}

}  // namespace platform
