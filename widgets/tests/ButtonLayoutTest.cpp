/*
 * Checks CalcDrawPosition against a table of hand-worked layouts, covering the four glyph sides,
 * fixed margins, missing parts, odd remainders and the alignment margin. Results list the glyph's
 * left and top, then the caption box.
 */
#include "widgets/ButtonLayout.h"

#include <gtest/gtest.h>

namespace {

using enum TGlyphSide;

TEST(ButtonLayoutTest, GlyphAndCaptionArePlacedByLayoutMarginAndSpacing) {
    struct Case {
        const char* name;
        TLayoutInput in;
        TLayoutResult out;
    };
    // A 40 x 30 button, a 16 x 16 glyph, a caption measured 20 x 13.
    const auto input = [](TGlyphSide side, int margin, int spacing, bool glyph = true, bool caption = true, int alMargin = -1) {
        // A margin of -1 centres the content, an alMargin of -1 turns the alignment margin off,
        // and a missing glyph has size 0.
        return TLayoutInput{40, 30, glyph ? 16 : 0, glyph ? 16 : 0, 20, 13, caption, side, margin, spacing, alMargin};
    };
    // First case: 16 + 4 + 20 fills the width of 40, so the glyph starts at 0 and the caption at
    // 20. With the glyph on top, (30 - 33) / 2 truncates to -1.
    const Case cases[] = {
        {"left, centred", input(gsLeft, -1, 4), {0, 7, 20, 8, 40, 21}},
        {"right, centred", input(gsRight, -1, 4), {24, 7, 0, 8, 20, 21}},
        {"top, centred", input(gsTop, -1, 4), {12, -1, 10, 19, 30, 32}},
        {"bottom, centred", input(gsBottom, -1, 4), {12, 16, 10, -1, 30, 12}},
        {"left, margin 3", input(gsLeft, 3, 2), {3, 7, 21, 8, 41, 21}},
        {"right, margin 3", input(gsRight, 3, 2), {21, 7, -1, 8, 19, 21}},
        {"top, margin 2", input(gsTop, 2, 4), {12, 2, 10, 22, 30, 35}},
        {"bottom, margin 2", input(gsBottom, 2, 4), {12, 12, 10, -5, 30, 8}},
        {"top without a glyph: the caption alone, no gap", input(gsTop, -1, 4, false), {20, 8, 10, 8, 30, 21}},
        {"left without a caption: the glyph alone, no gap", input(gsLeft, -1, 4, true, false), {12, 7, 28, 15, 28, 15}},
        {"an odd remainder truncates", TLayoutInput{41, 31, 15, 15, 0, 0, false, gsLeft, -1, 4, -1}, {13, 8, 28, 15, 28, 15}},
        {"alignment margin beside: the caption box takes the room left", input(gsLeft, 3, 2, true, true, 5),
         {3, 7, 21, 8, 35, 21}},
        {"alignment margin above: the caption box is the width less both margins", input(gsTop, -1, 4, true, true, 5),
         {12, -1, 5, 19, 35, 32}},
    };
    // EXPECT_EQ lets the remaining cases run after a failure.
    for (const Case& c : cases) EXPECT_EQ(CalcDrawPosition(c.in), c.out) << c.name;
}

}  // namespace
