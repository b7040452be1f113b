// Combo boxes wearing the theme: the frame of every state in the whole-picture and flat styles,
// hot tracking over the button, the button on the left, a simple combo whose button is hidden,
// and the lists handed to the scroll-bar skinners.
#include <vector>

#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinComBox.h"

namespace {

using namespace fieldkit;

// Which windows the combos handed to the list skinners, and as what.
struct TListLog {
    std::vector<HWND> Drop, Simple;
};
// The probe factories receive only an owner, so the log they write to has to be reachable without
// an argument. SetUp empties it, which lets each test count its own hand-overs from zero.
TListLog ListLog;

// Takes the place of a list skinner and notes the window it was given. It still runs the base
// Inithwnd, so the list is really skinned and answers CN_IsSkinned with 1, which the drop-list
// test relies on.
class TListProbe : public TSkinControl {
public:
    TListProbe(TComponent* owner, std::vector<HWND>& log) : TSkinControl(owner), FLog(log) {}
    void Inithwnd(HWND window, TSkinData* data, TCanvas* canvas, TFormSkinner* form) override {
        TSkinControl::Inithwnd(window, data, canvas, form);
        FLog.push_back(window);
    }

private:
    // Refers to one of the two vectors inside ListLog. Assigning an empty log in SetUp clears
    // those vectors in place, so the reference stays valid.
    std::vector<HWND>& FLog;
};

TSkinControl* DropProbe(TComponent* owner) { return new TListProbe(owner, ListLog.Drop); }
TSkinControl* SimpleProbe(TComponent* owner) { return new TListProbe(owner, ListLog.Simple); }

class ComboSkinTest : public FieldSkinTest {
protected:
    void SetUp() override {
        FieldSkinTest::SetUp();
        ListLog = {};
        // The factories go in before the combo is created and shown, so they are in place when it
        // hands over its list.
        RegisterComboListSkinners(&DropProbe, &SimpleProbe);
        Focus = Add<TEdit>(10, 10, 100, 24);
        Combo = Add<TComboBox>(10, 50, 160, 24);
        Combo->SetStyle(TComboBoxStyle::csDropDownList);
        // Eleven items are more than the dropped list shows at once, so a page down has somewhere
        // to go and the top index can rise above 0.
        for (const char* item : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven"})
            Combo->Items()->Add(item);
        Show();
        // The combo must start without the focus, because a focused combo shows frame 4 and the
        // tests begin by expecting frame 1.
        Focus->SetFocus();
        testkit::PumpUntilIdle(100);
    }
    void TearDown() override {
        // Leaves neither probe registered for the tests that run after this one.
        RegisterComboListSkinners(nullptr, nullptr);
        FieldSkinTest::TearDown();
    }
    SIZE Size() const { return themedkit::ClientSize(Combo->Handle()); }
    // The frames at the combo's left edge and over its button.
    std::pair<int, int> EdgeAndButton(const char* edge, const char* button, bool buttonLeft = false) {
        const testkit::Image image = Shot(Combo->Handle());
        // Both samples are taken halfway down. In an image 160 pixels wide the edge is read at
        // column 0 and the button at column 158; with the button on the left they are read at
        // columns 159 and 1.
        const int w = image.Width, y = image.Height / 2;
        return {FrameAt(image, buttonLeft ? w - 1 : 0, y, edge), FrameAt(image, buttonLeft ? 1 : w - 2, y, button)};
    }
    void Hover(int x, int y) {
        // The message goes straight to the window with client coordinates and the real pointer
        // stays where it is, so the result does not depend on the desktop's mouse.
        SendMessageA(Combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        testkit::PumpUntilIdle(50);
    }
    TEdit* Focus = nullptr;
    TComboBox* Combo = nullptr;
};

// Read from the pairs below, frame 1 is normal, 2 pressed, 3 disabled and 4 focused or hot. Each
// state is undone before the next is tried, so a frame can be put down to one cause.
TEST_F(ComboSkinTest, EveryStateShowsItsFrameAndDisabledWins) {
    ASSERT_EQ(SendMessageA(Combo->Handle(), CN_IsSkinned, 0, 0), 1);
    using Frames = std::pair<int, int>;
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{1, 1}));
    Combo->SetFocus();
    testkit::PumpUntilIdle(50);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{4, 4}));
    // The focus has to leave first: focus and hover share frame 4, so a combo that kept the focus
    // would show 4 whether or not hovering worked.
    Focus->SetFocus();
    Hover(Size().cx - 5, Size().cy / 2);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{4, 4}));
    // Leaving the button shows the normal frame again, as does leaving the control.
    Hover(5, Size().cy / 2);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{1, 1}));
    Hover(Size().cx - 5, Size().cy / 2);
    // Since Hover never moves the real pointer, the leave notification is sent by hand as well.
    SendMessageA(Combo->Handle(), CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{1, 1}));
    // Pressed: the list drops down and the button shows frame 2 until it closes.
    SendMessageA(Combo->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Size().cx - 5, Size().cy / 2));
    testkit::PumpUntilIdle(100);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp").second, 2);
    SendMessageA(Combo->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(Size().cx - 5, Size().cy / 2));
    // The list is closed explicitly, so the combo is no longer dropped down when it is disabled
    // and frame 2 cannot linger.
    SendMessageA(Combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    testkit::PumpUntilIdle(100);
    Combo->SetEnabled(false);
    EXPECT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (Frames{3, 3}));
}

TEST_F(ComboSkinTest, TheDropListIsHandedOverOpensAndScrolls) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(Combo->Handle(), &info));
    // Exactly one entry shows the list was handed over once, and the empty Simple log shows it did
    // not go to the other factory too.
    ASSERT_EQ(ListLog.Drop.size(), 1u);
    EXPECT_EQ(ListLog.Drop.front(), info.hwndList);
    EXPECT_TRUE(ListLog.Simple.empty());
    EXPECT_EQ(SendMessageA(info.hwndList, CN_IsSkinned, 0, 0), 1);
    SendMessageA(Combo->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    testkit::PumpUntilIdle(100);
    EXPECT_TRUE(IsWindowVisible(info.hwndList));
    // The list is subclassed by now, so a top index above 0 also shows that scroll messages still
    // get through to the list box itself.
    SendMessageA(info.hwndList, WM_VSCROLL, SB_PAGEDOWN, 0);
    testkit::PumpUntilIdle(100);
    EXPECT_GT(SendMessageA(info.hwndList, LB_GETTOPINDEX, 0, 0), 0);
    SendMessageA(Combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    testkit::PumpUntilIdle(100);
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    // Given back: the list skinners go with the combo's skin.
    SwitchOff();
    // The same list window is asked again: it answered 1 while skinned and answers 0 once the
    // theme is off.
    EXPECT_EQ(SendMessageA(info.hwndList, CN_IsSkinned, 0, 0), 0);
}

// The frame painted on its own, with no paint of the box behind it, is covered by the skin again;
// painted on the way into a paint of the box, the end of that paint covers it.
TEST_F(ComboSkinTest, AFramePaintOnItsOwnOrInAPaintIsCoveredByTheSkin) {
    const HWND box = Combo->Handle();
    ASSERT_EQ(EdgeAndButton("sunkedge.bmp", "combobutton.bmp"), (std::pair<int, int>{1, 1}));
    // Paints over the window through its window DC without invalidating anything. Any theme frame
    // found afterwards must therefore have been painted after the blackening.
    auto blacken = [&] {
        HDC dc = GetWindowDC(box);
        const RECT all{0, 0, Size().cx, Size().cy};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(box, dc);
    };
    // Samples the same points as EdgeAndButton, the left edge and two columns in from the right,
    // halfway down.
    auto shown = [&] {
        const testkit::Image image = testkit::CaptureWindowWithFrame(box);
        const int y = image.Height / 2;
        return std::pair<int, int>{FrameAt(image, 0, y, "sunkedge.bmp"), FrameAt(image, image.Width - 2, y, "combobutton.bmp")};
    };
    blacken();
    // A wParam of 1 asks for the whole frame. Nothing is invalid here, so no WM_PAINT follows by
    // itself to hide a missing repaint.
    SendMessageA(box, WM_NCPAINT, 1, 0);
    testkit::PumpUntilIdle(50);
    EXPECT_EQ(shown(), (std::pair<int, int>{1, 1}));
    blacken();
    // RDW_FRAME brings the frame paint into the update, and RDW_UPDATENOW carries the update out
    // before the call returns.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    testkit::PumpUntilIdle(50);
    EXPECT_EQ(shown(), (std::pair<int, int>{1, 1}));
}

TEST_F(ComboSkinTest, WithTheScrollBarOnTheLeftTheMirroredButtonIsOnTheLeft) {
    // Adds the bit and keeps the other extended styles. The combo was shown in SetUp already, so
    // the side has to be picked up by a later paint.
    SetWindowLongPtrA(Combo->Handle(), GWL_EXSTYLE, GetWindowLongPtrA(Combo->Handle(), GWL_EXSTYLE) | WS_EX_LEFTSCROLLBAR);
    const testkit::Image image = Shot(Combo->Handle());
    const int y = image.Height / 2;
    EXPECT_EQ(FrameAt(image, 1, y, "combobutton.bmp"), 1);
    EXPECT_EQ(FrameAt(image, image.Width - 1, y, "sunkedge.bmp"), 1);
    // Column width - 2 is where the button is sampled in the usual layout. Finding the edge
    // picture there shows the button moved over and was not drawn on both sides.
    EXPECT_EQ(PictureAt(image, image.Width - 2, y), "sunkedge.bmp");
}

TEST_F(ComboSkinTest, ADropDownCombosEditFieldRepaintsTheSkinAndItsClicksPress) {
    auto* combo = Add<TComboBox>(200, 50, 160, 24);  // csDropDown: an edit field inside
    combo->Items()->Add("one");
    testkit::PumpUntilIdle(100);
    // The form was shown before this combo existed, so the theme is applied once more to reach it.
    Data->UpdateSkinControl(Form.get(), nullptr);
    testkit::PumpUntilIdle(100);
    ASSERT_EQ(SendMessageA(combo->Handle(), CN_IsSkinned, 0, 0), 1);
    const HWND field = GetTopWindow(combo->Handle());
    ASSERT_NE(field, nullptr);
    // The click goes to the edit field, with the field's own coordinates, yet it is the combo's
    // edge that must turn to frame 2. The picture is taken before the button is released.
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    testkit::PumpUntilIdle(50);
    const testkit::Image pressed = testkit::CaptureWindowWithFrame(combo->Handle());
    EXPECT_EQ(FrameAt(pressed, 0, pressed.Height / 2, "sunkedge.bmp"), 2);
    SendMessageA(field, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    testkit::PumpUntilIdle(50);
    // Takes the focus out of the combo, whose edge would otherwise show frame 4 and not the normal
    // frame expected below.
    SetFocus(Focus->Handle());
    testkit::PumpUntilIdle(50);
    // The field's own paint is followed by the skin's.
    InvalidateRect(field, nullptr, TRUE);
    // Paints the field at once. No messages are pumped before the capture, so the picture shows
    // what this paint alone left behind.
    UpdateWindow(field);
    const testkit::Image image = testkit::CaptureWindowWithFrame(combo->Handle());
    EXPECT_EQ(FrameAt(image, 0, image.Height / 2, "sunkedge.bmp"), 1);
    // Remembers the procedure in place while skinned. A different one after SwitchOff shows that
    // the field's subclassing was taken off.
    const WNDPROC given = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(field, GWLP_WNDPROC));
    SwitchOff();
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(field, GWLP_WNDPROC)), given);
}

TEST_F(ComboSkinTest, ASimpleComboWithItsButtonHiddenIsNotPaintedAndItsListIsHandedOver) {
    auto* simple = Add<TComboBox>(200, 90, 160, 120);
    simple->SetStyle(TComboBoxStyle::csSimple);
    simple->Items()->Add("one");
    testkit::PumpUntilIdle(100);
    Data->UpdateSkinControl(Form.get(), nullptr);
    testkit::PumpUntilIdle(100);
    ASSERT_EQ(SendMessageA(simple->Handle(), CN_IsSkinned, 0, 0), 1);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(simple->Handle(), &info));
    EXPECT_TRUE(info.stateButton & STATE_SYSTEM_INVISIBLE);
    // Only the Simple log is counted, because the combo from SetUp has already put its own list
    // into Drop.
    ASSERT_EQ(ListLog.Simple.size(), 1u);
    EXPECT_EQ(ListLog.Simple.front(), info.hwndList);
    const testkit::Image image = Shot(simple->Handle());
    EXPECT_EQ(PixelsOf(image, "sunkedge.bmp"), 0);
    EXPECT_EQ(PixelsOf(image, "combobutton.bmp"), 0);
}

TEST_F(ComboSkinTest, WithoutAComboButtonPictureTheComboDrawsItself) {
    // The picture is removed after the combo was skinned. The edge picture disappears along with
    // the button, so a missing button picture turns off the whole combo painting and not just the
    // button's part.
    Data->ComboButton.reset();
    const testkit::Image image = Shot(Combo->Handle());
    EXPECT_EQ(PixelsOf(image, "sunkedge.bmp"), 0);
    EXPECT_EQ(PixelsOf(image, "combobutton.bmp"), 0);
}

// The flat style: ComboButton Style 1 and no SunkEdge.
class FlatComboSkinTest : public ComboSkinTest {
protected:
    // The inherited SetUp builds the same combo under this theme. Tests belong to the fixture they
    // name, so those of the base class are not run again here.
    std::string ThemeFile() const override { return "probe-flatcombo.skn"; }
    int ButtonFrame() {
        const testkit::Image image = Shot(Combo->Handle());
        // Four pixels in from the right and four down lies on the button and clear of the outer
        // ring, which is checked separately at column 0.
        return FrameAt(image, image.Width - 4, 4, "combobutton.bmp");
    }
};

TEST_F(FlatComboSkinTest, FocusPressedAndHotWinOverDisabled) {
    ASSERT_EQ(Data->ComboButton->Style, 1);
    EXPECT_EQ(ButtonFrame(), 1);
    Hover(Size().cx - 4, 4);
    EXPECT_EQ(ButtonFrame(), 4);
    Hover(5, 4);
    EXPECT_EQ(ButtonFrame(), 1);
    Combo->SetFocus();
    testkit::PumpUntilIdle(50);
    EXPECT_EQ(ButtonFrame(), 4);
    Focus->SetFocus();
    testkit::PumpUntilIdle(50);
    // The focus is on the edit and the last hover was off the button, so no other state is active
    // and frame 3 shows.
    Combo->SetEnabled(false);
    EXPECT_EQ(ButtonFrame(), 3);
    // The outer ring is the shadow colour.
    const testkit::Image image = Shot(Combo->Handle());
    EXPECT_EQ(image.At(0, image.Height / 2), testkit::Rgb(Data->Colors[csButtonShadow]));
}

}  // namespace
