// The caption buttons of a themed window: their pictures in every state (read back through the
// probe theme), what a click on each asks of the window, and custom buttons the window decides.
#include <vector>

#include "framework/ui/Bitmap.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

// Drives the caption buttons of a shown form with non-client mouse messages and checks the outcome
// in two ways. What a button shows is read from a capture of the window: the colour at its middle
// decodes to a picture and a frame, written as text such as "close.bmp frame 1". What a button
// asks for is read from a log hooked in front of the form's window procedure, which can also hold
// system commands back. Most tests start with ShowForm, look up buttons by picture name and then
// click or hover them by screen position.
std::string Named(std::uint32_t colour) {
    const auto hit = DecodeProbeColour(colour);
    if (!hit) return "not a probe colour";
    return hit->Picture + " frame " + std::to_string(hit->Frame);
}

// Encodes the expected colour and decodes it again, so both sides of a comparison are the same
// kind of text and a failure names the picture and frame. It uses the centre slice because Shows
// reads the middle of the button.
std::string Probe(const char* picture, int frame) {
    return Named(ProbeColour(ProbePictureIndex(picture), frame, TProbeSlice::Centre));
}

// Records the system commands and custom-button messages that reach the form, and answers the
// custom visibility question.
struct TCommandLog : TObject {
    // The procedure the log was put in front of. It has to be set before the first message
    // arrives, as Listen hands on to it whatever it does not answer itself.
    TWndMethod Below;
    std::vector<WPARAM> Commands;
    std::vector<WPARAM> Custom;
    std::vector<std::pair<WPARAM, LPARAM>> Asked;
    bool ShowCustom = false;
    // While true, system commands are logged but not carried out, so the window neither closes nor
    // changes size between clicks.
    bool Swallow = true;
    void Listen(TMessage& m) {
        if (m.Msg == WM_SYSCOMMAND) {
            // Windows uses the low four bits of this WParam itself, so they are masked off: 0xF012
            // is logged as 0xF010, SC_MOVE.
            Commands.push_back(m.WParam & 0xFFF0);
            if (Swallow) return;
        }
        if (m.Msg == SkinCaptionButtonMessage) Custom.push_back(m.WParam);
        // Answered here and not passed on, so the log alone decides whether a custom button is
        // visible.
        if (m.Msg == SkinButtonVisibleMessage) {
            Asked.emplace_back(m.WParam, m.LParam);
            m.Result = ShowCustom ? 1 : 0;
            return;
        }
        Below(m);
    }
};

class CaptionButtonTest : public ThemedWindowTest {
protected:
    HWND ShowForm() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Buttons");
        Form->SetBounds(150, 120, 360, 240);
        // The old procedure is kept before it is replaced, and both happen before Show, so the log
        // also hears the messages sent while the window first appears.
        Log.Below = Form->WindowProc;
        Form->WindowProc = TWndMethod::Of<&TCommandLog::Listen>(&Log);
        Form->Show();
        Activate(Form->Handle());
        return Form->Handle();
    }
    // Finds a button by a part of its picture name, or returns null. The skinner keeps ownership,
    // so the pointer is good only as long as the skinner holds the button.
    TWinSysButton* ButtonOf(HWND window, const char* picture) {
        for (auto& b : SkinnerOf(window)->CaptionButtons)
            if (b->Description->Image.find(picture) != std::string::npos) return b.get();
        return nullptr;
    }
    // The screen point in the middle of a button.
    static LPARAM Middle(HWND window, const TWinSysButton* b) {
        // Button rectangles count from the window's top left corner, while non-client mouse
        // messages carry screen coordinates, so the window's position is added.
        const RECT box = WindowBox(window);
        return MAKELPARAM(box.left + (b->Rect.left + b->Rect.right) / 2, box.top + (b->Rect.top + b->Rect.bottom) / 2);
    }
    std::string Shows(HWND window, const TWinSysButton* b) {
        const testkit::Image image = testkit::CaptureWindowWithFrame(window);
        return Named(image.At((b->Rect.left + b->Rect.right) / 2, (b->Rect.top + b->Rect.bottom) / 2));
    }
    // The hit code is HTCAPTION whichever button is meant, so the skinner has to find the button
    // from the point. Pumping afterwards lets posted messages arrive before the log is read.
    void Click(HWND window, const TWinSysButton* b) {
        SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, Middle(window, b));
        SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, Middle(window, b));
        testkit::PumpUntilIdle(200);
    }

    std::unique_ptr<TForm> Form;
    TCommandLog Log;
};

// The frames asked for below are 1 normal, 2 pressed, 3 hot and 4 inactive.
TEST_F(CaptionButtonTest, ButtonsShowTheirNormalHotPressedAndInactiveFrames) {
    HWND window = ShowForm();
    ASSERT_NE(SkinnerOf(window), nullptr);
    TWinSysButton* close = ButtonOf(window, "close.bmp");
    TWinSysButton* maximize = ButtonOf(window, "maximize.bmp");
    TWinSysButton* minimize = ButtonOf(window, "minimize.bmp");
    TWinSysButton* restore = ButtonOf(window, "restore.bmp");
    ASSERT_TRUE(close && maximize && minimize && restore);
    EXPECT_TRUE(close->Visible && maximize->Visible && minimize->Visible);
    // The restore button exists all the time and is only hidden while the window has its normal
    // size.
    EXPECT_FALSE(restore->Visible);
    // Right-aligned from the right edge: close, then maximize, then minimize.
    EXPECT_LT(maximize->Rect.right, close->Rect.left + 1);
    // The added 1 lets buttons touch: a right edge of 50 passes against a left edge of 50, 51 does
    // not.
    EXPECT_LT(minimize->Rect.right, maximize->Rect.left + 1);
    EXPECT_EQ(Shows(window, close), Probe("close.bmp", 1));
    EXPECT_EQ(Shows(window, maximize), Probe("maximize.bmp", 1));

    SendMessageA(window, WM_NCMOUSEMOVE, HTCAPTION, Middle(window, close));
    EXPECT_EQ(SkinnerOf(window)->HotObject, close);
    EXPECT_EQ(Shows(window, close), Probe("close.bmp", 3));
    // Moving on to another button: the first is normal again, the second hot.
    SendMessageA(window, WM_NCMOUSEMOVE, HTCAPTION, Middle(window, minimize));
    EXPECT_EQ(Shows(window, close), Probe("close.bmp", 1));
    EXPECT_EQ(Shows(window, minimize), Probe("minimize.bmp", 3));
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, Middle(window, minimize));
    EXPECT_EQ(Shows(window, minimize), Probe("minimize.bmp", 2));
    // The mouse leaves the caption: the hover timer puts the button back.
    SetCursorPos(WindowBox(window).left + 100, WindowBox(window).top + 120);
    testkit::PumpUntil([&] { return SkinnerOf(window)->HotObject == nullptr; }, 20000);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(SkinnerOf(window)->HotObject, nullptr);
    EXPECT_EQ(Shows(window, minimize), Probe("minimize.bmp", 1));

    TForm other(nullptr);
    other.SetBounds(600, 500, 200, 150);
    other.Show();
    // Activating a second window makes the first inactive without touching its buttons.
    Activate(other.Handle());
    EXPECT_EQ(Shows(window, close), Probe("close.bmp", 4));
    EXPECT_EQ(Shows(window, minimize), Probe("minimize.bmp", 4));
    // Inactive windows take no hover.
    SendMessageA(window, WM_NCMOUSEMOVE, HTCAPTION, Middle(window, close));
    EXPECT_EQ(SkinnerOf(window)->HotObject, nullptr);
}

TEST_F(CaptionButtonTest, EachButtonAsksTheWindowForItsCommand) {
    HWND window = ShowForm();
    ASSERT_NE(SkinnerOf(window), nullptr);
    // The log holds the commands back, so the window is neither minimized nor closed and the next
    // button is still there to click.
    Click(window, ButtonOf(window, "minimize.bmp"));
    Click(window, ButtonOf(window, "maximize.bmp"));
    Click(window, ButtonOf(window, "close.bmp"));
    EXPECT_EQ(Log.Commands, (std::vector<WPARAM>{SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}));
    // A press that ends elsewhere does nothing.
    Log.Commands.clear();
    TWinSysButton* close = ButtonOf(window, "close.bmp");
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, Middle(window, close));
    SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, Middle(window, ButtonOf(window, "minimize.bmp")));
    testkit::PumpUntilIdle(200);
    EXPECT_TRUE(Log.Commands.empty());
    // A double click on the window's icon closes it.
    TWinSysButton* icon = ButtonOf(window, "sysicon.bmp");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Rect.right - icon->Rect.left, GetSystemMetrics(SM_CXSMICON));
    SendMessageA(window, WM_NCLBUTTONDBLCLK, HTCAPTION, Middle(window, icon));
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(Log.Commands, (std::vector<WPARAM>{SC_CLOSE}));
}

TEST_F(CaptionButtonTest, AMaximizedWindowShowsTheRestoreButton) {
    HWND window = ShowForm();
    // The restore command has to reach the window this time, as the test checks that it really
    // leaves the maximized state.
    Log.Swallow = false;
    ShowWindow(window, SW_MAXIMIZE);
    testkit::PumpUntilIdle(300);
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    ASSERT_EQ(skinner->WindowState, TSkinWindowState::swsMax);
    TWinSysButton* restore = ButtonOf(window, "restore.bmp");
    EXPECT_TRUE(restore->Visible);
    EXPECT_FALSE(ButtonOf(window, "maximize.bmp")->Visible);
    EXPECT_EQ(Shows(window, restore), Probe("restore.bmp", 1));
    Click(window, restore);
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(skinner->WindowState, TSkinWindowState::swsNormal);
}

TEST_F(CaptionButtonTest, CustomButtonsShowWhenTheWindowSaysAndReportTheirAction) {
    // A button of the application's own: action 40, shown while the window answers 0x3515.
    TSkinSysButtonFields fields;
    fields.Image = "custom.bmp";
    fields.Frame = 6;
    fields.Action = 40;
    fields.Align = 0;
    fields.Xcoord = 60;
    fields.Ycoord = 4;
    fields.Visibility = 1500;
    fields.Visibility1 = 0;
    auto custom = std::make_unique<TDataSkinSysButton>(fields);
    custom->Bitmap = std::make_unique<TBitmap>();
    // Borrows the picture of the theme's first button, so the custom one has something to draw.
    custom->Bitmap->Assign(Data->SysButtons.front()->Bitmap.get());
    // Added to the theme before the form is shown, so the new window's skinner finds it among the
    // theme's buttons.
    Data->SysButtons.push_back(std::move(custom));

    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    TWinSysButton* button = ButtonOf(window, "custom.bmp");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Visible);
    ASSERT_FALSE(Log.Asked.empty());
    // The question carries the Visibility value as WParam and the button's action as LParam.
    EXPECT_EQ(Log.Asked.back(), (std::pair<WPARAM, LPARAM>{1500, 40}));

    Log.ShowCustom = true;
    // Changing the answer alone shows nothing; this message makes the skinner ask again and lay
    // out the button.
    SendMessageA(window, SkinRepaintFrameMessage, 0, 0);
    ASSERT_TRUE(button->Visible);
    EXPECT_EQ(button->Rect.left, 60);
    Click(window, button);
    EXPECT_EQ(Log.Custom, (std::vector<WPARAM>{40}));
    Data->SysButtons.pop_back();
}

TEST_F(CaptionButtonTest, AWindowClosedFromItsHoveredButtonLeavesNoSkinnerBehind) {
    // A plain pointer, because closing with caFree makes the form free itself; a smart pointer
    // would delete it a second time.
    auto* form = new TForm(nullptr);
    form->SetBounds(150, 120, 300, 200);
    struct TFreeOnClose : TObject {
        void Close(TObject*, TCloseAction& action) { action = TCloseAction::caFree; }
    } freer;
    form->OnClose.Bind<&TFreeOnClose::Close>(&freer);
    form->Show();
    Activate(form->Handle());
    HWND window = form->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    TWinSysButton* close = nullptr;
    for (auto& b : skinner->CaptionButtons)
        if (b->Description->Action == 0) close = b.get();
    ASSERT_NE(close, nullptr);
    const RECT box = WindowBox(window);
    const LPARAM at = MAKELPARAM(box.left + (close->Rect.left + close->Rect.right) / 2, box.top + close->Rect.top + 4);
    SendMessageA(window, WM_NCMOUSEMOVE, HTCAPTION, at);
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, at);
    SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, at);
    // The form may be freed some time after the click, so the test waits until the window handle
    // is no longer valid.
    testkit::PumpUntil([&] { return !IsWindow(window); }, 20000);
    EXPECT_FALSE(IsWindow(window));
    // Carries out the deletions still waiting, so that the list can then be searched for
    // leftovers.
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(window), nullptr);
    for (TFormSkinner* s : *SkinManager->SkinForms) EXPECT_TRUE(IsLiveObject(s));
}

}  // namespace
