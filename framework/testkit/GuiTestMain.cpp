// The main program of every GUI test program. A GUI test waits for windows, for a modal loop to
// end, for input to arrive; a wait that never ends would hold the whole run until CTest's own time
// limit and say nothing of where. Here a watchdog ends the program when one test has run far longer
// than any GUI test may, naming the test.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "framework/testkit/OwnTempFolder.h"

namespace {

constexpr std::chrono::seconds kTestLimit{120};

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    Watchdog() : FThread([this] { Watch(); }) {}
    ~Watchdog() override {
        {
            std::lock_guard lock(FLock);
            FStop = true;
        }
        FWake.notify_all();
        FThread.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        std::lock_guard lock(FLock);
        FTest = std::string(test.test_suite_name()) + "." + test.name();
        FDeadline = std::chrono::steady_clock::now() + kTestLimit;
        FWake.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard lock(FLock);
        FTest.clear();
    }

private:
    void Watch() {
        std::unique_lock lock(FLock);
        while (!FStop) {
            if (FTest.empty()) {
                FWake.wait(lock);
                continue;
            }
            if (FWake.wait_until(lock, FDeadline) == std::cv_status::timeout && !FTest.empty() &&
                std::chrono::steady_clock::now() >= FDeadline) {
                std::fprintf(stderr, "\n%s has run for %lld s, longer than any GUI test may: one of its waits "
                             "never ended. The program stops here.\n",
                             FTest.c_str(), static_cast<long long>(kTestLimit.count()));
                std::fflush(stderr);
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }

    std::mutex FLock;
    std::condition_variable FWake;
    bool FStop = false;
    std::string FTest;
    std::chrono::steady_clock::time_point FDeadline;
    std::thread FThread;
};

}  // namespace

int main(int argc, char** argv) {
    const testkit::OwnTempFolder temp;
    ::testing::InitGoogleTest(&argc, argv);
    auto* watchdog = new Watchdog;
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(watchdog);
    const int result = RUN_ALL_TESTS();
    delete listeners.Release(watchdog);
    return result;
}
