// Push buttons, check boxes and radio buttons in the probe theme: the frame each state shows, read
// back from the screen, and clicks, keys and events exactly as without the theme.
#include <memory>
#include <string>

#include "framework/ui/Button.h"
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/CheckSkinners.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

// The frame of `picture` shown at (x, y) of the window's client area, 0 for anything else.
int FrameAt(HWND window, int x, int y, const std::string& picture) {
    const testkit::Image image = testkit::CaptureWindow(window);
    const auto hit = DecodeProbeColour(image.At(x, y));
    return hit && hit->Picture == picture ? hit->Frame : 0;
}

int ButtonFrame(TControl* button) { return FrameAt(static_cast<TWinControl*>(button)->Handle(), button->Width() / 2, 1, "button.bmp"); }

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
    testkit::PumpUntilIdle(200);
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
    testkit::PumpUntilIdle(200);
}

// What a control's events saw.
struct TEventLog : TObject {
    int Clicks = 0, Downs = 0;
    void Clicked(TObject*) { ++Clicks; }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { ++Downs; }
};

class ButtonSkinnerTest : public ThemedWindowTest {
protected:
    template <class Control>
    Control* Add(const char* caption, int top, int height = 25) {
        auto* control = new Control(Form.get());
        control->SetParent(Form.get());
        control->SetBounds(10, top, 120, height);
        control->SetCaption(caption);
        return control;
    }
    void Show() {
        Form->SetBounds(60, 60, 320, 300);
        Activate(Form->Handle());
    }
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
};

TEST_F(ButtonSkinnerTest, PushButtonFramesFollowTheMouseAndTheSpaceKeyWithOneClickEach) {
    TButton* a = Add<TButton>("Alpha", 10);
    TButton* b = Add<TButton>("Beta", 50);
    TEventLog log;
    const int& clicks = log.Clicks;
    const int& downs = log.Downs;
    a->OnClick = TNotifyEvent::Of<&TEventLog::Clicked>(&log);
    a->OnMouseDown = TMouseEvent::Of<&TEventLog::MouseDown>(&log);
    Show();
    ASSERT_EQ(SendMessageA(a->Handle(), CN_IsSkinned, 0, 0), 1);
    b->SetFocus();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ButtonFrame(a), 1);
    EXPECT_EQ(ButtonFrame(b), 5);

    testkit::MoveMouse(a, {20, 12});
    EXPECT_EQ(ButtonFrame(a), 4);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(ButtonFrame(a), 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(GetFocus(), a->Handle());
    SendMouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ButtonFrame(a), 4);  // hot over focused

    // Pressed inside, released outside: no click.
    testkit::PumpFor(600);  // no double click
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(downs, 2);
    testkit::MoveMouse(Form.get(), {250, 250});
    testkit::PumpFor(100);
    EXPECT_EQ(ButtonFrame(a), 5);
    SendMouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(clicks, 1);

    // The space key shows pressed while held; the button itself makes the one click.
    SendKey(VK_SPACE, false);
    EXPECT_EQ(ButtonFrame(a), 2);
    SendKey(VK_SPACE, true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ButtonFrame(a), 5);

    a->SetEnabled(false);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ButtonFrame(a), 3);
}

// A plain window's button: its click reaches the parent as BN_CLICKED with the button's id, and
// its own timers still reach it.
struct TPlainButtonLog {
    int Commands = 0;
    WPARAM LastWParam = 0;
    LPARAM LastLParam = 0;
    int Timers = 0;
    WNDPROC ButtonProc = nullptr;
};
TPlainButtonLog PlainLog;

LRESULT CALLBACK RecordingParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        ++PlainLog.Commands;
        PlainLog.LastWParam = wParam;
        PlainLog.LastLParam = lParam;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK RecordingButton(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == 7) ++PlainLog.Timers;
    return CallWindowProcA(PlainLog.ButtonProc, window, message, wParam, lParam);
}

TEST_F(ButtonSkinnerTest, PlainButtonsPostBnClickedWithTheirIdAndKeepTheirTimers) {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = RecordingParent;
        cls.hInstance = myinstance;
        cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
        cls.lpszClassName = "TessButtonParent";
        return RegisterClassA(&cls) != 0;
    }();
    ASSERT_TRUE(registered);
    PlainLog = {};
    HWND parent = CreateWindowExA(0, "TessButtonParent", "Plain", WS_OVERLAPPEDWINDOW, 80, 80, 300, 200, nullptr,
                                  nullptr, myinstance, nullptr);
    HWND button = CreateWindowExA(0, "BUTTON", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 100, 30, parent,
                                  reinterpret_cast<HMENU>(42), myinstance, nullptr);
    PlainLog.ButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingButton)));
    Activate(parent);
    ASSERT_EQ(SendMessageA(button, CN_IsSkinned, 0, 0), 1);
    EXPECT_EQ(FrameAt(button, 50, 1, "button.bmp") % 4, 1);  // normal, or focused

    RECT r{};
    GetWindowRect(button, &r);
    testkit::ClickAtScreen({r.left + 30, r.top + 15});
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(PlainLog.Commands, 1);
    EXPECT_EQ(PlainLog.LastWParam, MAKEWPARAM(42, BN_CLICKED));
    EXPECT_EQ(PlainLog.LastLParam, reinterpret_cast<LPARAM>(button));

    SetTimer(button, 7, 20, nullptr);
    testkit::PumpFor(200);
    KillTimer(button, 7);
    EXPECT_GE(PlainLog.Timers, 2);
    DestroyWindow(parent);
}

// Check boxes and radio buttons of the framework: the frame of the strip for each state, in a
// theme with four-frame strips and one with twelve- and eight-frame strips.
struct TickCase {
    const char* Name;
    bool Radio;
    int State;  // 0 unchecked, 1 checked, 2 grey
    bool Enabled;
    bool LeftText;
    int FourFrames, ManyFrames;
};

class TickFrames : public ButtonSkinnerTest, public testing::WithParamInterface<bool> {
protected:
    std::string ThemeFile() const override { return GetParam() ? "probe-strips.skn" : "probe.skn"; }
};

TEST_P(TickFrames, EachStateShowsItsFrame) {
    const TickCase cases[] = {
        {"unchecked", false, 0, true, false, 1, 1},      {"checked", false, 1, true, false, 2, 5},
        {"unchecked off", false, 0, false, false, 3, 4}, {"checked off", false, 1, false, false, 4, 8},
        {"grey", false, 2, true, false, 4, 9},           {"grey off", false, 2, false, false, 4, 12},
        {"checked, text left", false, 1, true, true, 2, 5},
        {"radio", true, 0, true, false, 1, 1},           {"radio checked", true, 1, true, false, 2, 5},
        {"radio off", true, 0, false, false, 3, 4},      {"radio checked off", true, 1, false, false, 4, 8},
        {"radio checked, text left", true, 1, true, true, 2, 5},
    };
    std::vector<TButtonControl*> controls;
    int top = 4;
    for (const TickCase& c : cases) {
        if (c.Radio) {
            auto* radio = Add<TRadioButton>(c.Name, top, 20);
            if (c.LeftText) radio->SetAlignment(TLeftRight::taLeftJustify);
            controls.push_back(radio);
        } else {
            auto* check = Add<TCheckBox>(c.Name, top, 20);
            check->SetAllowGrayed(true);
            check->SetState(static_cast<TCheckBoxState>(c.State));
            if (c.LeftText) check->SetAlignment(TLeftRight::taLeftJustify);
            controls.push_back(check);
        }
        top += 22;
    }
    Form->SetBounds(40, 20, 320, top + 60);
    Activate(Form->Handle());
    // Radio buttons of one parent exclude each other: checked after showing, one at a time.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TickCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        TButtonControl* control = controls[i];
        if (c.Radio) static_cast<TRadioButton*>(control)->SetChecked(c.State == 1);
        control->SetEnabled(c.Enabled);
        testkit::PumpUntilIdle(100);
        ASSERT_EQ(SendMessageA(control->Handle(), CN_IsSkinned, 0, 0), 1);
        const char* strip = c.Radio ? "radio.bmp" : "check.bmp";
        const int x = c.LeftText ? control->Width() - 4 : 4;
        EXPECT_EQ(FrameAt(control->Handle(), x, control->Height() / 2, strip), GetParam() ? c.ManyFrames : c.FourFrames);
        if (c.Radio && c.State == 1) static_cast<TRadioButton*>(control)->SetChecked(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, TickFrames, testing::Bool());

TEST_F(ButtonSkinnerTest, AProgrammaticCheckAndAClickRepaintTheBox) {
    TCheckBox* check = Add<TCheckBox>("Check", 10, 20);
    TEventLog log;
    const int& clicks = log.Clicks;
    check->OnClick = TNotifyEvent::Of<&TEventLog::Clicked>(&log);
    Show();
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 1);
    check->SetChecked(true);
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 2);
    testkit::Click(check, {30, 10});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 1);
}

}  // namespace
