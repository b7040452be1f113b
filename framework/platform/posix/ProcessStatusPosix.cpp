/*
 * Gives the process its millisecond clock, a pause and the number of bytes malloc has handed out.
 */
#include "framework/platform/ProcessStatus.h"

#include <malloc.h>
#include <time.h>

#include <chrono>
#include <thread>

namespace platform {

std::uint32_t TickCount() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Cut to 32 bits, the count wraps after about 49.7 days; unsigned subtraction of two readings
    // still gives a shorter span correctly.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

void SleepMilliseconds(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    // glibc counts blocks mapped on their own in hblkhd, apart from uordblks.
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

}  // namespace platform
