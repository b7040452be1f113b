/*
 * Starts, pauses, joins and ranks threads behind a ThreadRef that carries the native handle and
 * id. The handle stays open until JoinThread or DetachThread closes it, so one of them must be
 * called for each started thread.
 */
#include <windows.h>

#include "framework/platform/Threads.h"

namespace platform {

namespace {

// Carries procedure and argument through CreateThread's single pointer.
struct StartInfo {
    void (*Proc)(void*);
    void* Arg;
};

DWORD WINAPI ThreadEntry(void* parameter) {
    // The new thread owns the block and frees it before running the procedure, which may never
    // return here.
    const StartInfo info = *static_cast<StartInfo*>(parameter);
    delete static_cast<StartInfo*>(parameter);
    info.Proc(info.Arg);
    return 0;
}

// Indexed by ThreadLevel, so the order must match that enumeration.
constexpr int Levels[] = {THREAD_PRIORITY_IDLE,   THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL,
                          THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                          THREAD_PRIORITY_TIME_CRITICAL};

HANDLE Native(const ThreadRef& thread) { return static_cast<HANDLE>(thread.Handle); }

}  // namespace

ThreadRef StartThread(void (*proc)(void*), void* arg, bool suspended) {
    auto* info = new StartInfo{proc, arg};
    DWORD id = 0;
    HANDLE handle = CreateThread(nullptr, 0, ThreadEntry, info, suspended ? CREATE_SUSPENDED : 0, &id);
    if (!handle) {
        // No thread exists to free the block; the caller gets an empty ThreadRef.
        delete info;
        return {};
    }
    return {handle, id};
}

// Returns the previous suspend count, or -1 on failure, as ResumeThread does.
int SuspendThread(const ThreadRef& thread) { return static_cast<int>(::SuspendThread(Native(thread))); }

int ResumeThread(const ThreadRef& thread) { return static_cast<int>(::ResumeThread(Native(thread))); }

void JoinThread(ThreadRef& thread) {
    WaitForSingleObject(Native(thread), INFINITE);
    DetachThread(thread);
}

void DetachThread(ThreadRef& thread) {
    // Closing the handle does not stop the thread. Clearing it afterwards makes a second detach
    // harmless.
    if (thread.Handle) CloseHandle(Native(thread));
    thread.Handle = nullptr;
}

ThreadLevel GetThreadLevel(const ThreadRef& thread) {
    const int level = GetThreadPriority(Native(thread));
    for (int i = 0; i < 7; ++i)
        if (Levels[i] == level) return static_cast<ThreadLevel>(i);
    // A priority outside the table is reported as Normal.
    return ThreadLevel::Normal;
}

bool SetThreadLevel(const ThreadRef& thread, ThreadLevel level) {
    return ::SetThreadPriority(Native(thread), Levels[static_cast<int>(level)]) != 0;
}

std::uint64_t CurrentThreadId() { return GetCurrentThreadId(); }

}  // namespace platform
