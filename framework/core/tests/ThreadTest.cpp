// Threads that finish, are waited for, are terminated and free themselves.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "framework/core/AbstractError.h"
#include "framework/core/Thread.h"

namespace {

// Counts until terminated (or up to a limit), then answers the count.
class TCounter : public TThread {
public:
    TCounter(bool suspended, int limit, std::atomic<int>& freed) : TThread(suspended), FLimit(limit), FFreed(freed) {}
    // Execute uses members of this class, so the thread must be over before they are destroyed;
    // waiting in a base destructor would be too late. A suspended thread is not waited for, since
    // it would not end by itself.
    ~TCounter() override {
        Terminate();
        if (!Suspended()) WaitFor();
        ++FFreed;
    }
    // Atomic because the new thread writes it while the test reads it.
    std::atomic<int> Count{0};
    std::atomic<bool> Ran{false};

protected:
    void Execute() override {
        Ran = true;
        while (!Terminated() && Count < FLimit) {
            ++Count;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // This is the number that WaitFor hands back to the test.
        SetReturnValue(Count);
    }

private:
    int FLimit;
    std::atomic<int>& FFreed;
};

TEST(Thread, ARunningThreadFinishesAndIsWaitedFor) {
    // Declared before the thread object, so it still exists when the destructor counts itself in
    // it.
    std::atomic<int> freed = 0;
    std::unique_ptr<TCounter> thread(CreateThread<TCounter>(false, 5, freed));
    EXPECT_NE(thread->Handle(), nullptr);
    EXPECT_NE(thread->ThreadID(), 0u);
    EXPECT_EQ(thread->WaitFor(), 5);
    EXPECT_TRUE(thread->Finished());
    EXPECT_FALSE(thread->Suspended());
}

TEST(Thread, ASuspendedThreadRunsOnlyOnceResumed) {
    std::atomic<int> freed = 0;
    std::unique_ptr<TCounter> thread(CreateThread<TCounter>(true, 3, freed));
    EXPECT_TRUE(thread->Suspended());
    // Gives a thread that was wrongly started time to show itself through Ran.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(thread->Ran);
    thread->SetPriority(tpHigher);
    EXPECT_EQ(thread->Priority(), tpHigher);
    thread->Resume();
    EXPECT_EQ(thread->WaitFor(), 3);
}

TEST(Thread, TerminateEndsALongRunAndFreeingNeverStartsASuspendedOne) {
    std::atomic<int> freed = 0;
    // At one millisecond or more per step this limit takes over a quarter of an hour, so an early
    // return with a smaller count can be credited to Terminate.
    std::unique_ptr<TCounter> thread(CreateThread<TCounter>(false, 1000000, freed));
    while (thread->Count == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread->Terminate();
    EXPECT_LT(thread->WaitFor(), 1000000);
    EXPECT_TRUE(thread->Terminated());
    auto* never = CreateThread<TCounter>(true, 5, freed);
    delete never;  // freed while suspended: Execute never runs
    // Just the suspended thread has been destroyed so far; the first is still held by its
    // unique_ptr.
    EXPECT_EQ(freed, 1);
}

// Frees itself when done and says so.
class TSelfFreeing : public TThread {
public:
    // Created suspended, so Execute cannot start before the flag for freeing itself is set.
    explicit TSelfFreeing(std::atomic<bool>& gone) : TThread(true), FGone(gone) { SetFreeOnTerminate(true); }
    ~TSelfFreeing() override { FGone = true; }

protected:
    void Execute() override { throw std::runtime_error("failed in the thread"); }

private:
    std::atomic<bool>& FGone;
};

TEST(Thread, FreeOnTerminateFreesTheObjectOnItsOwnThread) {
    std::atomic<bool> gone = false;
    // A raw pointer, because the object deletes itself. After Resume it may be gone at any moment
    // and must not be touched again.
    auto* thread = CreateThread<TSelfFreeing>(gone);
    thread->Resume();  // its failure ends the thread, which still frees itself
    // Polls an outside flag for up to about five seconds, since WaitFor would need the object that
    // is being freed.
    for (int i = 0; i < 5000 && !gone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(gone);
}

TEST(Thread, TheClassItselfCannotBeMadeAndAThreadCannotWaitForItself) {
    // TThread has no Execute of its own to run, so making one by its class raises EAbstractError,
    // while CreateInstanceOf answers with a null pointer.
    EXPECT_THROW(ConstructObject(&TThread::StaticClass(), true), EAbstractError);
    EXPECT_EQ(CreateInstanceOf<TThread>(nullptr), nullptr);

    // A thread that waits for itself is refused rather than hanging.
    class TSelfWaiter : public TThread {
    public:
        TSelfWaiter() : TThread(false) {}
        std::atomic<bool> Refused{false};

    protected:
        void Execute() override {
            try {
                // Called from inside Execute, so the thread would be waiting for its own end.
                WaitFor();
            } catch (const EThread&) {
                Refused = true;
            }
        }
    };
    std::unique_ptr<TSelfWaiter> waiter(CreateThread<TSelfWaiter>());
    waiter->WaitFor();
    EXPECT_TRUE(waiter->Refused);
}

}  // namespace

namespace {

TEST(Thread, SuspendStopsARunningThreadWhereTheSystemCan) {
    std::atomic<int> freed = 0;
    std::unique_ptr<TCounter> thread(CreateThread<TCounter>(false, 1000000, freed));
    while (thread->Count == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
#ifdef _WIN32
    thread->Suspend();
    EXPECT_TRUE(thread->Suspended());
    const int at = thread->Count;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // A running thread would have made many steps of about a millisecond in that pause, so an
    // equal count shows that it stood still.
    EXPECT_EQ(thread->Count, at);
    thread->SetSuspended(false);
    while (thread->Count == at) std::this_thread::sleep_for(std::chrono::milliseconds(1));
#else
    EXPECT_THROW(thread->Suspend(), EThread);  // a POSIX system cannot stop a running thread
    // The refused call must not leave the thread marked as suspended, or the destructor would skip
    // waiting for it.
    EXPECT_FALSE(thread->Suspended());
#endif
    thread->Terminate();
    thread->WaitFor();
}

}  // namespace
