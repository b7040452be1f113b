/*
 * Checks the rendered field's bytes against GetLightColorBGR, pixel by pixel, for five screen
 * layouts and three axes. PixelAt reads a pixel back from the raw bytes, and the test packs the
 * same colour by hand to compare.
 */
#include "widgets/ColorField.h"

#include <gtest/gtest.h>

namespace {

// Joins the pixel's bytes from the last to the first, so the lowest address ends up as the low
// byte. At 16 bits, x = 3 starts 6 bytes into its row.
std::uint32_t PixelAt(const std::vector<std::uint8_t>& field, const TScreenPixelFormat& f, int w, int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y * FieldRowBytes(f, w) + x * f.BitsPerPixel / 8);
    std::uint32_t p = 0;
    for (int i = f.BitsPerPixel / 8 - 1; i >= 0; --i) p = (p << 8) | field[at + static_cast<std::size_t>(i)];
    return p;
}

TEST(ColorFieldTest, EachPixelIsTheFieldColourInTheScreensFormat) {
    const TCurrentColor current{PackHsb(300, 180, 200), PackBgr(40, 50, 60)};
    const TScreenPixelFormat formats[] = {{32, 16, 8, 0}, {24, 16, 8, 0}, {16, 11, 5, 0}, {16, 10, 5, 0}, {32, 0, 8, 16}};
    const int w = 7, h = 5;  // rows that need padding
    for (const TScreenPixelFormat& f : formats)
        for (const TColorSwitch axis : {TColorSwitch::csHue, TColorSwitch::csBrightness, TColorSwitch::csGreen}) {
            SCOPED_TRACE(testing::Message() << f.BitsPerPixel << " bits, red at " << f.RedShift << ", axis " << static_cast<int>(axis));
            const std::vector<std::uint8_t> field = RenderColorField(f, axis, current, w, h);
            // The buffer holds one byte more than its rows. A wrong size ends the test here,
            // before PixelAt can index past the end.
            ASSERT_EQ(field.size(), static_cast<std::size_t>(FieldRowBytes(f, w) * h + 1));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const TBgr c = GetLightColorBGR(axis, current, x, y, w, h);
                    // At 16 bits each channel keeps its top five bits, so 255 becomes 31, green
                    // included.
                    const int shift = f.BitsPerPixel == 16 ? 3 : 0;
                    const std::uint32_t expected = (static_cast<std::uint32_t>(RedOf(c) >> shift) << f.RedShift) |
                                                   (static_cast<std::uint32_t>(GreenOf(c) >> shift) << f.GreenShift) |
                                                   (static_cast<std::uint32_t>(BlueOf(c) >> shift) << f.BlueShift);
                    ASSERT_EQ(PixelAt(field, f, w, x, y), expected) << x << "," << y;
                }
        }
    EXPECT_TRUE(RenderColorField({8, 0, 0, 0}, TColorSwitch::csHue, current, w, h).empty()) << "other depths dither instead";
}

}  // namespace
