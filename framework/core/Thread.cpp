/*
 * Runs a descendant's Execute on a platform thread and ties the thread's life to the object's. The
 * thread is made suspended, let go by AfterConstruction or Resume, and enters at Run, which calls
 * Execute and then EndThread. The flags for suspended, terminated and finished are shared between
 * threads and guarded by FLock, while FFinishedSignal wakes those in WaitFor. Destroying the
 * object from another thread asks it to end and joins it.
 */
#include "framework/core/Thread.h"

#include "framework/core/AbstractError.h"

namespace {

// TThread.Create(CreateSuspended) names the class itself, whose Execute is a descendant's.
const TConstructorEntry ThreadConstructors[] = {
    {&typeid(TObject*(bool)), reinterpret_cast<void (*)()>(+[](bool) -> TObject* { throw EAbstractError(); })}};

}  // namespace

const TClassInfo& TThread::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TThread>("TThread", &TObject::StaticClass(), {}, {}, ThreadConstructors);
    return info;
}

// Only notes whether a start is wanted; AfterConstruction carries it out. FSuspended begins as
// true to match the thread as made.
TThread::TThread(bool createSuspended) : FStartPending(!createSuspended), FSuspended(true) {
    // Always made suspended: the object is not whole until the descendant's constructor is done.
    FThread = platform::StartThread(&TThread::Run, this, true);
    if (!FThread.Handle) throw EThread("Thread creation error: the system made no thread");
}

TThread::~TThread() {
    // A thread that deletes its own object, as EndThread does, cannot join itself and takes the
    // other branch.
    if (FThread.Handle && FThread.Id != platform::CurrentThreadId()) {
        Terminate();
        bool suspended;
        {
            std::lock_guard<std::mutex> hold(FLock);
            suspended = FSuspended;
        }
        if (suspended) {
            // Never to run Execute: its descendant part may be gone already.
            {
                std::lock_guard<std::mutex> hold(FLock);
                // Keeps EndThread from deleting an object that is already being destroyed.
                FFreeOnTerminate = false;
            }
            // Calls the platform directly and not Resume, so FSuspended stays true; together with
            // FTerminated that tells Run to return without Execute. Repeats because each call
            // undoes just one suspension.
            while (platform::ResumeThread(FThread) > 1) {
            }
        }
        platform::JoinThread(FThread);
    } else {
        platform::DetachThread(FThread);  // freed on its own thread, at its end
    }
}

void TThread::AfterConstruction() {
    // Clearing the flag makes a second call do nothing.
    if (!FStartPending) return;
    FStartPending = false;
    Resume();
}

void TThread::Run(void* self) {
    auto* thread = static_cast<TThread*>(self);
    {
        std::lock_guard<std::mutex> hold(thread->FLock);
        // Let go while being freed before it ever ran.
        if (thread->FTerminated && thread->FSuspended) {
            thread->FFinished = true;
            thread->FFinishedSignal.notify_all();
            return;
        }
    }
    try {
        thread->Execute();
    } catch (...) {
        // Kept in the object instead of leaving the thread's entry function, so EndThread still
        // runs and waiters are woken.
        thread->FFatalException = std::current_exception();
    }
    thread->EndThread();
}

void TThread::EndThread() {
    bool freeSelf;
    {
        std::lock_guard<std::mutex> hold(FLock);
        FFinished = true;
        freeSelf = FFreeOnTerminate;
        FFinishedSignal.notify_all();
    }
    // Deleted only after the lock is released, because FLock is a member and must not be destroyed
    // while held. FFreeOnTerminate was copied for the same reason: nothing of the object is
    // touched later.
    if (freeSelf) delete this;
}

void TThread::Resume() {
    std::lock_guard<std::mutex> hold(FLock);
    if (FFinished || !FSuspended) return;
    // The platform answers the suspend count from before the call. After two suspensions the first
    // Resume gets 2 and leaves FSuspended set; the second gets 1 and clears it.
    if (platform::ResumeThread(FThread) <= 1) FSuspended = false;
}

void TThread::Suspend() {
    std::lock_guard<std::mutex> hold(FLock);
    if (FFinished) return;
    // Raises before FSuspended is changed, so a refused suspension leaves the flag as it was.
    if (platform::SuspendThread(FThread) < 0)
        throw EThread("Thread suspension is not supported here for a thread that is running");
    FSuspended = true;
}

void TThread::Terminate() {
    std::lock_guard<std::mutex> hold(FLock);
    FTerminated = true;
}

int TThread::WaitFor() {
    if (FThread.Id == platform::CurrentThreadId()) throw EThread("A thread cannot wait for itself");
    std::unique_lock<std::mutex> hold(FLock);
    // The wait gives up FLock, which EndThread needs to set FFinished. A thread that has already
    // finished is answered at once.
    FFinishedSignal.wait(hold, [this] { return FFinished; });
    return FReturnValue;
}

TThreadPriority TThread::Priority() const {
    // Converted by ordinal, here and in SetPriority, so TThreadPriority and the platform's levels
    // must keep the same order.
    return static_cast<TThreadPriority>(platform::GetThreadLevel(FThread));
}

void TThread::SetPriority(TThreadPriority priority) {
    if (!platform::SetThreadLevel(FThread, static_cast<platform::ThreadLevel>(priority)))
        throw EThread("Thread priority cannot be set");
}

bool TThread::Suspended() const {
    std::lock_guard<std::mutex> hold(FLock);
    return FSuspended;
}

void TThread::SetSuspended(bool value) {
    if (value) Suspend();
    else Resume();
}

bool TThread::Terminated() const {
    std::lock_guard<std::mutex> hold(FLock);
    return FTerminated;
}

bool TThread::Finished() const {
    std::lock_guard<std::mutex> hold(FLock);
    return FFinished;
}
