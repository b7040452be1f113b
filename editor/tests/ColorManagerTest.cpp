/*
 * Checks that a new colour manager lists sixteen named colours and then clNone, that a lookup
 * gives the position in that list or -1 for a colour outside it, and that UpdateColorList leaves
 * the list as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/CustomColorManager.h"

TEST(CustomColorManager, ListsTheGridColoursThenNone) {
    TCustomColorManager manager;
    const std::vector<TColor> expected = {clBlack, clMaroon, clGreen, clOlive, clNavy,    clPurple, clTeal,
                                          clSilver, clGray,  clRed,   clLime,  clYellow, clBlue,   clFuchsia,
                                          clAqua,  clWhite, clNone};
    EXPECT_EQ(manager.ColorList(), expected);
    EXPECT_EQ(manager.ColorIndex(clSilver), 7);
    EXPECT_EQ(manager.ColorIndex(clNone), TCustomColorManager::NoneIndex);
    EXPECT_EQ(manager.ColorIndex(0x123456), -1);
    manager.UpdateColorList();
    EXPECT_EQ(manager.ColorList(), expected);
    EXPECT_EQ(manager.State(), TColorEditState::csFountainColor);
}
