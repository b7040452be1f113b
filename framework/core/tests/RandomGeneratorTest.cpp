// The process's one pseudo-random generator: its seed, its clock seed and its draws.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/core/RandomGenerator.h"

namespace {

// Keeps the process's seed as it was before the test.
class RandomGenerator : public ::testing::Test {
protected:
    RandomGenerator() : FSaved(GetRandSeed()) {}
    ~RandomGenerator() override { SetRandSeed(FSaved); }

private:
    std::uint32_t FSaved;
};

TEST_F(RandomGenerator, APinnedSeedGivesTheFormulasDraws) {
    // S := S * 0x08088405 + 1 (mod 2^32); the draw is the high half of range * S.
    struct Draw {
        std::uint32_t Range;
        std::uint32_t SeedAfter;
        std::uint32_t Value;
    };
    const Draw draws[] = {
        {100, 1655067934u, 38},  // 12345 * 134775813 + 1 = 1663807411486 = 387 * 2^32 + 1655067934
        {0x10000, 1242767767u, 18963},
        {0xFFFFFFFFu, 342459380u, 342459379},
        {1, 2377737157u, 0},
        {7, 2721613530u, 4},
        {100, 1467157059u, 34},
    };
    SetRandSeed(12345);
    for (const Draw& d : draws) {
        EXPECT_EQ(Random(d.Range), d.Value) << d.Range;
        EXPECT_EQ(GetRandSeed(), d.SeedAfter) << d.Range;
    }
}

TEST_F(RandomGenerator, ARangeOfZeroStillAdvancesTheSeed) {
    SetRandSeed(0);
    EXPECT_EQ(Random(0), 0u);
    EXPECT_EQ(GetRandSeed(), 1u);
    EXPECT_EQ(Random(0), 0u);
    EXPECT_EQ(GetRandSeed(), 134775814u);
}

TEST_F(RandomGenerator, TheClockSeedCountsMillisecondsOfTheDay) {
    platform::LocalTime time;
    time.Year = 2026;
    time.Month = 12;
    time.Day = 13;
    EXPECT_EQ(ClockSeed(time), 0u);
    time.Hour = 13, time.Minute = 45, time.Second = 30, time.Milliseconds = 250;
    EXPECT_EQ(ClockSeed(time), 49530250u);
    time.Hour = 23, time.Minute = 59, time.Second = 59, time.Milliseconds = 999;
    EXPECT_EQ(ClockSeed(time), 86399999u);
}

TEST_F(RandomGenerator, RandomizeSeedsFromTheClock) {
    const std::uint32_t before = ClockSeed(platform::CurrentLocalTime());
    Randomize();
    const std::uint32_t after = ClockSeed(platform::CurrentLocalTime());
    // Midnight may fall between the two readings.
    if (after >= before) {
        EXPECT_GE(GetRandSeed(), before);
        EXPECT_LE(GetRandSeed(), after);
    }
}

}  // namespace
