#pragma once
#include <chrono>
#include <functional>
#include <utility>

// Lets a call through at most once an interval. Work done for every file or every hit of a long
// run (repainting its progress, running the window's pending messages) then takes a fixed share
// of the time however many files and hits there are, and the window still answers at once.
class TPacer {
public:
    using TClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit TPacer(std::chrono::milliseconds interval, TClock clock = [] { return std::chrono::steady_clock::now(); })
        : FInterval(interval), FClock(std::move(clock)) {}

    // True at the first call, then once the interval has passed since the last true.
    bool Due();

private:
    std::chrono::milliseconds FInterval;
    TClock FClock;
    bool FStarted = false;
    std::chrono::steady_clock::time_point FLast;
};
