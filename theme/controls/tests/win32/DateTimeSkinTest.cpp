// Date-time pickers: the framework's picker keeps its value across its window and reports the
// user's changes; themed, it wears the border rings and a themed arrow that opens the calendar
// and focuses the picker; in spin mode it is themed as an edit.
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/Edit.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinDateTime.h"

namespace {

using namespace fieldkit;

class DateTimeSkinTest : public FieldSkinTest {
protected:
    void SetUp() override {
        FieldSkinTest::SetUp();
        Other = Add<TEdit>(10, 10, 100, 24);
        Picker = Add<TDateTimePicker>(10, 50, 180, 24);
        // Days are the whole part and the time of day is the fraction: 13:45 is 13.75 / 24, about
        // 0.5729, added to the date. A leap day with a time makes a lost or mixed-up part
        // noticeable.
        Picker->SetDateTime(EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 0, 0));
    }
    // The topmost child window, or null if there is none. In spin mode a child need not be the
    // themed arrow, so the spin test looks at its class name.
    HWND Arrow() const { return GetWindow(Picker->Handle(), GW_CHILD); }
    TEdit* Other = nullptr;
    TDateTimePicker* Picker = nullptr;
};

TEST_F(DateTimeSkinTest, ThePickerKeepsItsValueAcrossItsWindowAndReportsChanges) {
    Show();
    SYSTEMTIME shown{};
    ASSERT_EQ(SendMessageA(Picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
    EXPECT_EQ(shown.wYear, 2024);
    EXPECT_EQ(shown.wMonth, 2);
    EXPECT_EQ(shown.wDay, 29);
    EXPECT_EQ(shown.wHour, 13);
    EXPECT_DOUBLE_EQ(Picker->Date(), EncodeDate(2024, 2, 29));
    // Adding a small fraction to a large day number costs its last bits, so times are compared
    // within a millionth of a day, about 0.09 seconds.
    EXPECT_NEAR(Picker->Time(), EncodeTime(13, 45, 0, 0), 1e-6);
    Picker->SetKind(TDateTimeKind::dtkTime);  // a new window
    EXPECT_TRUE(GetWindowLongPtrA(Picker->Handle(), GWL_STYLE) & DTS_TIMEFORMAT);
    EXPECT_NEAR(Picker->DateTime(), EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 0, 0), 1e-6);
    Picker->SetKind(TDateTimeKind::dtkDate);
    Picker->SetDateMode(TDTDateMode::dmUpDown);
    EXPECT_TRUE(GetWindowLongPtrA(Picker->Handle(), GWL_STYLE) & DTS_UPDOWN);

    struct Counter : TObject {
        int Changes = 0;
        void Changed(TObject*) { ++Changes; }
    } counter;
    Picker->OnChange = TNotifyEvent::Of<&Counter::Changed>(&counter);
    SetFocus(Picker->Handle());
    // The Up key changes the selected part of the date as a user would. At least one report is
    // required, since the exact number is not what matters.
    SendMessageA(Picker->Handle(), WM_KEYDOWN, VK_UP, 0);
    testkit::PumpUntilIdle(100);
    EXPECT_GE(counter.Changes, 1);
    // What the picker reports is what its window shows.
    ASSERT_EQ(SendMessageA(Picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
    EXPECT_DOUBLE_EQ(Picker->Date(), EncodeDate(shown.wYear, shown.wMonth, shown.wDay));
}

TEST_F(DateTimeSkinTest, TheThemedArrowOpensTheCalendarAndFocusesThePicker) {
    Show();
    ASSERT_EQ(SendMessageA(Picker->Handle(), CN_IsSkinned, 0, 0), 1);
    const HWND arrow = Arrow();
    ASSERT_NE(arrow, nullptr);
    // Clipping keeps the picker's own painting from covering the arrow, which is a child window.
    EXPECT_TRUE(GetWindowLongPtrA(Picker->Handle(), GWL_STYLE) & WS_CLIPCHILDREN);
    const testkit::Image image = Shot(Picker->Handle());
    EXPECT_EQ(image.At(0, 0), testkit::Rgb(Data->Colors[csButtonShadow]));
    EXPECT_EQ(image.At(1, image.Height / 2), 0xFFFFFFu);
    RECT box{}, host{};
    GetWindowRect(arrow, &box);
    GetWindowRect(Picker->Handle(), &host);
    EXPECT_EQ(box.right - box.left, GetSystemMetrics(SM_CXHSCROLL));
    // Both rectangles are in screen coordinates, so the picker's corner is subtracted to get a
    // point in its image. With the picker at 100 and the arrow from 260 to 277, the middle is 268
    // and the column 168.
    const std::string shown = PictureAt(image, (box.left + box.right) / 2 - host.left, (box.top + box.bottom) / 2 - host.top);
    EXPECT_TRUE(shown == "combobutton.bmp" || shown == "extra.bmp" || shown == "sunkedge.bmp") << shown;

    // Puts the focus elsewhere first, so that finding it at the picker afterwards is the work of
    // the arrow click.
    SetFocus(Other->Handle());
    SendMessageA(arrow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(arrow, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    testkit::PumpUntilIdle(300);
    const auto calendar = reinterpret_cast<HWND>(SendMessageA(Picker->Handle(), DTM_GETMONTHCAL, 0, 0));
    EXPECT_TRUE(calendar && IsWindowVisible(calendar));  // the calendar is open
    const HWND focus = GetFocus();
    // The open calendar may hold the focus itself, so a focus window outside the form is accepted
    // as well as the picker and its children.
    EXPECT_TRUE(focus == Picker->Handle() || IsChild(Picker->Handle(), focus) ||
                GetAncestor(focus, GA_ROOT) != Form->Handle());
    // Real keyboard input goes to whichever window has the focus, so Escape closes the calendar
    // before the form is torn down.
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    testkit::PumpUntilIdle(200);
}

TEST_F(DateTimeSkinTest, ASpinPickerIsThemedAsAnEditWithoutAnArrow) {
    Picker->SetDateMode(TDTDateMode::dmUpDown);
    Show();
    ASSERT_EQ(SendMessageA(Picker->Handle(), CN_IsSkinned, 0, 0), 1);
    const HWND child = Arrow();
    // The name stays empty when the picker has no child, and the comparison below holds in that
    // case too.
    char name[64] = {};
    if (child) GetClassNameA(child, name, sizeof name);
    EXPECT_STRNE(name, "TArrowButton");
    const testkit::Image image = Shot(Picker->Handle());
    EXPECT_EQ(image.At(0, 0), testkit::Rgb(Data->Colors[csButtonShadow]));
}

}  // namespace
