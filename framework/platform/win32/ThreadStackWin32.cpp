#include <windows.h>

#include <cstddef>

#include "framework/platform/ThreadStack.h"

namespace platform {

namespace {
constexpr std::ptrdiff_t kUnknownStackRoom = 256 * 1024;

// The stack is one reservation: its allocation base is the lowest address it can grow to (the
// guard pages just above it are left to the caller's margin).
const char* QueryStackLimit() {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(&region, &region, sizeof region) == sizeof region && region.AllocationBase)
        return static_cast<const char*>(region.AllocationBase);
    return static_cast<const char*>(__builtin_frame_address(0)) - kUnknownStackRoom;
}
}  // namespace

const char* ThreadStackLimit() {
    // A thread's stack never moves: ask the system once per thread.
    thread_local const char* const limit = QueryStackLimit();
    return limit;
}

}  // namespace platform
