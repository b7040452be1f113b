#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>

#include "framework/base/Exception.h"
#include "framework/core/Object.h"
#include "framework/platform/Threads.h"

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// A thread that cannot be started, suspended, resumed or waited for as asked.
class EThread : public Exception {
public:
    using Exception::Exception;
};

// A thread of its own running a descendant's Execute. A thread made running starts once its
// object is whole: whoever makes it calls AfterConstruction (CreateThread does), since a
// constructor cannot reach the descendant's Execute. Execute should look at Terminated now and
// then and return when it is set. An exception that leaves Execute ends the thread and is kept
// in FatalException.
//
// With FreeOnTerminate the thread frees its object when Execute returns; otherwise the holder
// frees it, which terminates the thread, resumes it if it is suspended, and waits for it. A
// descendant whose Execute uses its own members does that in its own destructor (Terminate,
// WaitFor), before those members go.
class TThread : public TObject {
    TESS_CLASS(TThread)
public:
    explicit TThread(bool createSuspended);
    ~TThread() override;

    // Starts a thread made running; nothing for one made suspended.
    virtual void AfterConstruction();
    void Resume();
    // Raises EThread where the system cannot stop a running thread (POSIX).
    void Suspend();
    void Terminate();
    // Waits until Execute has returned; gives ReturnValue. A thread cannot wait for itself.
    int WaitFor();

    bool FreeOnTerminate() const { return FFreeOnTerminate; }
    void SetFreeOnTerminate(bool value) { FFreeOnTerminate = value; }
    TThreadPriority Priority() const;
    void SetPriority(TThreadPriority priority);
    bool Suspended() const;
    void SetSuspended(bool value);
    bool Terminated() const;
    bool Finished() const;
    void* Handle() const { return FThread.Handle; }
    std::uint64_t ThreadID() const { return FThread.Id; }
    std::exception_ptr FatalException() const { return FFatalException; }

protected:
    virtual void Execute() = 0;
    int ReturnValue() const { return FReturnValue; }
    void SetReturnValue(int value) { FReturnValue = value; }

private:
    static void Run(void* self);
    void EndThread();

    platform::ThreadRef FThread;
    mutable std::mutex FLock;
    std::condition_variable FFinishedSignal;
    bool FStartPending = false;
    bool FSuspended = false;
    bool FTerminated = false;
    bool FFinished = false;
    bool FFreeOnTerminate = false;
    int FReturnValue = 0;
    std::exception_ptr FFatalException;
};

// Makes a thread object of class T and starts it unless it was made suspended.
template <class T, class... Args>
T* CreateThread(Args&&... args) {
    T* thread = new T(std::forward<Args>(args)...);
    thread->AfterConstruction();
    return thread;
}
