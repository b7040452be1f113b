// Where a themed tab control draws its strip, its tabs and its page frame.
#include <gtest/gtest.h>

#include "theme/controls/TabLayout.h"

namespace {

TEST(TabLayoutTest, TheSideComesFromTheStyle) {
    EXPECT_EQ(TabSideOf(0), TTabSide::Top);
    EXPECT_EQ(TabSideOf(0x2), TTabSide::Bottom);
    EXPECT_EQ(TabSideOf(0x80), TTabSide::Left);
    EXPECT_EQ(TabSideOf(0x82), TTabSide::Right);
}

TEST(TabLayoutTest, PageFrameStripAndBufferOnEverySide) {
    const TLayoutRect window{0, 0, 300, 200};
    struct Case {
        TTabSide Side;
        TLayoutRect Display, Page, Strip;
        TLayoutSize Buffer;
    } cases[] = {
        {TTabSide::Top, {4, 26, 296, 196}, {0, 23, 300, 200}, {0, 0, 300, 23}, {300, 23}},
        {TTabSide::Bottom, {4, 4, 296, 174}, {0, 0, 300, 177}, {0, 177, 300, 200}, {300, 23}},
        {TTabSide::Left, {30, 4, 296, 196}, {27, 0, 300, 200}, {0, 0, 27, 200}, {200, 27}},
        {TTabSide::Right, {4, 4, 270, 196}, {0, 0, 273, 200}, {273, 0, 300, 200}, {200, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Side));
        const TLayoutRect page = TabPageRect(c.Display, c.Side);
        EXPECT_EQ(page, c.Page);
        const TLayoutRect strip = TabStripRect(window, page, c.Side);
        EXPECT_EQ(strip, c.Strip);
        EXPECT_EQ(TabBufferSize(strip, c.Side), c.Buffer);
    }
}

TEST(TabLayoutTest, TabsMoveIntoTheBufferAsIfOnTop) {
    const TLayoutRect window{0, 0, 300, 200};
    // Top: one pixel down. Bottom: up to the strip's top and one more.
    EXPECT_EQ(TabInBuffer({2, 2, 60, 22}, TTabSide::Top, window, {0, 23, 300, 200}, 300), (TLayoutRect{2, 3, 60, 23}));
    EXPECT_EQ(TabInBuffer({2, 178, 60, 198}, TTabSide::Bottom, window, {0, 0, 300, 177}, 300),
              (TLayoutRect{2, 0, 60, 20}));
    // Left: the first tab (at the top) lies at the buffer's right end, so once turned
    // counter-clockwise it is at the top again and its text reads bottom to top.
    EXPECT_EQ(TabInBuffer({2, 2, 24, 60}, TTabSide::Left, window, {27, 0, 300, 200}, 200), (TLayoutRect{140, 2, 198, 24}));
    // Right: the first tab lies at the buffer's left end; turned clockwise it is at the top.
    EXPECT_EQ(TabInBuffer({276, 2, 298, 60}, TTabSide::Right, window, {0, 0, 273, 200}, 200), (TLayoutRect{1, 2, 59, 24}));
    EXPECT_EQ(TabCloseBox({10, 2, 70, 22}), (TLayoutRect{62, 4, 68, 10}));
}

TEST(TabLayoutTest, ATabSetSkipsATabThatDoesNotFitAndTriesTheNext) {
    // The third tab is too long; the fourth takes its place.
    EXPECT_EQ(TabSetPlaces({20, 20, 200, 20}, 0, 100, false), (std::vector<int>{0, 29, -1, 58}));
    // The scroller asks for 12 more pixels of room.
    EXPECT_EQ(TabSetPlaces({20, 20, 30}, 0, 97, false), (std::vector<int>{0, 29, 58}));
    EXPECT_EQ(TabSetPlaces({20, 20, 30}, 0, 97, true), (std::vector<int>{0, 29, -1}));
    EXPECT_EQ(TabSetPlaces({}, 5, 100, false), (std::vector<int>{}));
}

}  // namespace
