// The control skinner base on real windows: taking a framework control or a plain window over,
// switching the skin off and on, being asked whether it is skinned, the window going away, and
// giving everything back exactly.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/Button.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/Startup.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/tests/win32/SkinControlKit.h"

namespace {

using namespace skincontrolkit;

// What the replaced procedure of a framework control sees.
struct TRecorder : TObject {
    TWndMethod Next;
    std::vector<UINT> Seen;
    void Record(TMessage& message) {
        Seen.push_back(message.Msg);
        Next(message);
    }
    bool Saw(UINT msg) const { return std::find(Seen.begin(), Seen.end(), msg) != Seen.end(); }
};

class SkinControlTest : public SkinnerFixture {
protected:
    // A button on the form whose WindowProc first passes through a recorder. The recorder is the
    // fixture's, so it outlives the button, which the form frees at tear-down.
    TButton* RecordedButton() {
        TRecorder& recorder = Recorder;
        auto* button = new TButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(20, 20, 120, 40);
        button->SetCaption("Press");
        recorder.Next = button->WindowProc;
        button->WindowProc = TWndMethod::Of<&TRecorder::Record>(&recorder);
        return button;
    }
    TRecorder Recorder;
};

TEST_F(SkinControlTest, AFrameworkControlIsTakenOverAndGivenBackExactly) {
    TButton* button = RecordedButton();
    const TWndMethod before = button->WindowProc;
    const TColor colour = button->Color();
    auto* skinner = new TProbeSkinner(button, Log);
    skinner->Init(&FormSkinner, Data.get(), Canvas.get(), true);
    EXPECT_EQ(skinner->FStatus, 1);
    EXPECT_EQ(skinner->FHandle, button->Handle());
    EXPECT_FALSE(button->WindowProc == before);
    EXPECT_TRUE(skinner->FOldWindowProc == before);
    EXPECT_EQ(button->Color(), Probe);
    EXPECT_EQ(FormSkinner.ControlList, std::vector<TSkinControl*>{skinner});

    // A second Init changes nothing.
    skinner->Init(&FormSkinner, Data.get(), nullptr, false);
    EXPECT_TRUE(skinner->FChangeColor);
    EXPECT_EQ(skinner->FCanvas, Canvas.get());
    EXPECT_TRUE(skinner->FOldWindowProc == before);
    EXPECT_EQ(FormSkinner.ControlList.size(), 1u);

    skinner->Unsubclass();
    EXPECT_EQ(button->Color(), colour);
    delete skinner;
    EXPECT_TRUE(button->WindowProc == before);
    EXPECT_TRUE(FormSkinner.ControlList.empty());
}

TEST_F(SkinControlTest, TheSkinPaintsOverTheControlAndIsSwitchedOffAndOn) {
    TRecorder& recorder = Recorder;
    TButton* button = RecordedButton();
    auto* skinner = new TProbeSkinner(button, Log);
    skinner->Init(&FormSkinner, Data.get(), Canvas.get(), false);
    testkit::PumpUntilIdle(300);
    const TRect all{0, 0, button->Width(), button->Height()};
    const int area = all.Width() * all.Height();
    EXPECT_EQ(testkit::CountPixels(testkit::CaptureWindow(button->Handle()), all, testkit::Rgb(Probe)), area);

    recorder.Seen.clear();
    const int paints = Log.Paints;
    EXPECT_EQ(SendMessageA(button->Handle(), CN_SkinEnable, 0, 0), 0);
    EXPECT_FALSE(recorder.Saw(CN_SkinEnable));
    EXPECT_FALSE(skinner->FSkinOn);
    InvalidateRect(button->Handle(), nullptr, TRUE);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Log.Paints, paints);  // the control paints itself alone
    EXPECT_TRUE(recorder.Saw(WM_PAINT));
    EXPECT_EQ(testkit::CountPixels(testkit::CaptureWindow(button->Handle()), all, testkit::Rgb(Probe)), 0);
    // Switched off, the question reaches the control, which does not know it.
    EXPECT_EQ(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 0);

    recorder.Seen.clear();
    SendMessageA(button->Handle(), CN_SkinEnable, 1, 0);
    EXPECT_FALSE(recorder.Saw(CN_SkinEnable));
    EXPECT_GT(Log.Paints, paints);  // repainted before the message returned
    EXPECT_EQ(testkit::CountPixels(testkit::CaptureWindow(button->Handle()), all, testkit::Rgb(Probe)), area);
    EXPECT_EQ(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 1);
    EXPECT_FALSE(recorder.Saw(CN_IsSkinned));
}

TEST_F(SkinControlTest, AControlFreedTakesItsSkinnerAlongAndLeavesNothingBehind) {
    TRecorder& recorder = Recorder;
    TButton* button = RecordedButton();
    auto* skinner = new TProbeSkinner(button, Log);
    skinner->Init(&FormSkinner, Data.get(), Canvas.get(), true);
    testkit::PumpUntilIdle(300);
    const HWND window = button->Handle();
    delete button;
    EXPECT_TRUE(recorder.Saw(WM_NCDESTROY));  // the replaced procedure still saw its window go
    EXPECT_TRUE(Log.Freed);
    EXPECT_EQ(Log.StatusAtFree, 6);
    EXPECT_EQ(Log.PaintsAfterRelease, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(FormSkinner.ControlList.empty());

    // A plain window answers the question as it always did.
    TEdit edit(nullptr);
    edit.SetParent(Form.get());
    EXPECT_EQ(SendMessageA(edit.Handle(), CN_IsSkinned, 0, 0), 0);
}

TEST_F(SkinControlTest, APlainWindowIsTakenOverThroughItsProcedureAndGivenBackExactly) {
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "wide window" : "ANSI window");
        const HWND window = PlainChild(Form->Handle(), unicode);
        const LONG_PTR before = unicode ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
        auto* skinner = new TProbeSkinner(&FormSkinner, Log);
        skinner->Inithwnd(window, Data.get(), Canvas.get(), &FormSkinner);
        EXPECT_EQ(skinner->FUnicode, unicode);
        EXPECT_EQ(skinner->FCaption, L"Plain \u3042");
        EXPECT_EQ(reinterpret_cast<LONG_PTR>(skinner->FOldWndProc), before);
        const LONG_PTR now = unicode ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
        EXPECT_EQ(now, reinterpret_cast<LONG_PTR>(skinner->FObjectInstance));
        EXPECT_EQ(SendMessageA(window, CN_IsSkinned, 0, 0), 1);
        // The text reaches the window's own procedure, which then repaints at once.
        PlainMessages().clear();
        SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Next"));
        ASSERT_FALSE(PlainMessages().empty());
        EXPECT_EQ(PlainMessages().front(), UINT(WM_SETTEXT));
        EXPECT_NE(std::find(PlainMessages().begin(), PlainMessages().end(), UINT(WM_PAINT)), PlainMessages().end());
        delete skinner;
        const LONG_PTR after = unicode ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(FormSkinner.ControlList.empty());
        DestroyWindow(window);
    }
}

TEST_F(SkinControlTest, APlainWindowDestroyedIsReleasedAndItsProcedureLeftAlone) {
    const HWND window = PlainChild(Form->Handle(), false);
    auto* skinner = new TProbeSkinner(&FormSkinner, Log);
    skinner->Inithwnd(window, Data.get(), Canvas.get(), &FormSkinner);
    PlainMessages().clear();
    DestroyWindow(window);
    EXPECT_NE(std::find(PlainMessages().begin(), PlainMessages().end(), UINT(WM_NCDESTROY)), PlainMessages().end());
    EXPECT_EQ(skinner->FStatus, 6);
    EXPECT_FALSE(skinner->FSkinOn);
    // Still listed until its form skinner sweeps it; then freed without touching the dead handle.
    EXPECT_EQ(FormSkinner.ControlList, std::vector<TSkinControl*>{skinner});
    delete skinner;
    EXPECT_TRUE(Log.Freed);
    EXPECT_EQ(Log.PaintsAfterRelease, 0);
}

TEST_F(SkinControlTest, AFailingSkinNeverBreaksTheControl) {
    TRecorder& recorder = Recorder;
    TButton* button = RecordedButton();
    auto* skinner = new TProbeSkinner(button, Log);
    skinner->Init(&FormSkinner, Data.get(), Canvas.get(), false);
    skinner->Throw = true;
    InvalidateRect(button->Handle(), nullptr, TRUE);
    testkit::PumpUntilIdle(300);
    EXPECT_TRUE(recorder.Saw(WM_PAINT));
    skinner->PaintControl(nullptr);
    EXPECT_GT(Log.Throws, 0);
}

TEST_F(SkinControlTest, EraseFillsWithTheParentsColour) {
    const HWND window = PlainChild(Form->Handle(), false);
    auto* skinner = new TProbeSkinner(&FormSkinner, Log);
    skinner->Inithwnd(window, Data.get(), Canvas.get(), &FormSkinner);
    auto bitmap = Surface(80, 30, clWhite);
    TMessage erase{WM_ERASEBKGND, reinterpret_cast<WPARAM>(bitmap->Canvas()->Handle()), 0, 0};
    skinner->WMERASEBKGND(erase);
    EXPECT_EQ(erase.Result, 1);
    // A plain window has no framework parent: the theme's face colour.
    EXPECT_EQ(bitmap->Canvas()->Pixels(5, 5), Probe);
    delete skinner;
    DestroyWindow(window);

    // A framework control's parent colour, when the parent publishes one.
    auto* edit = new TEdit(Form.get());
    edit->SetParent(Form.get());
    Form->SetColor(static_cast<TColor>(0x00406080));
    auto* editSkinner = new TProbeSkinner(edit, Log);
    editSkinner->Init(&FormSkinner, Data.get(), Canvas.get(), false);
    EXPECT_EQ(editSkinner->GetParentColor(clRed), static_cast<TColor>(0x00406080));
    auto fill = Surface(10, 10, clWhite);
    editSkinner->FillParentBG(fill->Canvas()->Handle(), {0, 0, 10, 10});
    EXPECT_EQ(fill->Canvas()->Pixels(3, 3), static_cast<TColor>(0x00406080));
    editSkinner->FillBG(fill->Canvas()->Handle(), {0, 0, 10, 10});
    EXPECT_EQ(fill->Canvas()->Pixels(3, 3), Probe);
}

}  // namespace
