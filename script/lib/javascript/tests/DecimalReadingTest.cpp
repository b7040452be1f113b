// Reading a decimal number as the run-time library's Val does.
#include <gtest/gtest.h>

#include "script/lib/javascript/DecimalReading.h"

namespace {

TEST(DecimalReading, StopsAtTheFirstByteThatDoesNotFit) {
    struct TCase {
        const char* Text;
        int Stop;
        double Value;
    };
    // Stop is 0 for a fully read text, else a 1-based position: "-" stops one past its end, but
    // "1e+" stops back at its "e".
    const TCase cases[] = {
        {"42", 0, 42},     {"  -3.5", 0, -3.5}, {"+.5", 0, 0.5},  {"1e3", 0, 1000}, {"2.5E-1", 0, 0.25},
        {"1.", 0, 1},      {"42abc", 3, -1},    {"abc", 1, -1},   {"", 1, -1},      {"-", 2, -1},
        {"1e", 2, -1},     {"1e+", 2, -1},      {"3 ", 2, -1},    {".", 2, -1},     {"  x", 3, -1},
    };
    for (const TCase& c : cases) {
        // Failing rows expect this -1 back, so storing a partial 42 for "42abc" would fail.
        double value = -1;
        EXPECT_EQ(ReadDecimal(c.Text, value), c.Stop) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

}  // namespace
