// Push buttons, check boxes and radio buttons in the probe theme: the frame each state shows, read
// back from the screen, and clicks, keys and events exactly as without the theme.
#include <algorithm>
#include <memory>
#include <string>

#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Button.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StatusBar.h"
#include "theme/controls/win32/SmallDrawings.h"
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
    if (hit && hit->Picture == picture) return hit->Frame;
    ADD_FAILURE() << "not " << picture << " at " << x << "," << y << ": " << std::hex << image.At(x, y)
                  << (hit ? " " + hit->Picture : std::string());
    return 0;
}

int ButtonFrame(TControl* button) { return FrameAt(static_cast<TWinControl*>(button)->Handle(), button->Width() / 2, 1, "button.bmp"); }

// Presses and releases carry their place (see testkit::MouseAtScreen).
void SendMouseAt(TPoint screen, DWORD flags) {
    testkit::MouseAtScreen({screen.X, screen.Y}, flags);
    testkit::PumpUntilIdle(200);
}

void SendMouseAt(TControl* control, TPoint at, DWORD flags) { SendMouseAt(control->ClientToScreen(at), flags); }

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
    void SetUp() override {
        RegisterButtonSkinners();
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
    }
    void TearDown() override {
        Form.reset();
        ThemedWindowTest::TearDown();
    }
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
        Form->Show();
        Activate(Form->Handle());
    }
    std::unique_ptr<TForm> Form;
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
    SendMouseAt(a, {20, 12}, MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(ButtonFrame(a), 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(GetFocus(), a->Handle());
    SendMouseAt(a, {20, 12}, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ButtonFrame(a), 4);  // hot over focused

    // Pressed inside, released outside: no click.
    testkit::PumpFor(600);  // no double click
    SendMouseAt(a, {20, 12}, MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(downs, 2);
    testkit::MoveMouse(Form.get(), {250, 250});
    testkit::PumpUntil([&] { return ButtonFrame(a) == 5; }, 20000);  // the system notices the mouse leaving on a timer
    EXPECT_EQ(ButtonFrame(a), 5);
    SendMouseAt(Form.get(), {250, 250}, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(clicks, 1);

    // The space key shows pressed while held; the button itself makes the one click.
    SendKey(VK_SPACE, false);
    EXPECT_EQ(ButtonFrame(a), 2);
    SendKey(VK_SPACE, true);
    EXPECT_EQ(clicks, 2);
    // The button's capture during the key made it hot until the mouse is seen away.
    testkit::PumpUntil([&] { return ButtonFrame(a) == 5; }, 20000);
    EXPECT_EQ(ButtonFrame(a), 5);

    a->SetEnabled(false);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ButtonFrame(a), 3);
}

// A dialog kept beyond its theme component (freed with its main form) is given back with its
// buttons, which paint and click as before.
TEST_F(ButtonSkinnerTest, AButtonWhoseThemeComponentGoesFirstIsGivenBackAndThemedByTheNextOne) {
    TButton* a = Add<TButton>("Alpha", 10);
    TEventLog log;
    a->OnClick = TNotifyEvent::Of<&TEventLog::Clicked>(&log);
    Show();
    ASSERT_EQ(SendMessageA(a->Handle(), CN_IsSkinned, 0, 0), 1);
    ASSERT_NE(SkinnerOf(Form->Handle()), nullptr);

    delete Data;
    Data = nullptr;
    EXPECT_EQ(SkinnerOf(Form->Handle()), nullptr);
    EXPECT_EQ(SendMessageA(a->Handle(), CN_IsSkinned, 0, 0), 0);
    a->Invalidate();
    testkit::PumpUntilIdle(200);
    const auto hit = DecodeProbeColour(testkit::CaptureWindow(a->Handle()).At(a->Width() / 2, 1));
    EXPECT_FALSE(hit && hit->Picture == "button.bmp");
    testkit::MoveMouse(a, {20, 12});
    SendMouseAt(a, {20, 12}, MOUSEEVENTF_LEFTDOWN);
    SendMouseAt(a, {20, 12}, MOUSEEVENTF_LEFTUP);
    testkit::PumpUntil([&] { return log.Clicks >= 1; });
    EXPECT_EQ(log.Clicks, 1);

    // A theme component made in code joins the manager when it is announced as loaded, as a
    // description's reader announces its own; then it themes the shown form and its button again.
    Data = new TSkinData(Main.get());
    Data->Loaded();
    Data->LoadFromFile(ThemesDir + "/probe.skn");
    Data->SetActive(true);
    testkit::PumpFor(600);
    Activate(Form->Handle());
    EXPECT_NE(SkinnerOf(Form->Handle()), nullptr);
    EXPECT_TRUE(testkit::PumpUntil([&] { return SendMessageA(a->Handle(), CN_IsSkinned, 0, 0) == 1; }));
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

    // The pointer is over the button before the press, as a hand puts it there; pressed at once
    // under load, the press can reach the window before the move does.
    RECT r{};
    GetWindowRect(button, &r);
    SetCursorPos(r.left + 30, r.top + 15);
    testkit::PumpFor(GetDoubleClickTime() + 100);
    SendMouseAt({r.left + 30, r.top + 15}, MOUSEEVENTF_LEFTDOWN);
    SendMouseAt({r.left + 30, r.top + 15}, MOUSEEVENTF_LEFTUP);
    testkit::PumpUntil([&] { return PlainLog.Commands >= 1; });
    EXPECT_EQ(PlainLog.Commands, 1);
    EXPECT_EQ(PlainLog.LastWParam, MAKEWPARAM(42, BN_CLICKED));
    EXPECT_EQ(PlainLog.LastLParam, reinterpret_cast<LPARAM>(button));

    SetTimer(button, 7, 20, nullptr);
    EXPECT_TRUE(testkit::PumpUntil([&] { return PlainLog.Timers >= 2; }, 20000));
    KillTimer(button, 7);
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
    Form->Show();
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
    testkit::MoveMouse(check, {30, 10});
    testkit::PumpFor(GetDoubleClickTime() + 100);
    SendMouseAt(check, {30, 10}, MOUSEEVENTF_LEFTDOWN);
    SendMouseAt(check, {30, 10}, MOUSEEVENTF_LEFTUP);
    testkit::PumpUntil([&] { return clicks == 2; });
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 1);
}

// The focus rectangle goes round a caption only: a focused check box without one shows nothing
// beside its box.
TEST_F(ButtonSkinnerTest, AFocusedCheckBoxWithoutCaptionDrawsNoFocusRectangle) {
    TCheckBox* empty = Add<TCheckBox>("", 10, 20);
    TCheckBox* named = Add<TCheckBox>("Named", 40, 20);
    Show();
    const std::uint32_t face = testkit::Rgb(Data->Colors[csButtonFace]);
    auto marksBesideTheBox = [&](TCheckBox* check) {
        check->SetFocus();
        testkit::PumpUntilIdle(200);
        const TRect area{20, 0, check->Width(), check->Height()};
        return area.Width() * area.Height() - testkit::CountPixels(testkit::CaptureWindow(check->Handle()), area, face);
    };
    EXPECT_EQ(marksBesideTheBox(empty), 0);
    EXPECT_GT(marksBesideTheBox(named), 0);
}

// A check box of another library that publishes only Checked: the property decides over the
// window's own state.
class TFancyCheck : public TWinControl {
    TESS_CLASS(TFancyCheck)
public:
    explicit TFancyCheck(TComponent* owner) : TWinControl(owner) {}
    bool Checked() const { return FChecked; }
    void SetChecked(bool value) { FChecked = value; }

protected:
    void CreateParams(TCreateParams& params) override {
        TWinControl::CreateParams(params);
        CreateSubClass(params, "BUTTON");
        params.Style |= BS_AUTOCHECKBOX;
    }

private:
    bool FChecked = false;
};

const TClassInfo& TFancyCheck::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFancyCheck::Checked, &TFancyCheck::SetChecked>("Checked", TypeInfos::Boolean, 0)};
    static const TClassInfo info = ClassInfoOf<TFancyCheck>("TFancyCheck", &TWinControl::StaticClass(), props);
    return info;
}

// Check boxes and radio buttons that are not the framework's: plain dialog windows show the
// window's own state with the glyph over their own painting; a foreign class shows its property.
TEST_F(ButtonSkinnerTest, PlainAndForeignTickControlsShowTheirState) {
    auto* fancy = new TFancyCheck(Form.get());
    fancy->SetParent(Form.get());
    fancy->SetBounds(10, 10, 120, 20);
    Show();
    ASSERT_NE(SendMessageA(fancy->Handle(), CN_IsSkinned, 0, 0), 1);
    auto* skinner = new TSkinCheckBox(fancy);
    skinner->Init(nullptr, Data, nullptr, false);
    ASSERT_EQ(skinner->FMode, 1);
    SendMessageA(fancy->Handle(), BM_SETCHECK, BST_CHECKED, 0);
    const struct {
        bool Checked, Enabled;
        int Frame;
    } fancyCases[] = {{false, true, 1}, {true, true, 2}, {false, false, 3}, {true, false, 4}};
    for (const auto& c : fancyCases) {
        fancy->SetChecked(c.Checked);
        fancy->SetEnabled(c.Enabled);
        RedrawWindow(fancy->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(FrameAt(fancy->Handle(), 4, 10, "check.bmp"), c.Frame) << c.Checked << c.Enabled;
    }

    HWND parent = PlainWindow(WS_OVERLAPPEDWINDOW, 300, 200);
    HWND check = CreateWindowExA(0, "BUTTON", "Plain check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 150, 20,
                                 parent, reinterpret_cast<HMENU>(1), myinstance, nullptr);
    HWND radio = CreateWindowExA(0, "BUTTON", "Plain radio", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 40, 150,
                                 20, parent, reinterpret_cast<HMENU>(2), myinstance, nullptr);
    Activate(parent);
    ASSERT_EQ(SendMessageA(check, CN_IsSkinned, 0, 0), 1);
    const struct {
        HWND Window;
        const char* Strip;
        bool Checked, Enabled;
        int Frame;
    } plainCases[] = {{check, "check.bmp", false, true, 1}, {check, "check.bmp", true, true, 2},
                      {check, "check.bmp", true, false, 4}, {radio, "radio.bmp", false, true, 1},
                      {radio, "radio.bmp", true, true, 2},  {radio, "radio.bmp", false, false, 3}};
    for (const auto& c : plainCases) {
        SendMessageA(c.Window, BM_SETCHECK, c.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
        EnableWindow(c.Window, c.Enabled);
        RedrawWindow(c.Window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(FrameAt(c.Window, 4, 10, c.Strip), c.Frame) << c.Strip << c.Checked << c.Enabled;
    }
    DestroyWindow(parent);
}

// Menu buttons (a kind of other libraries' buttons): the drop-down arrow in the text colour, grey
// when disabled, and the focus shown as hot.
TEST_F(ButtonSkinnerTest, MenuButtonsShowTheirArrowAndFocusAsHot) {
    TButton* other = Add<TButton>("Other", 10);
    TButton* button = Add<TButton>("Menu", 50, 30);
    button->SetTag(Data->DisableTag);  // left to the skinner made here
    Show();
    ASSERT_NE(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 1);
    auto* skinner = new TSkinMenuButton(button);
    skinner->Init(nullptr, Data, nullptr, false);
    other->SetFocus();
    RedrawWindow(button->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(ButtonFrame(button), 1);
    auto arrowAt = [&] {
        // Inside the arrow pointing down: 12 pixels from the right, just above its tip.
        return testkit::CaptureWindow(button->Handle()).At(button->Width() - 12, button->Height() / 2);
    };
    auto rgb = [](int index) {
        const COLORREF c = GetSysColor(index);
        return static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    };
    EXPECT_EQ(arrowAt(), rgb(COLOR_WINDOWTEXT));
    button->SetFocus();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ButtonFrame(button), 4);
    button->SetEnabled(false);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ButtonFrame(button), 3);
    EXPECT_EQ(arrowAt(), rgb(COLOR_BTNSHADOW));
}

// Frames kept from earlier paints never outlive their theme: after a theme change the box shows
// the new strip's frame for the same state.
TEST_F(ButtonSkinnerTest, AThemeChangeRepaintsFromTheNewStrip) {
    TCheckBox* check = Add<TCheckBox>("Check", 10, 20);
    check->SetChecked(true);
    Show();
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 2);
    LoadTheme("probe-strips.skn");
    check->Invalidate();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(FrameAt(check->Handle(), 4, 10, "check.bmp"), 5);
}

// Group boxes: a rounded frame in the shadow colour on the face colour, the caption cutting it;
// panels wear the face colour and get their own back when theming ends.
TEST_F(ButtonSkinnerTest, GroupBoxFrameAndCaptionAndPanelColour) {
    auto* group = Add<TGroupBox>("Group", 10, 100);
    group->SetWidth(200);
    auto* panel = new TPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(10, 150, 200, 60);
    panel->SetColor(0x00224466);
    Show();
    ASSERT_EQ(SendMessageA(group->Handle(), CN_IsSkinned, 0, 0), 1);
    const std::uint32_t face = testkit::Rgb(Data->Colors[csButtonFace]);
    const std::uint32_t shadow = testkit::Rgb(Data->Colors[csButtonShadow]);
    const testkit::Image image = testkit::CaptureWindow(group->Handle());
    EXPECT_EQ(image.At(100, 60), face);
    EXPECT_EQ(image.At(1, 60), shadow);      // the left line
    EXPECT_EQ(image.At(198, 60), shadow);    // the right line
    EXPECT_EQ(image.At(100, 98), shadow);    // the bottom line
    // The top line runs at half the caption's height, except where the caption cuts it.
    int topLine = -1;
    for (int y = 0; y < 20 && topLine < 0; ++y)
        if (image.At(150, y) == shadow) topLine = y;
    ASSERT_GE(topLine, 3);
    EXPECT_NE(image.At(12, topLine), shadow);
    int ink = 0;
    for (int x = 8; x < 60; ++x)
        for (int y = 0; y < 20; ++y) ink += image.At(x, y) != face && image.At(x, y) != shadow;
    EXPECT_GT(ink, 10);  // the caption's letters

    EXPECT_EQ(panel->Color(), Data->Colors[csButtonFace]);
    SwitchOff();
    EXPECT_EQ(panel->Color(), 0x00224466);
}

TEST(SmallDrawings, ArrowsDrawTheirLinesWithoutTheirEndPoints) {
    auto drawn = [](int kind) {
        TBitmap bitmap;
        bitmap.SetSize(20, 20);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect({0, 0, 20, 20});
        bitmap.Canvas()->Pen()->SetColor(clBlack);
        DrawArrow(bitmap.Canvas(), 10, 10, kind);
        std::vector<std::pair<int, int>> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (GetPixel(bitmap.Canvas()->Handle(), x, y) == 0) pixels.emplace_back(x, y);
        return pixels;
    };
    auto has = [](const auto& pixels, int x, int y) {
        return std::find(pixels.begin(), pixels.end(), std::pair{x, y}) != pixels.end();
    };
    const auto up = drawn(0);
    EXPECT_TRUE(has(up, 10, 10));
    EXPECT_FALSE(has(up, 10, 9));  // the tip's line ends before its end point
    EXPECT_TRUE(has(up, 13, 13));
    EXPECT_FALSE(has(up, 14, 14));
    EXPECT_TRUE(has(up, 7, 13));
    const auto down = drawn(1);
    EXPECT_TRUE(has(down, 10, 13));
    EXPECT_FALSE(has(down, 10, 14));
    EXPECT_TRUE(has(down, 12, 10));
    for (int kind : {2, 3}) {
        const auto triangle = drawn(kind);
        EXPECT_TRUE(has(triangle, kind == 2 ? 11 : 9, 10)) << kind;
        for (const auto& [x, y] : triangle) {
            EXPECT_TRUE(x >= 9 && x <= 11 && y >= 8 && y <= 12) << kind << ": " << x << "," << y;
        }
    }
    EXPECT_TRUE(drawn(4).empty());
}

// Bit buttons: the glyph frame by state (greyed when disabled), its bottom-left colour showing
// the button's frame through it, placed by layout and margin.
TEST_F(ButtonSkinnerTest, BitButtonGlyphsByStateAndLayout) {
    constexpr TColor up = 0x000000C8, disabled = 0x0000C800, key = 0x00C8C8C8;
    auto* glyph = new TBitmap();
    glyph->SetSize(32, 16);
    glyph->Canvas()->Brush()->SetColor(up);
    glyph->Canvas()->FillRect({0, 0, 16, 16});
    glyph->Canvas()->Brush()->SetColor(disabled);
    glyph->Canvas()->FillRect({16, 0, 32, 16});
    glyph->Canvas()->SetPixels(0, 15, key);
    glyph->Canvas()->SetPixels(16, 15, key);
    auto* left = Add<TBitBtn>("Left", 10, 30);
    auto* right = Add<TBitBtn>("Right", 50, 30);
    for (TBitBtn* button : {left, right}) {
        button->SetGlyph(glyph);
        button->SetNumGlyphs(2);
        button->SetMargin(4);
    }
    delete glyph;
    right->SetLayout(TButtonLayout::blGlyphRight);
    Show();
    ASSERT_EQ(SendMessageA(left->Handle(), CN_IsSkinned, 0, 0), 1);
    const int glyphTop = (30 - 16 + 1) / 2;
    auto at = [](TBitBtn* button, int x, int y) { return testkit::CaptureWindow(button->Handle()).At(x, y); };
    EXPECT_EQ(at(left, 4 + 8, glyphTop + 8), testkit::Rgb(up));
    EXPECT_EQ(at(right, 120 - 4 - 8, glyphTop + 8), testkit::Rgb(up));
    EXPECT_EQ(DecodeProbeColour(at(left, 4, glyphTop + 15)).value_or(TProbeHit{}).Picture, "button.bmp");
    left->SetEnabled(false);
    testkit::PumpUntilIdle(100);
    const std::uint32_t grey = at(left, 4 + 8, glyphTop + 8);
    EXPECT_EQ(grey, 0x00424242u);  // the disabled glyph, green 200 averaged
    EXPECT_EQ(FrameAt(left->Handle(), 60, 1, "button.bmp"), 3);
}

// Status bars: bevels from the theme's strip by panel bevel, the last panel reaching the right
// edge, the grip, the simple mode; OnDrawPanel called for every panel on the bar's canvas.
struct TPanelLog : TObject {
    std::vector<std::pair<int, TRect>> Calls;
    void Draw(TStatusBar* bar, TStatusPanel* panel, TRect r) {
        Calls.emplace_back(panel->Index(), r);
        if (panel->Style() != TStatusPanelStyle::psOwnerDraw) return;
        bar->Canvas()->Brush()->SetColor(0x00FF0000);
        bar->Canvas()->FillRect(r);
    }
};

TEST_F(ButtonSkinnerTest, StatusBarPanelsGripAndOwnerDrawing) {
    auto* bar = new TStatusBar(Form.get());
    bar->SetParent(Form.get());
    const struct {
        const char* Text;
        int Width;
        TStatusPanelBevel Bevel;
        TStatusPanelStyle Style;
    } panels[] = {{"One", 80, TStatusPanelBevel::pbLowered, TStatusPanelStyle::psText},
                  {"", 60, TStatusPanelBevel::pbRaised, TStatusPanelStyle::psOwnerDraw},
                  {"Three", 50, TStatusPanelBevel::pbNone, TStatusPanelStyle::psText}};
    for (const auto& p : panels) {
        TStatusPanel* panel = bar->Panels()->Add();
        panel->SetText(p.Text);
        panel->SetWidth(p.Width);
        panel->SetBevel(p.Bevel);
        panel->SetStyle(p.Style);
    }
    TPanelLog log;
    bar->OnDrawPanel = TDrawPanelEvent::Of<&TPanelLog::Draw>(&log);
    Show();
    ASSERT_EQ(SendMessageA(bar->Handle(), CN_IsSkinned, 0, 0), 1);
    log.Calls.clear();
    RedrawWindow(bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(log.Calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        RECT r{};
        SendMessageA(bar->Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(log.Calls[i].first, i);
        EXPECT_EQ(log.Calls[i].second, (TRect{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}));
    }
    RECT rects[3]{};
    for (int i = 0; i < 3; ++i) SendMessageA(bar->Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&rects[i]));
    const testkit::Image image = testkit::CaptureWindow(bar->Handle());
    const RECT& owner = rects[1];
    EXPECT_EQ(image.At((owner.left + owner.right) / 2, (owner.top + owner.bottom) / 2), 0x000000FFu);  // the handler's blue
    const int top = rects[0].top + 1;
    EXPECT_EQ(FrameAt(bar->Handle(), rects[0].left + 1, top, "statusbar.bmp"), 1);
    EXPECT_EQ(FrameAt(bar->Handle(), owner.left + 1, top, "statusbar.bmp"), 2);
    EXPECT_EQ(FrameAt(bar->Handle(), bar->Width() - 2, top, "statusbar.bmp"), 3);  // the last panel, stretched
    EXPECT_EQ(FrameAt(bar->Handle(), bar->Width() - 5, bar->Height() - 4, "extra.bmp"), 5);

    bar->SetSimplePanel(true);
    RedrawWindow(bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(FrameAt(bar->Handle(), 1, 1, "statusbar.bmp"), 1);
    EXPECT_EQ(FrameAt(bar->Handle(), bar->Width() - 2, 1, "statusbar.bmp"), 1);
}

// Without the theme's status-bar picture the bevels are plain 3-D frames (none for a panel without
// a bevel), and a right-to-left panel reads its alignment from the other side.
class PlainBevelTest : public ButtonSkinnerTest {
protected:
    std::string ThemeFile() const override { return "probe-minimal.skn"; }
};

TEST_F(PlainBevelTest, StatusBarPanelsGetPlainBevelsAndRightToLeftTextGoesRight) {
    auto* bar = new TStatusBar(Form.get());
    bar->SetParent(Form.get());
    const TStatusPanelBevel bevels[] = {TStatusPanelBevel::pbLowered, TStatusPanelBevel::pbRaised,
                                        TStatusPanelBevel::pbNone};
    for (TStatusPanelBevel bevel : bevels) {
        TStatusPanel* panel = bar->Panels()->Add();
        panel->SetWidth(90);
        panel->SetBevel(bevel);
    }
    bar->Panels()->Items(0)->SetText("AB");
    bar->Panels()->Items(0)->SetBiDiMode(bdRightToLeft);
    Show();
    ASSERT_EQ(SendMessageA(bar->Handle(), CN_IsSkinned, 0, 0), 1);
    ASSERT_EQ(Data->StatusBarEdges, nullptr);
    RECT rects[3]{};
    for (int i = 0; i < 3; ++i) SendMessageA(bar->Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&rects[i]));
    const testkit::Image image = testkit::CaptureWindow(bar->Handle());
    auto sys = [](int index) {
        const COLORREF c = GetSysColor(index);
        return static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    };
    const std::uint32_t face = testkit::Rgb(Data->Colors[csButtonFace]);
    const int middle = (rects[0].top + rects[0].bottom) / 2;
    EXPECT_EQ(image.At(rects[0].left, middle), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(rects[0].right + 1, middle), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.At(rects[1].left, middle), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.At(rects[1].right + 1, middle), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(rects[2].left, middle), face);
    // The text, aligned left, stands at the panel's right.
    const int half = (rects[0].left + rects[0].right) / 2;
    EXPECT_EQ(testkit::CountPixels(image, {rects[0].left + 2, rects[0].top + 2, half, rects[0].bottom - 2}, face),
              (half - rects[0].left - 2) * (rects[0].bottom - rects[0].top - 4));
    EXPECT_LT(testkit::CountPixels(image, {half, rects[0].top + 2, rects[0].right - 2, rects[0].bottom - 2}, face),
              (rects[0].right - 2 - half) * (rects[0].bottom - rects[0].top - 4));
}

// Speed buttons: a flat one shows only its background until the mouse is over it; Down shows the
// pressed frame; a click still reaches the control.
TEST_F(ButtonSkinnerTest, SpeedButtonsFlatHotAndDown) {
    auto* flat = new TSpeedButton(Form.get());
    flat->SetParent(Form.get());
    flat->SetBounds(10, 10, 80, 30);
    flat->SetFlat(true);
    flat->SetCaption("Flat");
    auto* down = new TSpeedButton(Form.get());
    down->SetParent(Form.get());
    down->SetBounds(10, 60, 80, 30);
    down->SetGroupIndex(1);
    down->SetDown(true);
    TEventLog log;
    flat->OnClick = TNotifyEvent::Of<&TEventLog::Clicked>(&log);
    SetCursorPos(1000, 740);  // away from the buttons
    Show();
    auto frameAt = [&](TControl* button) {
        const testkit::Image image = testkit::CaptureWindow(Form->Handle());
        const auto hit = DecodeProbeColour(image.At(button->Left() + button->Width() / 2, button->Top() + 1));
        return hit && hit->Picture == "button.bmp" ? hit->Frame : 0;
    };
    EXPECT_EQ(frameAt(flat), 0);
    EXPECT_EQ(frameAt(down), 2);
    testkit::MoveMouse(flat, {10, 15});
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(frameAt(flat), 4);
    testkit::Click(flat, {10, 15});
    EXPECT_EQ(log.Clicks, 1);
}

}  // namespace
