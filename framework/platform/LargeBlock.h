#pragma once
#include <cstddef>

namespace platform {

// Memory for a buffer of megabytes that is filled once, taken straight from the system: where
// the system offers large pages without special rights, it is asked to back the block with them,
// which makes the first write to each byte (the dear part of filling fresh memory) several times
// cheaper than with small pages. Zero-filled. Throws std::bad_alloc when there is no room.
void* AllocateLargeBlock(std::size_t size);
// Gives back a block of AllocateLargeBlock, with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t size) noexcept;

}  // namespace platform
