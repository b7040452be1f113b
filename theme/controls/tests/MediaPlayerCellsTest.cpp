// The media player's row as the themed overlay lays it out: buttons read from set texts, the cell
// under a point, and each button's frame and glyph look.
#include <gtest/gtest.h>

#include "theme/controls/MediaPlayerCells.h"

namespace {

TEST(MediaPlayerCells, ButtonsAreThoseNamedInTheSetText) {
    const TMPButtonSet some = ButtonsNamedIn("[btPlay,btStop,btEject]");
    EXPECT_EQ(CountButtons(some), 3);
    EXPECT_TRUE(some[btPlay] && some[btStop] && some[btEject]);
    EXPECT_FALSE(some[btPause] || some[btStep]);
    EXPECT_EQ(CountButtons(ButtonsNamedIn("[]")), 0);
    EXPECT_EQ(CountButtons(ButtonsNamedIn("")), 0);
    EXPECT_EQ(CountButtons(ButtonsNamedIn("[btPlay,btPause,btStop,btNext,btPrev,btStep,btBack,btRecord,btEject]")), 9);
}

TEST(MediaPlayerCells, APointBelongsToTheCellOfTheVisibleButtons) {
    const TMPButtonSet three = ButtonsNamedIn("[btPause,btNext,btRecord]");
    struct Case {
        int X, Button;
    } cases[] = {
        {0, btPause}, {49, btPause}, {50, btPause},  // a boundary pixel belongs to the left cell
        {51, btNext},  {100, btNext}, {101, btRecord}, {150, btRecord}, {151, MPNoButton}, {-1, MPNoButton},
    };
    for (const Case& c : cases) EXPECT_EQ(FindButtonAt(three, 50, c.X), c.Button) << c.X;
    EXPECT_EQ(FindButtonAt(TMPButtonSet{}, 50, 10), MPNoButton);
}

TEST(MediaPlayerCells, FramesAndLooks) {
    EXPECT_EQ(MPButtonFrame(false, true), 1);
    EXPECT_EQ(MPButtonFrame(true, true), 2);
    EXPECT_EQ(MPButtonFrame(false, false), 3);
    EXPECT_EQ(MPButtonFrame(true, false), 3);
    EXPECT_EQ(MPButtonLook(true, false), glEnabled);
    EXPECT_EQ(MPButtonLook(true, true), glColoured);
    EXPECT_EQ(MPButtonLook(false, true), glDisabled);
    EXPECT_EQ(std::string(MPLookName(MPButtonLook(false, false))) + "_" + std::string(MPGlyphName(btRecord)),
              "DI_MPRECORD");
    EXPECT_EQ(MPButtonName(btBack), "btBack");
    EXPECT_EQ(MPGlyphName(MPNoButton), "");
}

}  // namespace
