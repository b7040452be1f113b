/*
 * Checks the layout of caption buttons and caption text on plain structures, without a real
 * window. The first tests build a button and a window state, then ask SysBtnVisible whether the
 * button shows and whether it is enabled, which depends on two visibility codes, the button's
 * action and sometimes a callback. The later ones give SetSysbtnRect and CaptionTextRect a made-up
 * frame and compare the rectangles with values worked out by hand. Tables hold most cases, and
 * their failure messages name the code, action or alignment concerned.
 */
#include "theme/forms/CaptionLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TSkinFormIcon;

// The defaults give a second code of 0, which leaves the decision to the first, and alignment 1,
// which measures X from the window's right edge.
TSkinSysButtonExtras Button(int action, int visibility, int visibility1 = 0, int align = 1, int x = 0, int y = 0) {
    TSkinSysButtonExtras b;
    b.Action = action;
    b.Visibility = visibility;
    b.Visibility1 = visibility1;
    b.Align = align;
    b.Xcoord = x;
    b.Ycoord = y;
    return b;
}

// The flags choose the caption icons the window has; all other state keeps the structure's
// defaults, and the tests change it afterwards.
TCaptionWindow Window(bool system = true, bool min = true, bool max = true) {
    TCaptionWindow w;
    if (system) w.Icons.Include(sbisystem);
    if (min) w.Icons.Include(sbiMin);
    if (max) w.Icons.Include(sbiMax);
    return w;
}

// Passes no callback, so a code from 1000 to 2000 has nobody to ask; the enabled half of the
// answer is dropped.
bool Shows(const TSkinSysButtonExtras& b, const TCaptionWindow& w) { return SysBtnVisible(b, w, nullptr).Visible; }

TEST(CaptionLayout, EachVisibilityCodeShowsItsButtonInItsStatesOnly) {
    // Each window differs from the normal one in the one respect its name tells, except that bare
    // lacks both minimise and maximise, and box is a dialog that is also a message box.
    TCaptionWindow normal = Window(), maximized = Window(), inactive = Window(), noMax = Window(true, true, false),
                   noMin = Window(true, false, true), bare = Window(true, false, false), dialog = Window(),
                   box = Window(), mdi = Window();
    maximized.Maximized = true;
    inactive.Active = false;
    dialog.BorderStyle = box.BorderStyle = TSkinFormBorder::sbsDialog;
    box.IsMessageBox = true;
    mdi.MDIChildMaximizedInMenuBar = true;
    struct Case {
        int Code;
        std::string Shown;  // over normal, maximized, inactive, noMax, noMin, bare, dialog, box, mdi
    } const cases[] = {
        {-1, "........."}, {0, "xxxxxxxxx"},  {1, ".x......."},   {2, "x.xxxxxxx"},  {3, "xx.xxxxxx"},
        {4, "..x......"},  {6, "xxxxx.xxx"},  {8, "xxxxx.xxx"},   {7, "...x.x..."},  {9, "....xx..."},
        {100, "........x"}, {200, "......x.."}, {201, "xxxxxxxxx"}, {999, "xxxxxxxxx"}, {5, "........."},
        {2001, "........."}, {-7, "........."},
    };
    // The order must match the columns of Shown. Code 200, "......x..", shows on the seventh
    // window, the dialog, but not on the eighth, the message box; code 6 hides the button only on
    // bare.
    const TCaptionWindow* windows[] = {&normal, &maximized, &inactive, &noMax, &noMin, &bare, &dialog, &box, &mdi};
    for (const Case& c : cases) {
        std::string got;
        // Action 5 has no rules of its own; the second code 0 lets the first decide.
        for (const TCaptionWindow* w : windows) got += Shows(Button(5, c.Code), *w) ? 'x' : '.';
        EXPECT_EQ(got, c.Shown) << "code " << c.Code;
    }
}

TEST(CaptionLayout, TheSecondCodeNarrowsTheFirst) {
    TCaptionWindow maximized = Window();
    maximized.Maximized = true;
    const TCaptionWindow normal = Window(), bare = Window(true, false, false);
    // A button shows when neither code hides it: 1 with 2 asks for maximised and not maximised at
    // once, so it never shows. Some codes act differently in second place: 100 alone shows only on
    // the maximised MDI child, but as the second code it lets the first decide.
    struct Case {
        int First, Second;
        bool Normal, Maximized, Bare;
    } const cases[] = {
        {0, -1, false, false, false}, {0, 1, false, true, false},   {0, 2, true, false, true},
        {0, 6, true, true, false},    {0, 100, true, true, true},   {2, 100, true, false, true},
        {0, 1500, true, true, true},  {0, 2000, true, true, true},  {0, 2001, false, false, false},
        {0, 201, true, true, true},   {0, 5, false, false, false},  {1, 2, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shows(Button(5, c.First, c.Second), normal), c.Normal) << c.First << "/" << c.Second;
        EXPECT_EQ(Shows(Button(5, c.First, c.Second), maximized), c.Maximized) << c.First << "/" << c.Second;
        EXPECT_EQ(Shows(Button(5, c.First, c.Second), bare), c.Bare) << c.First << "/" << c.Second;
    }
}

TEST(CaptionLayout, CustomCodesAskTheWindowWithTheCodeAndTheAction) {
    // Records each question, so the test can check which code and action were passed as well as
    // what came of the answer.
    std::vector<std::pair<int, int>> asked;
    int answer = 0;
    const TAskVisibility ask = [&](int code, int action) {
        asked.emplace_back(code, action);
        return answer;
    };
    const TCaptionWindow w = Window();
    EXPECT_FALSE(SysBtnVisible(Button(40, 1000), w, ask).Visible);
    answer = 1;
    EXPECT_TRUE(SysBtnVisible(Button(41, 2000), w, ask).Visible);
    // A negative answer hides the button just as 0 does.
    answer = -5;
    EXPECT_FALSE(SysBtnVisible(Button(42, 1234), w, ask).Visible);
    // Without a callback a custom first code hides its button; as a second code, in the test
    // above, 1500 hides nothing.
    EXPECT_FALSE(SysBtnVisible(Button(43, 1500), w, nullptr).Visible);
    // Both ends of the range, 1000 and 2000, do ask. Button 43 is missing because it had no
    // callback.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1000, 40}, {2000, 41}, {1234, 42}}));
    // Codes outside 1000 to 2000 never ask.
    SysBtnVisible(Button(44, 999), w, ask);
    SysBtnVisible(Button(45, 2001), w, ask);
    EXPECT_EQ(asked.size(), 3u);
}

TEST(CaptionLayout, ActionsHideOrDisableTheirButtonsAsTheWindowAllows) {
    TCaptionWindow dialog = Window();
    dialog.BorderStyle = TSkinFormBorder::sbsDialog;
    // Expected holds visible, then enabled. Actions 1 and 2 stay visible but are disabled when the
    // window lacks their icon or the system icon, while 0 is hidden without the system icon. A
    // dialog hides 3, 11 and 12.
    struct Case {
        int Action;
        TCaptionWindow W;
        TCaptionButtonShow Expected;
    } const cases[] = {
        {0, Window(), {true, true}},
        {0, Window(false), {false, true}},
        {1, Window(), {true, true}},
        {1, Window(true, true, false), {true, false}},
        {1, Window(false, true, true), {true, false}},
        {2, Window(), {true, true}},
        {2, Window(true, false, true), {true, false}},
        {2, Window(false), {true, false}},
        {3, Window(), {true, true}},
        {3, dialog, {false, true}},
        {11, dialog, {false, true}},
        {12, dialog, {false, true}},
        {12, Window(false, false, false), {true, true}},
        {22, Window(false, false, false), {true, true}},
    };
    // Visibility code 0 shows a button in all the window states, so what is seen here comes from
    // the action alone.
    for (const Case& c : cases) EXPECT_EQ(SysBtnVisible(Button(c.Action, 0), c.W, nullptr), c.Expected) << c.Action;
}

TEST(CaptionLayout, ButtonsArePlacedByTheirAlignment) {
    // The numbers differ enough to show which edge an alignment measures from.
    TCaptionFrame frame;
    frame.Width = 400;
    frame.FrameTop = 30;
    frame.FrameRight = 8;
    frame.MenuBarHeight = 20;
    frame.MenuBarLeftWidth = 4;
    frame.IconSize = 16;
    frame.CaptionRect = {40, 5, 200, 25};
    // The button is 24 by 18. Alignment 1 gives 400 - 34 = 366; 2 and 8 end X before the caption's
    // left edge, 40 - 2 - 24 = 14; 3 and 9 start X after its right edge, 200 + 2 = 202. Alignment
    // 100 lies in the menu bar: 400 - 8 - 4 - 30 = 358 across and 30 + (20 - 18) / 2 = 31 down.
    // The unknown 5 ignores X and Y and stays at the origin.
    struct Case {
        int Align, X, Y;
        TFrameRect Expected;
    } const cases[] = {
        {0, 7, 3, {7, 3, 31, 21}},          {1, 34, 6, {366, 6, 390, 24}},   {2, 2, 6, {14, 6, 38, 24}},
        {8, 2, 6, {14, 6, 38, 24}},         {3, 2, 6, {202, 6, 226, 24}},    {9, 2, 6, {202, 6, 226, 24}},
        {100, 30, 0, {358, 31, 382, 49}},   {5, 9, 9, {0, 0, 24, 18}},
    };
    for (const Case& c : cases) {
        std::vector<TCaptionButtonPlace> buttons{{Button(0, 0, 0, c.Align, c.X, c.Y), 24, 18, true, {}}};
        SetSysbtnRect(buttons, frame);
        EXPECT_EQ(buttons[0].Rect, c.Expected) << "align " << c.Align;
    }
}

TEST(CaptionLayout, PlacementSkipsHiddenAndPicturelessButtonsAndKeepsTheRightmostLeftEdge) {
    TCaptionFrame frame;
    frame.Width = 300;
    frame.IconSize = 16;
    std::vector<TCaptionButtonPlace> buttons{
        {Button(0, 0, 0, 1, 34, 5), 24, 18, true, {}},   // close: left edge 266
        {Button(1, 0, 0, 1, 60, 5), 24, 18, true, {}},   // maximise: 240
        {Button(2, 0, 0, 1, 10, 5), 24, 18, false, {}},  // hidden: 290, not counted
        {Button(2, 0, 0, 1, 5, 5), 0, 0, true, {}},      // no picture: 295, not counted
        {Button(9, 0, 0, 1, 400, 5), 24, 18, true, {}},  // beyond the left edge: not counted
        // The window's icon is one icon-sized cell, whatever its picture's frames say.
        {Button(3, 0, 0, 0, 6, 7), 2, 16, true, {}},
    };
    // The result is the largest left edge among the buttons that count: 266 beats 240. The caption
    // text of popups is later clipped against such an edge.
    EXPECT_EQ(SetSysbtnRect(buttons, frame), 266);
    // Skipped buttons keep an empty rectangle.
    EXPECT_EQ(buttons[2].Rect, TFrameRect{});
    EXPECT_EQ(buttons[3].Rect, TFrameRect{});
    // Action 3 takes the frame's IconSize of 16 for both sides, not the 2 by 16 given with the
    // button.
    EXPECT_EQ(buttons[5].Rect, (TFrameRect{6, 7, 22, 23}));
    // A button placed from the left does not count, so the result is 0, meaning no edge was found.
    std::vector<TCaptionButtonPlace> none{{Button(0, 0, 0, 0, 5, 5), 24, 18, true, {}}};
    EXPECT_EQ(SetSysbtnRect(none, frame), 0);
}

TEST(CaptionLayout, CaptionTextIsPlacedByAlignmentAndClippedBeforeTheButtons) {
    const TFrameRect r{6, 0, 394, 30};  // the caption between the side borders
    // The text box is the text plus both back margins: 100 + 6 + 6 = 112 wide. Left aligned it
    // starts at 6 + 26 = 32 and ends at 144. Its top is (30 - 14) / 2 + 8 / 2 = 12.
    TCaptionTextStyle style;
    style.TextShift = 26;
    style.TextShiftVert = 8;
    style.TextRightClip = 90;
    style.TXTBackleft = 6;
    style.TXTBackRight = 6;
    // Left: shifted, centred vertically plus half the vertical shift.
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style), (TFrameRect{32, 12, 144, 26}));
    // Centred: the widened text (112) in the middle of r.
    style.TextAlignment = 1;
    // The left edge is 6 + (388 - 112) / 2 = 144; TextShift plays no part when centred.
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style), (TFrameRect{144, 12, 256, 26}));
    // Right: ending TextRightClip before r's right edge.
    style.TextAlignment = 2;
    // The right edge is 394 - 90 = 304, and the left is 304 - 112 = 192.
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style), (TFrameRect{192, 12, 304, 26}));
    // Right to left: at the right whatever the alignment.
    style.TextAlignment = 0;
    style.RightToLeft = true;
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style), (TFrameRect{192, 12, 304, 26}));
    style.RightToLeft = false;
    // A long text stops TextRightClip before the right edge; a popup's stops 5 before its buttons.
    EXPECT_EQ(CaptionTextRect(r, 500, 14, style).Right, 304);
    style.Popup = true;
    style.RightmostButtonLeft = 280;
    EXPECT_EQ(CaptionTextRect(r, 500, 14, style).Right, 275);
    // A limit of 5 - 5 = 0 would lie left of the text's start, so it is not applied and the text
    // keeps its full width.
    style.RightmostButtonLeft = 5;
    EXPECT_EQ(CaptionTextRect(r, 500, 14, style).Right, 6 + 26 + 512);
    // A dialog's left-aligned text starts 16 pixels further left.
    style.Popup = false;
    style.DialogBorder = true;
    // Only the left edge moves, 32 - 16 = 16; the right edge stays at 144, so the box grows wider.
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style), (TFrameRect{16, 12, 144, 26}));
    style.TextAlignment = 1;
    // Centred text in a dialog is not moved.
    EXPECT_EQ(CaptionTextRect(r, 100, 14, style).Left, 144);
}

}  // namespace
