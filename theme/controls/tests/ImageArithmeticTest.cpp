// Mixing, saturation and gradient ramps, with the cache that keeps the 16 latest ramps.
#include <gtest/gtest.h>

#include "theme/controls/ImageArithmetic.h"

namespace {

// Red is the low byte and blue the third, so 0x0000FF in the tables is pure red.
constexpr TColor RGBToColorForTest(int r, int g, int b) { return r + g * 256 + b * 65536; }

// The weight is the share of the first colour, and its unit changes at 100: 99 means 99 %, but 100
// means only 10 %. Each channel is mixed by itself. At 150, green in the 0x808080 row is 128 *
// 0.15 + 255 * 0.85 = 235.95, which rounds to 0xEC.
TEST(ImageArithmetic, BlendTakesPerCentBelowAHundredAndPerMilleFromThere) {
    struct Case {
        TColor A, B;
        int Weight;
        TColor Mixed;
    } cases[] = {
        {0x0000FF, 0x000000, 99, 0x0000FC},  // 255 * 0.99 = 252.45
        {0x0000FF, 0x000000, 100, 0x00001A},  // 10 %: 25.5 rounds up
        {0x0000FF, 0x000000, 150, 0x000026},  // 15 %: 38.25
        {0x123456, 0xABCDEF, 0, 0xABCDEF},
        {0x123456, 0xABCDEF, 1000, 0x123456},
        {0xFFFFFF, 0x000000, 50, 0x808080},   // 127.5 rounds up
        {0x808080, 0x00FF00, 150, 0x13EC13},
        {0x0000FF, 0x000000, 1500, 0x00007F},  // beyond the whole: 382.5 cut to its low byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blend(c.A, c.B, c.Weight), c.Mixed) << std::hex << c.A << " " << c.B << " " << std::dec << c.Weight;
    // System colours are mixed by what they show now.
    EXPECT_EQ(Blend(clBtnFace, clWindow, 50), Blend(ColorToRGB(clBtnFace), ColorToRGB(clWindow), 50));
}

// The value is 255 * (max - min) / max over the three channels: 200, 100, 150 gives 255 * 100 /
// 200 = 127.5. Greys give 0, while the dark rows give a fixed 200 whatever their channels.
TEST(ImageArithmetic, SaturationIsHalvedToEvenAndDarkColoursAre200) {
    struct Case {
        TColor Color;
        int Value;
    } cases[] = {
        {0x0000FF, 255}, {RGBToColorForTest(200, 200, 200), 0}, {0x000064, 200}, {0x000000, 200},
        {RGBToColorForTest(255, 128, 128), 127},  // 127.0
        {RGBToColorForTest(170, 0, 0), 255},      {RGBToColorForTest(200, 100, 150), 128},  // 127.5 → 128
        {clBtnFace, 200},  // not resolved: the bytes 0F 00 00
    };
    for (const Case& c : cases) EXPECT_EQ(GetHSV(c.Color), c.Value) << std::hex << c.Color;
}

TEST(ImageArithmetic, RampsRunFromExactlyOneEndToTheOther) {
    const std::vector<TColor> falling = MakeGradientRamp(256, 0xFFFFFF, 0x000000);
    EXPECT_EQ(falling.front(), 0xFFFFFF);
    EXPECT_EQ(falling.back(), 0x000000);
    EXPECT_EQ(falling[128], 0x7F7F7F);
    EXPECT_EQ(MakeGradientRamp(1, 0x000000, 0x0A0B0C)[0], 0x050506) << "one line: the midpoint, halves toward zero";
    EXPECT_EQ(MakeGradientRamp(1, 0x0A0A0A, 0x000000)[0], 0x050505);
    // Three lines from 0 to 5: 0, 2.5 → 3, 5; falling from 5 to 0: 5, 2.5 → 3, 0.
    EXPECT_EQ(MakeGradientRamp(3, 0x00, 0x05), (std::vector<TColor>{0, 3, 5}));
    EXPECT_EQ(MakeGradientRamp(3, 0x05, 0x00), (std::vector<TColor>{5, 3, 0}));
    // Four lines make three steps of 255 / 3 = 0x55: red falls by that much per line while blue
    // rises.
    EXPECT_EQ(MakeGradientRamp(4, 0x0000FF, 0xFF0000), (std::vector<TColor>{0x0000FF, 0x5500AA, 0xAA0055, 0xFF0000}));
}

TEST(ImageArithmetic, TheSeventeenthRampReplacesTheFirstBuilt) {
    // The cache is shared by the whole program, so it is emptied first; the slot numbers below
    // count from 0.
    GradientCache() = TGradientCache{};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(GetGradient(10 + i, 0x000000, 0xFFFFFF), i);
    // A hit does not renew a ramp. Slots are reused in the order they were built, not by last use.
    EXPECT_EQ(GetGradient(12, 0x000000, 0xFFFFFF), 2) << "found, not built again";
    EXPECT_EQ(GetGradient(99, 0x000000, 0xFFFFFF), 0) << "the seventeenth goes where the first was";
    // FindGradient only looks and builds nothing, so the next GetGradient still has to build this
    // ramp.
    EXPECT_EQ(FindGradient(10, 0x000000, 0xFFFFFF), -1);
    EXPECT_EQ(GetGradient(10, 0x000000, 0xFFFFFF), 1) << "rebuilt in the slot after the seventeenth";
    EXPECT_EQ(GradientCache().NextGradientSlot, 2);
    EXPECT_EQ(GradientCache().Slots[1].front(), 0x000000);
}

}  // namespace
