/*
 * Checks the conversions between the packed HSB and BGR colours, the units the dialog shows, and
 * the geometry of the field and the strip. Hue runs over 768 steps, 128 for each sixth of the
 * circle, while the other channels are bytes. Fixed examples pin exact results and edge cases; a
 * floating-point model and a round trip then bound the integer rounding over many random colours.
 * The last tests tie the position of a marker to the colour found there.
 */
#include "widgets/ColorSpaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using enum TColorSwitch;

TEST(ColorSpacesTest, TheExamplesConvertBothWays) {
    struct Case {
        int r, g, b, h, s, v;
    };
    // Pure green and blue sit at hues 256 and 512. For 128, 64, 32 the hue is 128 * (64 - 32) /
    // (128 - 32) = 42.67, cut to 42. Greys have no hue and give 0; black comes back with
    // saturation 255 and brightness 1, not zeros.
    const Case cases[] = {
        {255, 255, 255, 0, 0, 255}, {0, 0, 0, 0, 255, 1},      {255, 0, 0, 0, 255, 255},
        {0, 255, 0, 256, 255, 255}, {0, 0, 255, 512, 255, 255}, {128, 64, 32, 42, 192, 128},
    };
    for (const Case& c : cases) {
        const THsb hsb = CnvColorBGRtoHSB(PackBgr(c.r, c.g, c.b));
        EXPECT_EQ(HueOf(hsb), c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(SaturationOf(hsb), c.s);
        EXPECT_EQ(BrightnessOf(hsb), c.v);
    }
    EXPECT_EQ(CnvColorHSBtoBGR(PackHsb(0, 255, 255)), PackBgr(255, 0, 0));
    EXPECT_EQ(CnvColorHSBtoBGR(PackHsb(768, 255, 255)), PackBgr(255, 0, 0)) << "768 is 0 again";
    EXPECT_EQ(CnvColorHSBtoBGR(PackHsb(256, 255, 255)), PackBgr(0, 255, 0));
    EXPECT_EQ(CnvColorHSBtoBGR(PackHsb(300, 0, 255)), PackBgr(255, 255, 255));
    EXPECT_EQ(CnvColorHSBtoBGR(PackHsb(42, 192, 0)), PackBgr(0, 0, 0));
}

// The same conversion in floating point, for comparison: a continuous hue circle (the integer
// one steps its pure colours by 2 and never reaches 255 on a rising edge).
void ReferenceHsbToRgb(int hue, int s, int v, double out[3]) {
    // Hue becomes a position from 0 to just under 6, whose whole part picks the row of pure
    // colours. Hue 300 gives 2.34, so row 2 yields no red, full green and 0.34 of blue.
    const double h = (hue % 768) / 128.0;
    const double pure[6][3] = {{1, h, 0}, {2 - h, 1, 0}, {0, 1, h - 2}, {0, 4 - h, 1}, {h - 4, 0, 1}, {1, 0, 6 - h}};
    const int sixth = std::min(5, static_cast<int>(h));
    for (int k = 0; k < 3; ++k) {
        const double c = std::clamp(pure[sixth][k], 0.0, 1.0) * 255;
        // Saturation mixes the pure colour with white, then brightness scales the result; 65025 is
        // 255 * 255. With s = 0 the channel is simply v, and with s = v = 255 it is c.
        out[k] = ((255 - s) * 255 + c * s) * v / 65025.0;
    }
}

TEST(ColorSpacesTest, ConversionsAgreeWithAFloatingPointReferenceAndRoundTripClosely) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255), hue(0, 767);
    for (int i = 0; i < 20000; ++i) {
        const int h = hue(random), s = byte(random), v = byte(random);
        const TBgr bgr = CnvColorHSBtoBGR(PackHsb(h, s, v));
        double expected[3];
        ReferenceHsbToRgb(h, s, v, expected);
        EXPECT_NEAR(RedOf(bgr), expected[0], 3.0) << h << " " << s << " " << v;
        EXPECT_NEAR(GreenOf(bgr), expected[1], 3.0) << h << " " << s << " " << v;
        EXPECT_NEAR(BlueOf(bgr), expected[2], 3.0) << h << " " << s << " " << v;

        const TBgr colour = PackBgr(byte(random), byte(random), byte(random));
        // The way back starts from rounded HSB values, so each channel may be off by up to 4.
        const TBgr back = CnvColorHSBtoBGR(CnvColorBGRtoHSB(colour));
        EXPECT_NEAR(RedOf(back), RedOf(colour), 4) << std::hex << colour;
        EXPECT_NEAR(GreenOf(back), GreenOf(colour), 4) << std::hex << colour;
        EXPECT_NEAR(BlueOf(back), BlueOf(colour), 4) << std::hex << colour;
    }
}

TEST(ColorSpacesTest, TheDialogShowsDegreesAndPerCentAndKeepsTypedValuesInRange) {
    EXPECT_EQ(HueToDegrees(767), 360);
    EXPECT_EQ(HueToDegrees(384), 180);
    // 360 degrees maps to 767, the last step, because 768 would wrap round to red at 0. Fractions
    // are dropped: 90 * 767 / 360 = 191.75 gives 191.
    EXPECT_EQ(DegreesToHue(360), 767);
    EXPECT_EQ(DegreesToHue(90), 191);
    EXPECT_EQ(ByteToPercent(255), 100);
    EXPECT_EQ(ByteToPercent(1), 0) << "black shows brightness 0 %";
    EXPECT_EQ(PercentToByte(50), 127);
    EXPECT_EQ(ClampChannel(300), 255);
    EXPECT_EQ(ClampChannel(-5), 0);
    EXPECT_EQ(ClampDegrees(1000), 360);
    EXPECT_EQ(ClampPercent(101), 100);
}

TEST(ColorSpacesTest, TheFieldAndItsMarkerFollowTheAxis) {
    const TCurrentColor current{PackHsb(100, 200, 150), PackBgr(10, 20, 30)};
    struct Case {
        TColorSwitch axis;
        TBgr colourAt00;  // top-left of a 256 x 256 field
        TFieldPoint pointOfCurrent;
    };
    // The axis value stays fixed while the other two channels span the field, the vertical one
    // from 255 at the top. With blue as the axis, x is green and y is 255 minus red, so the
    // current colour lies at (20, 245).
    const Case cases[] = {
        {csHue, CnvColorHSBtoBGR(PackHsb(100, 0, 255)), {200, 255 - 150}},
        {csSaturation, CnvColorHSBtoBGR(PackHsb(0, 200, 255)), {100 * 256 / 768, 255 - 150}},
        {csBrightness, CnvColorHSBtoBGR(PackHsb(0, 255, 150)), {100 * 256 / 768, 255 - 200}},
        {csBlue, PackBgr(255, 0, 30), {20, 255 - 10}},
        {csGreen, PackBgr(0, 20, 255), {10, 255 - 30}},
        {csRed, PackBgr(10, 255, 0), {30, 255 - 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        EXPECT_EQ(GetLightColorBGR(c.axis, current, 0, 0, 256, 256), c.colourAt00);
        const TFieldPoint p = IsHsbSwitch(c.axis) ? GetLightPosHSB(c.axis, current.Hsb, 256, 256)
                                                   : GetLightPosBGR(c.axis, current.Bgr, 256, 256);
        EXPECT_EQ(p, c.pointOfCurrent);
        // The colour at the marker is the current colour, up to the field's grid.
        const THsb there = GetLightColorHSB(c.axis, current, p.X, p.Y, 256, 256);
        // A 256-pixel field shows 768 hues, so hue 100 lands on x = 33, which stands for 99 and
        // cannot come back exactly. Only saturation is compared on HSB axes. BGR channels have a
        // pixel for each value and must match exactly.
        if (IsHsbSwitch(c.axis)) EXPECT_NEAR(SaturationOf(there), SaturationOf(current.Hsb), 1);
        else EXPECT_EQ(GetLightColorBGR(c.axis, current, p.X, p.Y, 256, 256), current.Bgr);
    }
}

TEST(ColorSpacesTest, TheStripRunsFromTheTopValueDownAndPressesChooseTheRowsValue) {
    const TCurrentColor current{PackHsb(100, 200, 150), PackBgr(10, 20, 30)};
    EXPECT_EQ(StripValue(csHue, 0, 256), 255 * 767 / 256);
    EXPECT_EQ(StripValue(csHue, 255, 256), 0);
    EXPECT_EQ(StripValue(csRed, 0, 256), 254);
    // Painting and pressing round differently: the top row is drawn as 254 on the red axis, yet a
    // press there gives 255, so full channels can be reached. For hue the two values are 764 and
    // 765.
    EXPECT_EQ(StripValueAt(csHue, 0, 256), 765);
    EXPECT_EQ(StripValueAt(csGreen, 0, 256), 255);
    EXPECT_EQ(StripValueAt(csGreen, 255, 256), 0);
    // The hue strip ignores the current saturation and brightness and shows pure colours; the BGR
    // strips keep the other two channels of the current colour.
    EXPECT_EQ(StripColor(csHue, current, 256), PackBgr(0, 255, 0));
    EXPECT_EQ(StripColor(csBlue, current, 99), PackBgr(10, 20, 99));
    EXPECT_EQ(StripColor(csBrightness, current, 0), PackBgr(0, 0, 0));
    EXPECT_EQ(AxisValue(csSaturation, current), 200);
    EXPECT_EQ(AxisValue(csRed, current), 10);
    EXPECT_TRUE(MarkerIsBlack(PackBgr(128, 128, 128)));
    EXPECT_FALSE(MarkerIsBlack(PackBgr(127, 128, 128)));
}

}  // namespace
