// Where the themed edits, combo boxes and range controls put their pieces.
#include <gtest/gtest.h>

#include "theme/controls/ComboLayout.h"
#include "theme/controls/RangeLayout.h"

namespace {

// The fill is width * position / upper. It is not held to the bar's width: a position of 150 over
// 100 in a bar of 200 gives 300.
TEST(FieldLayoutTest, ProgressFillGrowsWithThePositionOverTheUpperLimitOnly) {
    struct Case {
        int Width, Position, Upper, Fill;
    } cases[] = {
        {200, 0, 100, 0},   {200, 50, 100, 100}, {200, 100, 100, 200}, {200, 25, 100, 50},
        {200, 10, 0, 0},    {200, -5, 100, 0},   {100, 1, 3, 33},      {100, 2, 3, 67},  // rounded as MulDiv
        {200, 150, 100, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " " << c.Position << "/" << c.Upper);
        EXPECT_EQ(ProgressFillWidth(c.Width, c.Position, c.Upper), c.Fill);
    }
    // -200 / 3 is -66.67 and rounds away from zero to -67. A zero divisor gives -1.
    EXPECT_EQ(LayoutMulDiv(-100, 2, 3), -67);
    EXPECT_EQ(LayoutMulDiv(5, 5, 0), -1);
}

TEST(FieldLayoutTest, TrackChannelsAreThreeSlicedAlongTheirLength) {
    // A horizontal channel taller than the picture hangs the picture from its middle.
    auto h = TrackChannelSlices({10, 20, 110, 30}, 30, 4, 5, 6, false);
    // The channel is 10 high and the picture 4, so the top is 20 + 10 / 2 = 25 and the bottom 29.
    // The caps keep their 5 and 6 pixels; the middle target takes the rest, 15 to 104, from source
    // columns 5 to 24.
    EXPECT_EQ(h[0].Target, (TLayoutRect{10, 25, 15, 29}));
    EXPECT_EQ(h[0].Source, (TLayoutRect{0, 0, 5, 4}));
    EXPECT_EQ(h[1].Target, (TLayoutRect{15, 25, 104, 29}));
    EXPECT_EQ(h[1].Source, (TLayoutRect{5, 0, 24, 4}));
    EXPECT_EQ(h[2].Target, (TLayoutRect{104, 25, 110, 29}));
    EXPECT_EQ(h[2].Source, (TLayoutRect{24, 0, 30, 4}));
    // Not taller: from the channel's top.
    EXPECT_EQ(TrackChannelSlices({10, 20, 110, 23}, 30, 4, 5, 6, false)[1].Target.Top, 20);
    // A vertical bar reports its channel lying down: the axes are exchanged, the picture centred across.
    auto v = TrackChannelSlices({10, 20, 110, 30}, 4, 40, 3, 7, true);
    // Exchanging the axes gives {20, 10, 30, 110}. The picture is 4 wide in a channel of 10, so it
    // starts at 20 + (10 - 4) / 2 = 23. The caps of 3 and 7 now count along the height.
    EXPECT_EQ(v[0].Target, (TLayoutRect{23, 10, 27, 13}));
    EXPECT_EQ(v[1].Target, (TLayoutRect{23, 13, 27, 103}));
    EXPECT_EQ(v[1].Source, (TLayoutRect{0, 3, 4, 33}));
    EXPECT_EQ(v[2].Target, (TLayoutRect{23, 103, 27, 110}));
    EXPECT_EQ(v[2].Source, (TLayoutRect{0, 33, 4, 40}));
    // Reported standing already (as some systems do): taken as it is.
    EXPECT_EQ(TrackChannelSlices({20, 10, 30, 110}, 4, 40, 3, 7, true), v);
}

TEST(FieldLayoutTest, UpDownHalvesAndTheirFrames) {
    // An odd pixel goes to the second half: 25 splits into 12 and 13.
    auto stacked = UpDownHalves({0, 0, 16, 25}, false);
    EXPECT_EQ(stacked[0], (TLayoutRect{0, 0, 16, 12}));
    EXPECT_EQ(stacked[1], (TLayoutRect{0, 12, 16, 25}));
    auto side = UpDownHalves({0, 0, 31, 16}, true);
    EXPECT_EQ(side[0], (TLayoutRect{0, 0, 15, 16}));
    EXPECT_EQ(side[1], (TLayoutRect{15, 0, 31, 16}));
    // state + 4 × kind; left and right use the horizontal picture's frames the same way.
    EXPECT_EQ(UpDownFrame(1, 0), 1);
    EXPECT_EQ(UpDownFrame(2, 0), 2);
    EXPECT_EQ(UpDownFrame(1, 1), 5);
    EXPECT_EQ(UpDownFrame(2, 1), 6);
    EXPECT_EQ(UpDownFrame(1, 2), 1);
    // Kind 3 folds onto kind 1, so the frame is 2 + 4 = 6.
    EXPECT_EQ(UpDownFrame(2, 3), 6);
}

TEST(FieldLayoutTest, AnEmbeddedUpDownKeepsThreePixelsOffItsEditsFrame) {
    // Gaps are measured between the two screen rectangles, and what is lacking to 3 is cut from
    // the paint area. In the second case the right gap is 200 - 198 = 2, so only 1 pixel goes and
    // 16 becomes 15. The left side is not cut.
    const TLayoutRect edit{100, 100, 200, 124};
    // Touching top, bottom and right.
    EXPECT_EQ(EmbeddedUpDownArea({0, 0, 16, 24}, edit, {184, 100, 200, 124}), (TLayoutRect{0, 3, 13, 21}));
    // One pixel in: two more.
    EXPECT_EQ(EmbeddedUpDownArea({0, 0, 16, 22}, edit, {182, 101, 198, 123}), (TLayoutRect{0, 2, 15, 20}));
    // Far enough: unchanged.
    EXPECT_EQ(EmbeddedUpDownArea({0, 0, 16, 18}, edit, {170, 103, 186, 121}), (TLayoutRect{0, 0, 16, 18}));
    // (20 - 7) / 2 = 6 and (11 - 4) / 2 = 3 are added to the corner at 10, 10.
    EXPECT_EQ(CentredIn({10, 10, 30, 21}, 7, 4), (TLayoutRect{16, 13, 23, 17}));
}

TEST(FieldLayoutTest, EditsHaveAFrameOnlyWithABorder) {
    EXPECT_TRUE(EditHasBorder(96, 20, {0, 0, 100, 24}));
    EXPECT_FALSE(EditHasBorder(100, 24, {0, 0, 100, 24}));
    // A difference in width alone is not a frame.
    EXPECT_FALSE(EditHasBorder(96, 24, {0, 0, 100, 24}));
    EXPECT_TRUE(EditPrintHasBorder(96, 20, {0, 0, 100, 24}));
    // Here both differences are exactly 2, which is not enough when printing.
    EXPECT_FALSE(EditPrintHasBorder(98, 22, {0, 0, 100, 24}));
}

// The two styles rank the flags differently. In the whole style disabled wins over everything; in
// the flat style pressed comes first, then focused or hot, and disabled shows only when none of
// those is set.
TEST(FieldLayoutTest, ComboStatesOfBothStyles) {
    struct Case {
        TComboLook Look;
        int Whole, Flat;
    } cases[] = {
        {{}, 1, 1},
        {{.Focused = true}, 4, 4},
        {{.Hot = true}, 4, 4},
        {{.Pressed = true}, 2, 2},
        {{.Focused = true, .Pressed = true}, 2, 2},
        {{.Disabled = true}, 3, 3},
        {{.Focused = true, .Disabled = true}, 3, 4},
        {{.Pressed = true, .Disabled = true}, 3, 2},
        {{.Hot = true, .Disabled = true}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Look.Focused << c.Look.Pressed << c.Look.Hot << c.Look.Disabled);
        EXPECT_EQ(ComboState(c.Look), c.Whole);
        EXPECT_EQ(ComboFlatState(c.Look), c.Flat);
    }
}

TEST(FieldLayoutTest, TheComboButtonSitsAtTheRightOrMirroredAtTheLeft) {
    const TComboParts right = ComboSideParts({0, 0, 120, 24}, 17, false);
    // The button is the given 17 plus 2 for the border, so it starts at 120 - 19 = 101, and the
    // inner area stops 2 pixels before it. The mirrored parts are these reflected across the width
    // of 120: 2..99 becomes 21..118.
    EXPECT_EQ(right.Inner, (TLayoutRect{2, 2, 99, 22}));
    EXPECT_EQ(right.Button, (TLayoutRect{101, 0, 120, 24}));
    EXPECT_EQ(right.Glyph, (TLayoutRect{101, 0, 118, 24}));
    const TComboParts left = ComboSideParts({0, 0, 120, 24}, 17, true);
    EXPECT_EQ(left.Inner, (TLayoutRect{21, 2, 118, 22}));
    EXPECT_EQ(left.Button, (TLayoutRect{0, 0, 19, 24}));
    EXPECT_EQ(left.Glyph, (TLayoutRect{2, 0, 19, 24}));

    // The strip is 16 wide inside a 1-pixel border, 103 to 119. The button is 15 wide against the
    // same outer edge and 10 high.
    const TComboFlatParts flat = ComboFlatParts({0, 0, 120, 24}, 15, 10, 16, false);
    EXPECT_EQ(flat.Strip, (TLayoutRect{103, 1, 119, 23}));
    EXPECT_EQ(flat.Button, (TLayoutRect{104, 1, 119, 11}));
    const TComboFlatParts flatLeft = ComboFlatParts({0, 0, 120, 24}, 15, 30, 16, true);
    EXPECT_EQ(flatLeft.Strip, (TLayoutRect{1, 1, 17, 23}));
    // A button height of 30 is cut to the strip, which ends at 23.
    EXPECT_EQ(flatLeft.Button, (TLayoutRect{1, 1, 16, 23}));
}

}  // namespace
