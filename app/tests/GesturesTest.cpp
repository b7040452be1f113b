/*
 * Checks mouse gestures from the single step to the action bound to them. A step's direction is a
 * digit laid out as on a numeric keypad, a stroke collects such digits as text, and the text
 * becomes an integer code. That code is then looked up in the process list or checked for
 * conflicts before it is bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GestureBindings.h"
#include "app/GestureCapture.h"

namespace {

// A step turns diagonal unless half of one axis, truncated, exceeds the other. For (20, 41) half
// is 20, not more than 20, so the result is 3; for (20, 42) it is 21, so the result is 2.
TEST(Gestures, DirectionOfAStep) {
    const struct {
        int dx, dy, direction;
    } cases[] = {
        {0, 0, 0},     {19, -19, 0},  {-19, 19, 0},  // not yet 20 pixels along either axis
        {20, 0, 6},    {-20, 0, 4},   {0, 20, 2},    {0, -20, 8},
        {30, 10, 6},   {0, 30, 2},    {25, 12, 3},   {-25, 12, 1},  {-25, -12, 7}, {25, -12, 9},
        {20, 20, 3},   {20, -20, 9},  {-20, 20, 1},  {-20, -20, 7},
        {20, 41, 3},   {20, 42, 2},   {41, 20, 3},   {42, 20, 6},   // exact halves are not more
        {20, -41, 9},  {-41, 20, 1},  {-41, -20, 7}, {20, -43, 8},  // halves of odd negatives truncate
    };
    for (const auto& c : cases)
        EXPECT_EQ(GestureDirection({100, 100}, 100 + c.dx, 100 + c.dy), c.direction) << c.dx << "," << c.dy;
}

TEST(Gestures, CaptureOfAStroke) {
    // A direction seen for one step gives way to the next one. Steps 2, 2, 6, 2 read "26" after
    // the third and "22" after the fourth. Moves under 20 pixels keep their starting point, so
    // they add up.
    const struct {
        const char* name;
        std::vector<TGesturePoint> moves;  // from (0, 0)
        std::string text;
        int code;
    } cases[] = {
        {"no movement", {{5, 5}, {-3, 10}}, "", 0},
        {"down three steps, then right three", {{0, 20}, {0, 40}, {0, 60}, {20, 60}, {40, 60}, {60, 60}}, "26", 26},
        {"short moves add up", {{0, 10}, {0, 19}, {3, 25}}, "2", 2},
        {"a single step between two runs is dropped", {{0, 20}, {0, 40}, {20, 40}, {20, 60}}, "22", 22},
        {"the last direction stays after one step", {{0, 20}, {0, 40}, {20, 40}}, "26", 26},
        {"a first single step is dropped", {{0, 20}, {20, 20}, {40, 20}}, "6", 6},
        {"eleven directions leave the 32-bit range",
         {{0, 20},  {0, 40},  {20, 40},  {40, 40},  {40, 60},  {40, 80},  {60, 80},  {80, 80},
          {80, 100}, {80, 120}, {100, 120}, {120, 120}, {120, 140}, {120, 160}, {140, 160}, {160, 160},
          {160, 180}, {160, 200}, {180, 200}, {200, 200}, {200, 220}, {200, 240}},
         "26262626262", 0},
    };
    for (const auto& c : cases) {
        TGestureCapture capture;
        // Leftover text shows that Begin clears it: the row without movement expects an empty
        // string.
        capture.Text = "old";
        capture.Begin(0, 0);
        EXPECT_TRUE(capture.Capturing);
        for (const TGesturePoint& p : c.moves) capture.Move(p.X, p.Y);
        EXPECT_EQ(capture.Text, c.text) << c.name;
        EXPECT_EQ(GestureCodeOf(capture.Text), c.code) << c.name;
    }
}

TEST(Gestures, CodesOfDigitStrings) {
    // Text that is no whole number, or one beyond 2147483647, gives 0, the same code as no
    // gesture.
    const struct {
        const char* text;
        int code;
    } cases[] = {{"", 0}, {"26", 26}, {"2147483647", 2147483647}, {"2147483648", 0}, {"2626262626", 0}, {"-5", -5}, {"2x", 0}};
    for (const auto& c : cases) EXPECT_EQ(GestureCodeOf(c.text), c.code) << c.text;
}

class GestureBindings : public ::testing::Test {
protected:
    // Built afresh for each test, so codes set in one test do not reach another.
    TProcessList list;
    void SetUp() override { BuildProcessList(list); }
};

TEST_F(GestureBindings, TheFirstRowByRowIndexThenGroupIsFound) {
    // The first index is the group, the second the row within it.
    list[0][1].GestureCode = 26;  // acOpen
    list[3][0].GestureCode = 26;  // acTouka: row 0 comes before row 1 of any group
    list[4][1].GestureCode = 62;  // acClalc
    ASSERT_NE(FindGestureRow(list, 26), nullptr);
    EXPECT_EQ(FindGestureRow(list, 26)->ActionName, "acTouka");
    EXPECT_EQ(FindGestureRow(list, 62)->ActionName, "acClalc");
    EXPECT_EQ(FindGestureRow(list, 84), nullptr);
    EXPECT_EQ(FindGestureRow(list, 0), nullptr) << "code 0 is no gesture, though unbound rows hold it";
}

TEST_F(GestureBindings, TheEditorRefusesLongAndTakenCodes) {
    list[2][8].GestureCode = 48;  // acGrep
    // The sign counts towards the limit of eight characters: 12345678 fits, -12345678 has nine.
    // Code 0 is no conflict even though unbound rows hold it.
    const struct {
        int code;
        TGestureConflict conflict;
    } cases[] = {{0, TGestureConflict::None},          {12345678, TGestureConflict::None},
                 {123456789, TGestureConflict::TooLong}, {-1234567, TGestureConflict::None},
                 {-12345678, TGestureConflict::TooLong}, {48, TGestureConflict::InUse},
                 {84, TGestureConflict::None}};
    for (const auto& c : cases) EXPECT_EQ(FindGestureConflict(list, c.code), c.conflict) << c.code;
}

}  // namespace
