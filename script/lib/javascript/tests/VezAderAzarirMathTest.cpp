// Math of vezAderAzarir scripts: the functions over ordinary values, the engine's NaN and
// infinities as arguments and results, the floating-point faults, and random from the shared
// generator.
#include "script/lib/javascript/tests/LibraryPrograms.h"

#include <string>

#include "framework/core/RandomGenerator.h"
#include "script/engine/ScriptConversions.h"

namespace {

using VezAderAzarirMath = LibraryPrograms;

TEST_F(VezAderAzarirMath, GivesTheFunctionsOfOrdinaryValues) {
    Expect({
        {"print Math.abs(-2.5), Math.abs(\"-3\"), Math.pow(2, 10), Math.sqrt(16), Math.exp(0), Math.log(1);",
         "2.5\n3\n1024\n4\n1\n0\n"},
        // Scaled and rounded: atan(10) is about 1.4711, atan2(1, 0) is pi / 2.
        {"print Math.round(Math.atan(10) * 10000), Math.round(Math.atan2(1, 0) * 1000), Math.round(Math.acos(-1) * 1000);",
         "14711\n1571\n3142\n"},
        {"print Math.cos(0), Math.sin(0), Math.tan(0), Math.asin(1) == Math.atan2(1, 0);", "1\n0\n0\ntrue\n"},
        {"print Math.max(3, 7, 5), Math.min(3, 7, 5), Math.max(-1), Math.min(\"2\", 4);", "7\n3\n-1\n2\n"},
    });
}

TEST_F(VezAderAzarirMath, RoundsTiesToEvenAndCutsToIntegers) {
    Expect({
        {"print Math.round(0.5), Math.round(1.5), Math.round(2.5), Math.round(-2.5), Math.round(3.5), Math.round(-0.7);",
         "0\n2\n2\n-2\n4\n-1\n"},
        {"print Math.floor(-1.5), Math.ceil(-1.5), Math.floor(2), Math.ceil(0.1);", "-2\n-1\n2\n1\n"},
        // Beyond 32 bits the exact value, not one cut to 32 bits.
        {"print Math.floor(5000000000.5), Math.ceil(-5000000000.5), Math.floor(2147483647.5);",
         "5000000000\n-5000000000\n2147483647\n"},
    });
}

TEST_F(VezAderAzarirMath, TakesTheEnginesNaNAndInfinitiesAsNumbers) {
    // NaN is a large number above every finite one; print shows the sentinels as the numbers they are.
    Expect({
        {"print Math.max() < -1e308, Math.min() > 1e308, isNaN(Math.max(1, NaN)), Math.min(NaN, 1);",
         "true\ntrue\ntrue\n1\n"},
        {"print isNaN(Math.acos(2)), isNaN(Math.asin(-1.5)), isNaN(Math.acos(NaN)), isNaN(Math.sqrt(NaN)),\n"
         "  isNaN(Math.pow(NaN, 2)), isNaN(Math.atan2(1, NaN)), isNaN(Math.acos(1));",
         "true\ntrue\ntrue\ntrue\ntrue\ntrue\nfalse\n"},
        {"print isNaN(Math.floor(NaN)), isNaN(Math.round(NaN)), isNaN(Math.abs(NaN)), isNaN(Math.sqrt(\"x\"));",
         "true\ntrue\ntrue\ntrue\n"},
        {"print Math.floor(Math.min()) > 1e308, Math.atan(Math.min()) == Math.atan2(1, 0);", "true\ntrue\n"},
        // Without an argument every function but max, min and random gives undefined.
        {"print Math.abs() == null, Math.floor() == null, Math.pow() == null, Math.round() == null;",
         "true\ntrue\ntrue\ntrue\n"},
    });
}

TEST_F(VezAderAzarirMath, RaisesTheFloatingPointFaults) {
    Expect({
        {"Math.log(0);", "error@1: Floating point division by zero\n"},
        {"Math.log(-1);", "error@1: Invalid floating point operation\n"},
        {"Math.sqrt(-4);", "error@1: Invalid floating point operation\n"},
        {"Math.exp(1000);", "error@1: Floating point overflow\n"},
        {"Math.pow(10, 400);", "error@1: Floating point overflow\n"},
        {"Math.pow(0, -1);", "error@1: Floating point division by zero\n"},
        {"try { Math.log(0); } catch (e) { print \"caught\"; }\nprint Math.log(1);", "caught\n0\n"},
    });
}

TEST_F(VezAderAzarirMath, DrawsRandomFromTheSharedGenerator) {
    SetRandSeed(20261214);
    std::string expected;
    for (int i = 0; i < 5; ++i) expected += ToString(Variant(Random(10000) / 10000.0)) + "\n";
    SetRandSeed(20261214);
    EXPECT_EQ(Run("for (var i = 0; i < 5; i++) print Math.random(7);"), expected);
}

}  // namespace
