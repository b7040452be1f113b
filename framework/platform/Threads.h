#pragma once
#include <cstdint>

namespace platform {

// A thread of the system as the framework's thread object holds it.
struct ThreadRef {
    void* Handle = nullptr;
    std::uint64_t Id = 0;
};

// The system's priority levels, lowest to highest, as the framework names them.
enum class ThreadLevel { Idle, Lowest, Lower, Normal, Higher, Highest, TimeCritical };

// Starts `proc(arg)` on a new thread; one started suspended runs only once ResumeThread brings
// its suspend count to 0.
ThreadRef StartThread(void (*proc)(void*), void* arg, bool suspended);
// The suspend count before the call, or -1 when the system refuses (a POSIX system cannot stop a
// thread that has started running).
int SuspendThread(const ThreadRef& thread);
int ResumeThread(const ThreadRef& thread);
// Waits until the thread has ended, then lets go of it.
void JoinThread(ThreadRef& thread);
// Lets go of a thread without waiting: it ends on its own.
void DetachThread(ThreadRef& thread);
ThreadLevel GetThreadLevel(const ThreadRef& thread);
// False when the system refuses the level.
bool SetThreadLevel(const ThreadRef& thread, ThreadLevel level);
std::uint64_t CurrentThreadId();

}  // namespace platform
