#pragma once
#include <cstddef>
#include <string>

// Buffers of megabytes that are filled once (a loaded text, a converted file) cost mostly the
// first write to their fresh pages. Where the system offers large pages without special rights,
// these ask for them: one page fault per 2 MiB instead of one per 4 KiB.
namespace platform {

// Memory taken straight from the system, on large pages where it can be. Zero-filled. Throws
// std::bad_alloc when there is no room.
void* AllocateLargeBlock(std::size_t size);
// Gives back a block of AllocateLargeBlock, with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t size) noexcept;

// Asks the system to back the whole large pages inside [start, start + bytes) with large pages.
// Only advice: nothing changes where it cannot be followed.
void AdviseLargePages(void* start, std::size_t bytes);

// Reserves room for `units` in an empty string at once, on large pages where the system has them.
template <typename Char>
void ReserveLarge(std::basic_string<Char>& text, std::size_t units) {
    text.reserve(units);
    AdviseLargePages(text.data(), text.capacity() * sizeof(Char));
}

}  // namespace platform
