// The themed scroll bar's arithmetic: thumbs of scroll-bar controls, hit testing, dragging, the
// frames each part is drawn with and the drop-down list's dragged position.
#include <gtest/gtest.h>

#include <climits>

#include "theme/controls/ScrollbarGeometry.h"

namespace {

TEST(ScrollbarGeometry, MulDivRoundsHalfAwayFromZeroAndFailsOnZeroOrOverflow) {
    EXPECT_EQ(ScrollMulDiv(7, 1, 2), 4);
    EXPECT_EQ(ScrollMulDiv(-7, 1, 2), -4);
    EXPECT_EQ(ScrollMulDiv(168, 9, 100), 15);
    EXPECT_EQ(ScrollMulDiv(1, 1, 0), -1);
    EXPECT_EQ(ScrollMulDiv(INT_MAX, 2, 1), -1);
}

TEST(ScrollbarGeometry, ScrollControlThumbFollowsRangePageAndPosition) {
    // A bar 200 long with arrows of 16: the track is 168.
    struct Case {
        TScrollRange Range;
        bool ButtonDown;
        TThumbExtent Thumb;
    } cases[] = {
        {{0, 100, 10, 0}, false, {16, 31}},      // at the start the thumb touches the first arrow
        {{0, 100, 10, 50}, false, {100, 115}},
        {{0, 100, 10, 91}, false, {169, 184}},   // the last page ends at the second arrow
        {{10, 110, 10, 10}, false, {16, 31}},
        {{-50, 50, 10, 0}, false, {100, 115}},
        {{0, 1000, 2, 500}, false, {96, 104}},   // never shorter than 8, placed on the shorter track
        {{0, 1000, 2, 500}, true, {100, 100}},   // at a button-down without the minimum
        {{0, 100, 0, 50}, false, {92, 108}},     // no page: a thumb of one button
        {{0, 0, 0, 0}, false, {16, 32}},         // empty range: the thumb stays at the top
        {{0, 0, 1, 0}, false, {16, 24}},
        {{0, 0, 0, 0}, true, {16, 32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollControlThumb(200, 16, c.Range, c.ButtonDown), c.Thumb)
            << c.Range.Min << ".." << c.Range.Max << " page " << c.Range.Page << " pos " << c.Range.Pos
            << (c.ButtonDown ? " down" : "");
}

TEST(ScrollbarGeometry, HitTestNamesArrowsPagesAndThumb) {
    struct Case {
        int At, Part;
    } cases[] = {{0, ScrollLineUp},    {15, ScrollLineUp},    {16, ScrollPageUp},   {99, ScrollPageUp},
                 {100, ScrollThumb},   {114, ScrollThumb},    {115, ScrollPageDown}, {183, ScrollPageDown},
                 {184, ScrollLineDown}, {199, ScrollLineDown}, {250, ScrollLineDown}};
    for (const Case& c : cases) EXPECT_EQ(ScrollPartAt(c.At, 16, 100, 115, 200), c.Part) << c.At;
    // A bar shorter than two arrows is all arrows.
    EXPECT_EQ(ScrollPartAt(10, 16, 16, 16, 20), ScrollLineUp);
    EXPECT_EQ(ScrollPartAt(19, 16, 16, 16, 20), ScrollLineDown);
}

TEST(ScrollbarGeometry, DraggedThumbStaysBetweenTheArrows) {
    EXPECT_EQ(DraggedThumbStart(100, 20, 16, 200, 15), 120);
    EXPECT_EQ(DraggedThumbStart(100, -200, 16, 200, 15), 16);
    EXPECT_EQ(DraggedThumbStart(100, 200, 16, 200, 15), 169);
    EXPECT_EQ(DraggedThumbStart(100, 0, 16, 200, 15), 100);
}

TEST(ScrollbarGeometry, ShortBarsGetHalfLengthArrowsAndTheCellFollowsThePicture) {
    EXPECT_EQ(ArrowLength(16, 200), 16);
    EXPECT_EQ(ArrowLength(16, 32), 16);
    EXPECT_EQ(ArrowLength(16, 30), 15);
    EXPECT_EQ(ArrowLength(16, 0), 0);
    EXPECT_EQ(ScrollCellSize(17, 16), 17);
    EXPECT_EQ(ScrollCellSize(18, 16), 18);
    EXPECT_EQ(ScrollCellSize(19, 16), 16);
    EXPECT_EQ(ScrollCellSize(14, 16), 14);
    EXPECT_EQ(ScrollCellSize(13, 16), 16);
}

TEST(ScrollbarGeometry, FramesForNormalPressedHotAndDisabled) {
    EXPECT_EQ(ArrowFrame(9, ScrollLineUp, ScrollLineUp, true), 10);
    EXPECT_EQ(ArrowFrame(9, ScrollLineUp, ScrollLineUp, false), 12);
    EXPECT_EQ(ArrowFrame(9, ScrollLineUp, ScrollLineDown, true), 9);
    EXPECT_EQ(ArrowFrame(13, ScrollLineDown, ScrollLineDown, true), 14);
    EXPECT_EQ(ArrowFrame(5, ScrollLineDown, ScrollNoPart, false), 5);
    EXPECT_EQ(TrackFrame(true), 1);
    EXPECT_EQ(TrackFrame(false), 3);
    EXPECT_EQ(ThumbBodyFrame(ScrollThumb, true), 2);
    EXPECT_EQ(ThumbBodyFrame(ScrollThumb, false), 3);
    EXPECT_EQ(ThumbBodyFrame(ScrollPageUp, true), 1);
    EXPECT_EQ(GripFrame(true, ScrollNoPart, false), 20);
    EXPECT_EQ(GripFrame(true, ScrollThumb, true), 21);
    EXPECT_EQ(GripFrame(true, ScrollThumb, false), 22);
    EXPECT_EQ(GripFrame(false, ScrollNoPart, true), 17);
    EXPECT_EQ(GripFrame(false, ScrollThumb, false), 19);
}

TEST(ScrollbarGeometry, GripOnlyOnThumbsLongEnough) {
    EXPECT_EQ(GripOffset(40, 10), 15);
    EXPECT_EQ(GripOffset(15, 14), 0);
    EXPECT_EQ(GripOffset(16, 17), 0);
    EXPECT_EQ(GripOffset(15, 17), -1);
    EXPECT_EQ(GripOffset(8, 17), -1);
}

TEST(ScrollbarGeometry, DropListDragReachesBothEndsAndTheLastPage) {
    // A list of 100 items showing 10, with a 168-pixel track and a 17-pixel thumb.
    const TScrollRange list{0, 99, 10, 0};
    struct Case {
        TScrollRange Range;
        int Off, Thumb, Pos;
    } cases[] = {
        {list, 0, 17, 0},    {list, -10, 17, 0}, {list, 75, 17, 44},
        {list, 152, 17, 90},  // the last page: Max - Page + 1
        {list, 1000, 17, 90},
        {{5, 104, 10, 0}, 0, 17, 5},
        {{5, 104, 10, 0}, 152, 17, 95},
        {{0, 50, 0, 0}, 0, 16, 0},       // no page: the range over the whole track
        {{0, 50, 0, 0}, 76, 16, 23},
        {{0, 50, 0, 0}, 500, 16, 45},
        {{0, 9, 10, 0}, 50, 168, 0},     // everything shown: no room to move
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropListDragPosition(c.Off, 168, c.Thumb, c.Range), c.Pos)
            << c.Range.Min << ".." << c.Range.Max << " page " << c.Range.Page << " off " << c.Off;
}

}  // namespace
