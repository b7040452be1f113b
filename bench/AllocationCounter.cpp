/*
 * Replaces the global operator new and delete with malloc and free, counting each request even if
 * it then fails.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

std::size_t AllocationCount() { return allocations.load(); }

// A zero size asks for one byte, since malloc(0) may return null and would look like exhaustion.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
