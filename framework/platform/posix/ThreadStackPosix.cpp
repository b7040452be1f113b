/*
 * Finds the lowest address of the calling thread's stack and keeps it for that thread.
 */
#include <pthread.h>

#include <cstddef>

#include "framework/platform/ThreadStack.h"

namespace platform {

namespace {
constexpr std::ptrdiff_t kUnknownStackRoom = 256 * 1024;

const char* QueryStackLimit() {
    pthread_attr_t attributes;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        if (pthread_attr_getstack(&attributes, &low, &size) != 0) low = nullptr;
        pthread_attr_destroy(&attributes);
    }
    if (low) return static_cast<const char*>(low);
    // The stack grows downwards, so without an answer from the system the limit is taken as 256
    // KiB below the current frame.
    return static_cast<const char*>(__builtin_frame_address(0)) - kUnknownStackRoom;
}
}  // namespace

const char* ThreadStackLimit() {
    // A thread's stack never moves: ask the system once per thread.
    thread_local const char* const limit = QueryStackLimit();
    return limit;
}

}  // namespace platform
