#include "app/Pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(Pacer, LetsOneCallThroughAnInterval) {
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{};
    TPacer pacer(50ms, [&now] { return now; });
    const struct {
        std::chrono::milliseconds After;
        bool Due;
    } calls[] = {
        {0ms, true},    // the first call goes through at once
        {0ms, false},
        {49ms, false},
        {1ms, true},    // 50 ms after the last call let through
        {30ms, false},
        {30ms, true},   // counted from the last call let through, not from the last call
        {500ms, true},
    };
    for (const auto& call : calls) {
        now += call.After;
        EXPECT_EQ(pacer.Due(), call.Due) << call.After.count();
    }
}

}  // namespace
