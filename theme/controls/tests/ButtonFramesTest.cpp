// The frame each button-like control shows for its state, glyph and caption placement in bit and
// speed buttons, and the lines of the small arrows.
#include <gtest/gtest.h>

#include "theme/controls/ButtonFrames.h"

namespace {

// When several flags are set, hot overrides focus, pressed overrides hot, and a disabled button
// shows frame 3 whatever else is set. The push and menu columns differ only for a button that is
// focused but neither hot nor pressed: 5 against 4.
TEST(ButtonFrames, PushButtonsTakeTheLaterRule) {
    struct Case {
        TPushButtonLook Look;
        int Push, Menu;
    } cases[] = {
        {{false, false, false, true}, 1, 1}, {{true, false, false, true}, 5, 4}, {{true, true, false, true}, 2, 2},
        {{false, false, true, true}, 4, 4},  {{true, false, true, true}, 4, 4},  {{false, true, true, true}, 2, 2},
        {{true, true, true, false}, 3, 3},   {{false, false, false, false}, 3, 3},
    };
    for (const Case& c : cases) {
        // The rows have no names, so the four flags are printed to identify the one that failed.
        SCOPED_TRACE(testing::Message() << c.Look.Focused << c.Look.Pressed << c.Look.Hot << c.Look.Enabled);
        EXPECT_EQ(PushButtonFrame(c.Look), c.Push);
        EXPECT_EQ(MenuButtonFrame(c.Look), c.Menu);
    }
}

// The twelve-frame strip holds three groups of four: unchecked from 1, checked from 5 and grey
// from 9, with the disabled frame last in each. The four-frame strip has a single grey frame, 4,
// which it shares with checked and disabled. State 4 and the grey flag give the same frames, and
// the flag outranks the checked state.
TEST(ButtonFrames, CheckBoxFramesInFourAndTwelveFrameStrips) {
    struct Case {
        TCheckLook Look;
        int Four, Twelve;
    } cases[] = {
        {{1, false, false}, 1, 1},  {{2, false, false}, 2, 5},  {{1, true, false}, 3, 4},  {{2, true, false}, 4, 8},
        {{1, false, true}, 4, 9},   {{2, true, true}, 4, 12},   {{4, false, false}, 4, 9}, {{4, true, false}, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Look.State << " disabled " << c.Look.Disabled << " grey " << c.Look.Indeterminate);
        EXPECT_EQ(CheckBoxFrame(c.Look, 4), c.Four);
        EXPECT_EQ(CheckBoxFrame(c.Look, 12), c.Twelve);
        EXPECT_EQ(CheckBoxFrame(c.Look, 6), c.Four);  // any count but 12 reads as four frames
    }
}

// In eight frames, checked adds 4 and disabled adds 3 to frame 1, so both together give 8. In four
// frames they add 1 and 2, giving 4.
TEST(ButtonFrames, RadioButtonFramesInFourAndEightFrameStrips) {
    struct Case {
        bool Checked, Disabled;
        int Four, Eight;
    } cases[] = {{false, false, 1, 1}, {true, false, 2, 5}, {false, true, 3, 4}, {true, true, 4, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(RadioButtonFrame(c.Checked, c.Disabled, 4), c.Four);
        EXPECT_EQ(RadioButtonFrame(c.Checked, c.Disabled, 8), c.Eight);
        // Twelve has no meaning of its own for radio buttons, unlike check boxes, and reads as
        // four frames.
        EXPECT_EQ(RadioButtonFrame(c.Checked, c.Disabled, 12), c.Four);
    }
}

// In the first row glyph, spacing and caption take 16 + 4 + 30 = 50 of 75, so the glyph starts at
// 25 / 2 = 12 and the caption at 12 + 16 + 4 = 32. With spacing automatic too, the 29 spare pixels
// are split in three: glyph at 9, caption at 9 + 16 + 9 = 34. A speed button rounds the automatic
// margin of 12.5 up to 13.
TEST(ButtonFrames, GlyphAndCaptionPlacesOverLayoutsMarginsAndSpacings) {
    struct Case {
        const char* Name;
        // Rows give the button, glyph and caption sizes, then layout, margin and spacing, and last
        // the optional centred and speed button flags. A margin or spacing of -1 is automatic.
        TGlyphLayoutInput In;
        TGlyphLayout Out;
    } cases[] = {
        {"left, automatic margin", {75, 25, 16, 16, 30, 13, 0, -1, 4}, {12, 5, 32, 6, 0}},
        {"left, all automatic", {75, 25, 16, 16, 30, 13, 0, -1, -1}, {9, 5, 34, 6, 0}},
        {"left, margin given", {75, 25, 16, 16, 30, 13, 0, 3, 4}, {3, 5, 23, 6, 0}},
        {"right, spacing automatic", {75, 25, 16, 16, 30, 13, 1, 2, -1}, {57, 5, 14, 6, 2}},
        {"top", {60, 60, 16, 16, 30, 13, 2, -1, 4}, {22, 13, 15, 33, 1}},
        {"bottom", {60, 60, 16, 16, 30, 13, 3, 5, 2}, {22, 39, 15, 24, 1}},
        {"no caption: no spacing", {75, 25, 16, 16, 0, 0, 0, -1, 4}, {29, 5, 45, 13, 0}},
        {"glyph larger than the button", {10, 10, 16, 16, 0, 0, 0, -1, -1}, {-3, -2, 13, 5, 0}},
        {"centred bit button", {75, 25, 16, 16, 30, 13, 0, 3, 4, true}, {12, 5, 32, 6, 0}},
        {"centred speed button keeps its margin", {75, 25, 16, 16, 30, 13, 0, 3, 4, true, true}, {3, 5, 23, 6, 0}},
        {"speed button, automatic margin", {75, 25, 16, 16, 30, 13, 0, -1, 4, false, true}, {13, 5, 33, 6, 0}},
        {"unknown layout is glyph left", {75, 25, 16, 16, 30, 13, 7, -1, 4}, {12, 5, 32, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGlyphLayout got = LayOutGlyph(c.In);
        EXPECT_EQ(got.GlyphX, c.Out.GlyphX);
        EXPECT_EQ(got.GlyphY, c.Out.GlyphY);
        EXPECT_EQ(got.TextX, c.Out.TextX);
        EXPECT_EQ(got.TextY, c.Out.TextY);
        EXPECT_EQ(got.Format, c.Out.Format);
    }
}

TEST(ButtonFrames, LayoutNamesInAnyCase) {
    EXPECT_EQ(GlyphLayoutOf("blGlyphLeft"), 0);
    EXPECT_EQ(GlyphLayoutOf("BLGLYPHRIGHT"), 1);
    EXPECT_EQ(GlyphLayoutOf("blglyphtop"), 2);
    EXPECT_EQ(GlyphLayoutOf("blGlyphBottom"), 3);
    // An unknown name falls back to 0, the same value as glyph left, so callers cannot tell the
    // two apart.
    EXPECT_EQ(GlyphLayoutOf("blGlyphSideways"), 0);
    EXPECT_EQ(GlyphLayoutOf(""), 0);
}

}  // namespace
