/*
 * Runs threads on pthreads and adds a suspended start. StartThread creates the thread at once, but
 * ThreadEntry waits at a gate until the suspend count is zero and then calls the given function.
 * The thread and its holder each own a reference to the shared state, so either may finish first.
 * JoinThread or DetachThread gives up the holder's reference.
 */
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "framework/platform/Threads.h"

namespace platform {

namespace {

// Numbers start at 1 because 0 in OwnId means that the thread has none yet.
std::atomic<std::uint64_t> NextId{1};
thread_local std::uint64_t OwnId = 0;

// What the thread and its holder share: the start gate and the level asked for (a POSIX system
// gives ordinary threads no levels of their own, so the level is kept, not applied).
struct PosixThread {
    pthread_t Thread{};
    std::uint64_t Id = 0;
    void (*Proc)(void*) = nullptr;
    void* Arg = nullptr;
    std::mutex Lock;
    std::condition_variable Gate;
    int SuspendCount = 0;
    bool Started = false;
    ThreadLevel Level = ThreadLevel::Normal;
};

void* ThreadEntry(void* parameter) {
    std::shared_ptr<PosixThread> self(*static_cast<std::shared_ptr<PosixThread>*>(parameter));
    // The heap copy just carried the reference through the void pointer; self now keeps the state
    // alive.
    delete static_cast<std::shared_ptr<PosixThread>*>(parameter);
    OwnId = self->Id;
    {
        std::unique_lock<std::mutex> hold(self->Lock);
        self->Gate.wait(hold, [&] { return self->SuspendCount == 0; });
        self->Started = true;
    }
    self->Proc(self->Arg);
    return nullptr;
}

// The holder's reference to the shared part.
std::shared_ptr<PosixThread>& Shared(const ThreadRef& thread) {
    return *static_cast<std::shared_ptr<PosixThread>*>(thread.Handle);
}

}  // namespace

ThreadRef StartThread(void (*proc)(void*), void* arg, bool suspended) {
    auto shared = std::make_shared<PosixThread>();
    shared->Id = NextId++;
    shared->Proc = proc;
    shared->Arg = arg;
    shared->SuspendCount = suspended ? 1 : 0;
    auto* forThread = new std::shared_ptr<PosixThread>(shared);
    if (pthread_create(&shared->Thread, nullptr, ThreadEntry, forThread) != 0) {
        // No thread has started that could delete its copy.
        delete forThread;
        return {};
    }
    return {new std::shared_ptr<PosixThread>(shared), shared->Id};
}

int SuspendThread(const ThreadRef& thread) {
    PosixThread& t = *Shared(thread);
    std::lock_guard<std::mutex> hold(t.Lock);
    // A thread past the gate can no longer be held back.
    if (t.Started) return -1;
    return t.SuspendCount++;
}

int ResumeThread(const ThreadRef& thread) {
    PosixThread& t = *Shared(thread);
    std::lock_guard<std::mutex> hold(t.Lock);
    const int before = t.SuspendCount;
    // Suspensions add up: from a count of 2, the first call returns 2 and leaves the gate shut,
    // the second returns 1 and opens it.
    if (t.SuspendCount > 0 && --t.SuspendCount == 0) t.Gate.notify_all();
    return before;
}

void JoinThread(ThreadRef& thread) {
    if (!thread.Handle) return;
    // A thread still waiting at the gate does not end, so it must be resumed before this call can
    // return.
    pthread_join(Shared(thread)->Thread, nullptr);
    delete &Shared(thread);
    thread.Handle = nullptr;
}

void DetachThread(ThreadRef& thread) {
    if (!thread.Handle) return;
    pthread_detach(Shared(thread)->Thread);
    delete &Shared(thread);
    thread.Handle = nullptr;
}

ThreadLevel GetThreadLevel(const ThreadRef& thread) {
    PosixThread& t = *Shared(thread);
    std::lock_guard<std::mutex> hold(t.Lock);
    return t.Level;
}

bool SetThreadLevel(const ThreadRef& thread, ThreadLevel level) {
    PosixThread& t = *Shared(thread);
    std::lock_guard<std::mutex> hold(t.Lock);
    t.Level = level;
    return true;
}

std::uint64_t CurrentThreadId() {
    // Threads not begun by StartThread, such as the main one, get a number when they first ask.
    if (OwnId == 0) OwnId = NextId++;
    return OwnId;
}

}  // namespace platform
