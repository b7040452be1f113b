// abs and random: 32-bit integers and the process's one generator, shared with every library.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "framework/core/RandomGenerator.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

using DezAIntegers = DezAScripts;

TEST_F(DezAIntegers, AbsIsThirtyTwoBitArithmetic) {
    const TDezACase cases[] = {
        {"print abs(-5), abs(7), abs(0), abs(-2147483647);", "5\n7\n0\n2147483647\n"},
        {"print abs(-2147483647 - 1);", "-2147483648\n"},
    };
    Expect(cases);
}

// Every value one program printed, as numbers.
std::multiset<std::int32_t> Values(const std::string& printed) {
    std::multiset<std::int32_t> values;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) values.insert(std::stoi(line));
    return values;
}

TEST_F(DezAIntegers, RandomStaysInsideItsBoundsAndReachesEveryValue) {
    struct Bounds {
        const char* Call;
        std::int32_t Low, High;  // inclusive
    };
    const Bounds bounds[] = {
        {"random(1, 7)", 1, 6},
        {"random(-3, 2)", -3, 1},
        // Reversed bounds are taken the right way round.
        {"random(7, 1)", 1, 6},
        {"random(5, 5)", 5, 5},
        {"random(-2147483647 - 1, -2147483647 + 2)", -2147483647 - 1, -2147483647 + 1},
    };
    for (const Bounds& b : bounds) {
        const auto values = Values(Run(std::string("for (int i = 0; i < 600; i++) print ") + b.Call + ";"));
        ASSERT_EQ(values.size(), 600u) << b.Call;
        EXPECT_EQ(*values.begin(), b.Low) << b.Call;
        EXPECT_EQ(*values.rbegin(), b.High) << b.Call;
        for (std::int32_t v = b.Low; v <= b.High; ++v) EXPECT_GT(values.count(v), 0u) << b.Call << " never gave " << v;
    }
}

// Another library drawing from the generator, as the other languages' random routines do.
std::int32_t HostDraw() { return static_cast<std::int32_t>(Random(100)); }

TEST_F(DezAIntegers, ScriptsAndOtherLibrariesDrawOneSequence) {
    RegisterRoutine("function HostDraw: Integer;", MakeRoutineAdaptor<&HostDraw>(), -1, 0);
    // From seed 12345 the draws over 100 are 38, 28, 7, 55, 63, 34 (see the generator's own test).
    SetRandSeed(12345);
    EXPECT_EQ(Run("for (int i = 0; i < 3; i++) print random(0, 100), HostDraw();"), "38\n28\n7\n55\n63\n34\n");
    SetRandSeed(12345);
    EXPECT_EQ(Run("print random(10, 110), random(110, 10);"), "48\n38\n");
}

}  // namespace
