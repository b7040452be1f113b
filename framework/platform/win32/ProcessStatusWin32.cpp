/*
 * Gives the tick count, sleeping and the process's private memory use.
 */
#include "framework/platform/ProcessStatus.h"

#include <windows.h>
#include <psapi.h>

namespace platform {

// Wraps to 0 after about 49.7 days; unsigned subtraction still gives shorter intervals correctly.
std::uint32_t TickCount() { return GetTickCount(); }

void SleepMilliseconds(std::uint32_t milliseconds) { Sleep(milliseconds); }

double AllocatedBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // A failed query is reported as 0 bytes.
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                 sizeof counters))
        return 0;
    return static_cast<double>(counters.PrivateUsage);
}

}  // namespace platform
