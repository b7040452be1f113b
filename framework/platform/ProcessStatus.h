#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since the system started, wrapping at 2^32 as the system's tick count does.
std::uint32_t TickCount();
// Blocks the calling thread for about that many milliseconds.
void SleepMilliseconds(std::uint32_t milliseconds);
// The bytes the process holds from the memory manager: the allocator's in-use figure where the
// platform's C library reports one, else the process's private committed memory.
double AllocatedBytes();

}  // namespace platform
