/*
 * Checks the framework's read-write lock with a second thread: readers share it, a writer keeps
 * others out, and the writing thread may enter again. Atomic flags report how far the other thread
 * got. Progress is awaited with a time limit, and blocking is shown by a flag still false after 50
 * ms.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/core/ReadWriteSync.h"

namespace {

using namespace std::chrono_literals;

// Bounded waits: a flag that must become true, polled for at most two seconds.
bool Eventually(const std::atomic<bool>& flag) {
    for (int i = 0; i < 200 && !flag; ++i) std::this_thread::sleep_for(10ms);
    return flag;
}

TEST(EngineLock, ManyReadersAtOnce) {
    TMultiReadExclusiveWriteSynchronizer lock;
    // This read side stays held until after the join, so the other thread can finish only if
    // readers share the lock.
    lock.BeginRead();
    std::atomic<bool> otherRead{false};
    std::thread reader([&] {
        lock.BeginRead();
        otherRead = true;
        lock.EndRead();
    });
    EXPECT_TRUE(Eventually(otherRead));
    reader.join();
    lock.EndRead();
}

TEST(EngineLock, AReaderWaitsWhileAnotherThreadWrites) {
    TMultiReadExclusiveWriteSynchronizer lock;
    lock.BeginWrite();
    std::atomic<bool> started{false}, read{false};
    std::thread reader([&] {
        // Set before asking for the lock, so the 50 ms below are not spent waiting for the thread
        // to start.
        started = true;
        lock.BeginRead();
        read = true;
        lock.EndRead();
    });
    ASSERT_TRUE(Eventually(started));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(read) << "a reader ran while the write side was held";
    // The write side must be released before the join, or both threads would wait for each other.
    lock.EndWrite();
    EXPECT_TRUE(Eventually(read));
    reader.join();
}

TEST(EngineLock, TheWriterThreadMayReEnter) {
    TMultiReadExclusiveWriteSynchronizer lock;
    lock.BeginWrite();
    lock.BeginRead();   // write then read
    lock.BeginWrite();  // write then write
    // Ends the inner sections only; the outer write is still held and must keep the writer thread
    // out.
    lock.EndWrite();
    lock.EndRead();
    std::atomic<bool> written{false};
    std::thread writer([&] {
        lock.BeginWrite();
        written = true;
        lock.EndWrite();
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(written) << "the outer write section was left early";
    lock.EndWrite();
    EXPECT_TRUE(Eventually(written));
    writer.join();
}

}  // namespace
