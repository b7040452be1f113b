/*
 * Checks the hint window at two levels: used directly, with its size calculated, shown and
 * released by the test, and through the application, which shows it when the mouse rests over a
 * control. The direct tests compare the window's place, style and pixels with the calculated
 * rectangle, and check which messages end a hint. The last one runs the whole path from mouse move
 * through pause to hint, and then a key press that removes it.
 */
#include "framework/ui/tests/UiTest.h"

#include <string>

#include "framework/ui/HintWindow.h"
#include "framework/ui/tests/TestControls.h"

namespace {

class HintWindowTest : public UiTest {};

// A text the hint must break into lines.
const std::string LongHint =
    "The selection is copied to the clipboard as plain text and as the rich text of the colours "
    "the file type gives it, so another program can take either";

TEST_F(HintWindowTest, ALongHintBreaksWithinTheMaximumWidthAndShowsItsText) {
    THintWindow hint(nullptr);
    // At this width the text fits on one line, so the height is one line of text plus the 6 pixels
    // of margins and border that the checks below take off.
    const TRect oneLine = hint.CalcHintRect(2000, "Copy", nullptr);
    const TRect size = hint.CalcHintRect(200, LongHint, nullptr);
    EXPECT_EQ(size.Left, 0);
    EXPECT_EQ(size.Top, 0);
    EXPECT_LE(size.Width(), 200 + 6) << "the text's width within the maximum, with margins and border";
    // The lower limit catches a text that is broken far too early.
    EXPECT_GT(size.Width(), 150);
    EXPECT_GE(size.Height(), 3 * (oneLine.Height() - 6)) << "several lines";

    hint.ActivateHint(Bounds(100, 120, size.Width(), size.Height()), LongHint);
    testkit::PumpUntilIdle();
    ASSERT_TRUE(hint.Showing());
    EXPECT_TRUE(IsWindowVisible(hint.Handle()));
    EXPECT_EQ(GetWindowLongPtrA(hint.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
    RECT r{};
    GetWindowRect(hint.Handle(), &r);
    EXPECT_EQ(TRect::From(r), Bounds(100, 120, size.Width(), size.Height()));
    EXPECT_EQ(hint.Caption(), LongHint);
    // The hint's colour, and text in the hint's text colour on every line.
    const testkit::Image shown = testkit::CaptureWindow(hint.Handle());
    const TRect all{0, 0, shown.Width, shown.Height};
    EXPECT_GT(testkit::CountPixels(shown, all, testkit::Rgb(clInfoBk)), shown.Width * shown.Height / 2);
    const int lineHeight = oneLine.Height() - 6;
    // Walks the text in bands one line high, leaving 2 pixels at top and bottom. With a line of 13
    // and a height of 45 the bands start at 2, 15 and 28. The next would end at 54, past 43, and
    // is left out.
    for (int top = 2; top + lineHeight <= shown.Height - 2; top += lineHeight)
        EXPECT_GT(testkit::CountPixels(shown, {0, top, shown.Width, top + lineHeight}, testkit::Rgb(clInfoText)), 20)
            << "line at " << top;
    // The mouse goes through to the window under it.
    EXPECT_EQ(SendMessageA(hint.Handle(), WM_NCHITTEST, 0, MAKELPARAM(110, 130)), HTTRANSPARENT);

    hint.ReleaseHandle();
    EXPECT_FALSE(hint.Showing());
    EXPECT_FALSE(hint.HandleAllocated());
}

TEST_F(HintWindowTest, KeysClicksAndCommandsAreTheMessagesThatEndAHint) {
    THintWindow hint(nullptr);
    const struct {
        UINT Msg;
        bool Ends;
    } cases[] = {{WM_KEYDOWN, true},      {WM_CHAR, true},        {WM_SYSKEYUP, true},   {WM_LBUTTONDOWN, true},
                 {WM_RBUTTONUP, true},    {WM_MOUSEWHEEL, true},  {WM_NCMOUSEMOVE, true}, {WM_COMMAND, true},
                 {CM_ACTIVATE, true},     {CM_DEACTIVATE, true},  {WM_MOUSEMOVE, false}, {WM_PAINT, false},
                 {WM_TIMER, false},       {WM_SETCURSOR, false}};
    for (const auto& c : cases) {
        // Everything but the message number is zero, so the answer rests on the number alone.
        MSG msg{};
        msg.message = c.Msg;
        EXPECT_EQ(hint.IsHintMsg(msg), c.Ends) << std::hex << c.Msg;
    }
    EXPECT_EQ(GetShortHint("Copy|Copies the selection"), "Copy");
    EXPECT_EQ(GetLongHint("Copy|Copies the selection"), "Copies the selection");
    // Without a bar the whole text serves as the long hint too.
    EXPECT_EQ(GetLongHint("Copy"), "Copy");
}

TEST_F(HintWindowTest, TheApplicationsHintOverAControlShowsInItsHintWindowAndAKeyEndsIt) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    auto* shape = form->Find<TTestShape>("Shape");
    shape->SetHint("Red square|The red square of the top panel");
    shape->SetShowHint(true);
    // The pause belongs to the whole application, so the old value is kept and put back at the end
    // for later tests.
    const int pause = Application->HintPause();
    Application->SetHintPause(20);
    testkit::MoveMouse(shape, {5, 5});
    const THintWindow& hint = Application->HintWindow();
    // The hint waits for its pause, and an empty queue doesn't mean it has come, so this waits for
    // the hint itself. The check after it reports a wait that ran out.
    testkit::PumpUntil([&] { return hint.Showing(); }, 20000);
    EXPECT_TRUE(hint.Showing());
    EXPECT_EQ(hint.Text(), "Red square");
    // Handle() needs a non-const object, while the application hands out a const reference.
    EXPECT_TRUE(IsWindowVisible(const_cast<THintWindow&>(hint).Handle()));
    // Shift types no character, so the key press itself has to end the hint.
    testkit::PressKey(VK_SHIFT);
    testkit::PumpUntilIdle();
    EXPECT_FALSE(hint.Showing()) << "a key takes the hint away";
    Application->SetHintPause(pause);
}

}  // namespace
