/*
 * Checks the members of the controls against what Windows itself reports: texts, foreign parents,
 * painting, scaling, actions, input method wrappers, reading order and mirroring. The fixture
 * shows a fresh TSampleForm for each of its tests and keeps pointers to a panel and to a pad that
 * sits on it. A test changes a control through its own methods, lets queued messages run where
 * painting or moving needs it, then compares the control's answers with its window, with pixels or
 * with the raw system calls. The last test needs no window and reads type information alone.
 */
#include "framework/ui/tests/UiTest.h"

#include <imm.h>

#include <string>
#include <vector>

#include "framework/ui/Action.h"
#include "framework/ui/ControlActionLink.h"
#include "framework/ui/DockTree.h"
#include "framework/ui/ImeMode.h"
#include "framework/ui/ImeRoutines.h"
#include "framework/ui/Panel.h"
#include "framework/ui/UiErrors.h"
#include "framework/ui/tests/TestControls.h"

namespace {

class ControlMembersTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = MakeForm<TSampleForm>();
        panel = form->Find<TWinControl>("ClientPanel");
        pad = form->Find<TTestPad>("FirstPad");
        // The form is shown before a test body runs, because the tests read window handles, screen
        // positions and pixels.
        ShowAndSettle(form.get());
    }

    // The pixels of a control painted by PaintTo into a bitmap of its size.
    testkit::Image Painted(TWinControl* control) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        // The bitmap is made to match the screen's context. A new memory context holds a
        // monochrome bitmap, and one made to match it would lose the colors.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, control->Width(), control->Height());
        HGDIOBJ old = SelectObject(dc, bitmap);
        control->PaintTo(dc, 0, 0);
        testkit::Image image{control->Width(), control->Height(), {}};
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                // COLORREF keeps red in the lowest byte, the image in the highest: RGB(255, 0, 0)
                // is 0x0000FF here and is stored as 0xFF0000. Pixels go in row by row from the
                // top, so (x, y) is at y * Width + x.
                image.Pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        // The old bitmap goes back in first, because a bitmap still selected into a context cannot
        // be deleted.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return image;
    }

    // Owns the controls that panel and pad point to, so both pointers hold only as long as the
    // form does.
    std::unique_ptr<TSampleForm> form;
    TWinControl* panel = nullptr;
    TTestPad* pad = nullptr;
};

TEST_F(ControlMembersTest, TheTextGoesThroughTheWindowTextMessages) {
    auto* shape = form->Find<TControl>("Shape");
    // One control with a window and one without take the same path, so the text calls must work in
    // both cases.
    for (TControl* control : {static_cast<TControl*>(pad), shape}) {
        control->SetTextBuf("abcdef");
        EXPECT_EQ(control->Text(), "abcdef");
        EXPECT_EQ(control->GetTextLen(), 6);
        // Filled with x so that a terminating zero can only come from GetTextBuf. Of the size 4,
        // three characters are text and the fourth is the zero, which is why the answer is 3 for a
        // text of 6.
        char buffer[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(control->GetTextBuf(buffer, 4), 3);
        EXPECT_EQ(std::string(buffer), "abc") << "cut to the buffer, with its terminating zero";
        // A null text clears the control, just as an empty one would.
        control->SetTextBuf(nullptr);
        EXPECT_EQ(control->GetTextLen(), 0);
    }
}

TEST_F(ControlMembersTest, AControlCanLiveInAForeignWindow) {
    // A plain system window, made without the framework, so no TWinControl stands behind the
    // parent.
    HWND foreign = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 500, 400, 200, 100, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(foreign, nullptr);
    std::unique_ptr<TTestPad> inside(TWinControl::CreateParented<TTestPad>(foreign));
    inside->SetBounds(10, 10, 50, 20);
    inside->HandleNeeded();
    // Both sides are asked: the system for the parent of the real window, and the control for the
    // parent it remembers.
    EXPECT_EQ(GetParent(inside->Handle()), foreign);
    EXPECT_EQ(inside->ParentWindow(), foreign);
    // The same by class reference, where the type to create is known only at run time. The class
    // must be one of windowed controls; the shape's class, tried below, is refused with an
    // exception.
    std::unique_ptr<TWinControl> byClass(TWinControl::CreateParentedControl(&TTestPad::StaticClass(), foreign));
    EXPECT_EQ(byClass->ClassName(), "TTestPad");
    byClass->HandleNeeded();
    EXPECT_EQ(GetParent(byClass->Handle()), foreign);
    EXPECT_THROW(TWinControl::CreateParentedControl(&TTestShape::StaticClass(), foreign), EInvalidOperation);
    // The controls go before their parent window. DestroyWindow destroys child windows too, which
    // would leave both controls holding handles of windows that no longer exist.
    inside.reset();
    byClass.reset();
    DestroyWindow(foreign);
}

TEST_F(ControlMembersTest, BroadcastStopsAtTheFirstChildThatAnswersAndChildrenAreFoundByName) {
    form->Find<TControl>("SecondPad")->SetText("xyz");
    form->Find<TControl>("ThirdPad")->SetText("longer");
    // The result starts at 0, which counts as no answer. Children are asked until one sets
    // something else, so the answer 6 is the length of "longer"; 3 would mean that "xyz" was asked
    // first.
    TMessage message{WM_GETTEXTLENGTH, 0, 0, 0};
    panel->Broadcast(message);
    EXPECT_EQ(message.Result, 6) << "the first child with a text, from the bottom: the third pad lies below the second";
    // Names are compared without regard to case.
    EXPECT_EQ(panel->FindChildControl("secondpad"), form->Find<TControl>("SecondPad"));
    EXPECT_EQ(panel->FindChildControl("Nothing"), nullptr);
    EXPECT_EQ(form->FindChildControl("FirstPad"), nullptr) << "only direct children";
    EXPECT_EQ(form->FindChildControl("ClientPanel"), panel);
}

TEST_F(ControlMembersTest, PaintToDrawsTheControlAndItsChildrenWithOrWithoutDoubleBuffering) {
    // Both ways of painting must give the same picture, so the same counts are taken for each.
    for (bool buffered : {false, true}) {
        panel->SetDoubleBuffered(buffered);
        panel->Repaint();
        testkit::PumpUntilIdle();
        const testkit::Image image = Painted(panel);
        const TRect padArea = pad->BoundsRect();
        // The pad paints itself in two colors only, so their pixels together must fill its area.
        // For a pad of 60 x 24 that is 1440; a smaller sum means that the child was not painted,
        // was clipped or landed in the wrong place.
        EXPECT_EQ(testkit::CountPixels(image, padArea, testkit::Rgb(clAqua)) +
                      testkit::CountPixels(image, padArea, testkit::Rgb(clYellow)),
                  padArea.Width() * padArea.Height())
            << buffered;
        // More than half of the panel is its own white, which shows that the background was
        // painted around the children too.
        EXPECT_GT(testkit::CountPixels(image, {0, 0, image.Width, image.Height}, testkit::Rgb(clWhite)),
                  image.Width * image.Height / 2)
            << buffered;
        // And on the screen.
        const testkit::Image shown = testkit::CaptureWindow(panel->Handle());
        // A patch of the panel that no child covers, 40 wide and 35 high, so all of its 1400
        // pixels must be white.
        EXPECT_EQ(testkit::CountPixels(shown, {150, 5, 190, 40}, testkit::Rgb(clWhite)), 40 * 35) << buffered;
    }
}

TEST_F(ControlMembersTest, ScaleByAndScrollByMoveTheChildren) {
    auto* second = form->Find<TControl>("SecondPad");
    const TRect padBefore = pad->BoundsRect(), secondBefore = second->BoundsRect();
    const TRect panelBefore = panel->BoundsRect();
    // An aligned panel takes its size from its form, which would undo the width that ScaleBy sets
    // below.
    panel->SetAlign(TAlign::alNone);
    panel->ScrollBy(7, 3);
    testkit::PumpUntilIdle();
    EXPECT_EQ(pad->BoundsRect(), (TRect{padBefore.Left + 7, padBefore.Top + 3, padBefore.Right + 7, padBefore.Bottom + 3}));
    EXPECT_EQ(second->Left(), secondBefore.Left + 7);
    RECT r{};
    GetWindowRect(pad->Handle(), &r);
    // ClientToScreen speaks for the control and GetWindowRect for the system. They agree only if
    // the scroll moved the window along with the stored bounds.
    EXPECT_EQ(pad->ClientToScreen({0, 0}), (TPoint{r.left, r.top})) << "the window moved as well";
    // Scrolled back, so that the scaling below starts from the places noted at the beginning.
    panel->ScrollBy(-7, -3);

    // The factor is 3/2. The panel itself only grows, while a child's place is scaled along with
    // its size: a pad at (10, 10) of 60 x 24 comes to (15, 15) with 90 x 36.
    panel->ScaleBy(3, 2);
    EXPECT_EQ(panel->Left(), panelBefore.Left) << "the control keeps its place";
    EXPECT_EQ(panel->Width(), panelBefore.Width() * 3 / 2);
    EXPECT_EQ(pad->BoundsRect(), (TRect{padBefore.Left * 3 / 2, padBefore.Top * 3 / 2, padBefore.Left * 3 / 2 + 90,
                                        padBefore.Top * 3 / 2 + 36}));
}

TEST_F(ControlMembersTest, TheBrushAndTheConstraintsBelongToTheirControl) {
    pad->SetColor(clMaroon);
    // The brush follows the color on each change, not just when it is first asked for.
    EXPECT_EQ(pad->Brush()->Color(), clMaroon);
    pad->SetColor(clTeal);
    EXPECT_EQ(pad->Brush()->Color(), clTeal);
    EXPECT_EQ(pad->Constraints()->Control(), pad);
    // Constraints made on their own have no control to report to.
    EXPECT_EQ(TSizeConstraints().Control(), nullptr);
}

TEST_F(ControlMembersTest, WindowedControlsLinkTheirActionsThroughTheirOwnLink) {
    TAction action(form.get());
    action.SetCaption("Run");
    pad->SetAction(&action);
    ASSERT_NE(pad->ActionLink(), nullptr);
    // The link's class is chosen by the control, so a windowed control must answer with the
    // windowed kind.
    EXPECT_EQ(pad->ActionLink()->ClassName(), "TWinControlActionLink");
    // The caption set before linking reaches the pad at the moment the action is assigned.
    EXPECT_EQ(pad->Text(), "Run");
    // The action is a local and dies at the end of this test, before the pad, so the pad lets go
    // of it first.
    pad->SetAction(nullptr);
}

TEST_F(ControlMembersTest, WindowRoutines) {
    // The procedure is read from the window class, not from the window, so this tells what the
    // class was registered with.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetClassLongPtrA(pad->Handle(), GCLP_WNDPROC)), &InitWndProc);
    // The application's own window answers, and its text is the application's title.
    EXPECT_EQ(SendAppMessage(WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(Application->Title().size()));
    // What is drawn at (0, 0) after the origin moves by (5, 7) lands at (5, 7).
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 20);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 20, 20, WHITENESS);
    // Only the origin of the context moves, not the pixels. Moving it back by the same amounts
    // lets GetPixel below read in plain bitmap coordinates, where (0, 0) must still be white.
    MoveWindowOrg(dc, 5, 7);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    MoveWindowOrg(dc, -5, -7);
    EXPECT_EQ(GetPixel(dc, 5, 7), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

// No input method runs on the virtual display: the wrappers make the real calls and answer what
// the system answers, here for a window whose input context was taken away.
TEST_F(ControlMembersTest, TheInputMethodWrappersAnswerWhatTheSystemAnswers) {
    HWND window = pad->Handle();
    Win32NLSEnableIME(window, false);
    Win32NLSEnableIME(window, true);
    // Takes the input context away and keeps it, since the window needs it back at the end of the
    // test.
    HIMC previous = ImmAssociateContext(window, nullptr);
    HIMC none = Imm32GetContext(window);
    EXPECT_EQ(none, nullptr);
    DWORD conversion = 1, sentence = 1, systemConversion = 1, systemSentence = 1;
    // Each wrapper is called side by side with the system function it stands for. The system's
    // BOOL may be any nonzero value, so it is compared with FALSE to get a bool before the two are
    // matched.
    EXPECT_EQ(Imm32GetConversionStatus(none, conversion, sentence),
              ImmGetConversionStatus(none, &systemConversion, &systemSentence) != FALSE);
    EXPECT_EQ(Imm32SetConversionStatus(none, IME_CMODE_NATIVE, 0), ImmSetConversionStatus(none, IME_CMODE_NATIVE, 0) != FALSE);
    EXPECT_EQ(Imm32SetOpenStatus(none, true), ImmSetOpenStatus(none, TRUE) != FALSE);
    COMPOSITIONFORM place{CFS_POINT, {1, 1}, {}};
    EXPECT_EQ(Imm32SetCompositionWindow(none, &place), ImmSetCompositionWindow(none, &place) != FALSE);
    LOGFONTA font{};
    EXPECT_EQ(Imm32SetCompositionFont(none, &font), ImmSetCompositionFontA(none, &font) != FALSE);
    char text[8] = {};
    // This one answers a length or an error code rather than a BOOL, so the numbers are compared
    // as they are.
    EXPECT_EQ(Imm32GetCompositionString(none, GCS_COMPSTR, text, sizeof text),
              ImmGetCompositionStringA(none, GCS_COMPSTR, text, sizeof text));
    EXPECT_EQ(Imm32NotifyIME(none, NI_COMPOSITIONSTR, CPS_CANCEL, 0), ImmNotifyIME(none, NI_COMPOSITIONSTR, CPS_CANCEL, 0) != FALSE);
    EXPECT_EQ(Imm32ReleaseContext(window, none), ImmReleaseContext(window, none) != FALSE);
    const HKL layout = GetKeyboardLayout(0);
    EXPECT_EQ(Imm32IsIME(layout), ImmIsIME(layout) != FALSE);
    SetImeName("No such input method");
    EXPECT_EQ(GetKeyboardLayout(0), layout) << "an unknown name changes nothing";
    // With its context back, the window must answer the very one that was taken.
    ImmAssociateContext(window, previous);
    HIMC context = Imm32GetContext(window);
    EXPECT_EQ(context, previous);
    // A system without an input method may have had no context to give, and then there is nothing
    // to release.
    if (context) {
        EXPECT_TRUE(Imm32ReleaseContext(window, context));
    }
}

TEST_F(ControlMembersTest, RightToLeftFlagsAndAlignmentFollowTheMode) {
    // The four modes differ in what they turn on. All but the first read from right to left, but
    // only bdRightToLeft also swaps left and right alignment, and only bdRightToLeftReadingOnly
    // leaves the scroll bar where it was. Centered text gains the reading flag and stays centered.
    const struct {
        TBiDiMode Mode;
        bool RightToLeft, Reading, Alignment, ScrollBar;
        int LeftFlags, RightFlags, CenterFlags;
    } cases[] = {
        {bdLeftToRight, false, false, false, false, DT_LEFT, DT_RIGHT, DT_CENTER},
        {bdRightToLeft, true, true, true, true, DT_RIGHT | DT_RTLREADING, DT_LEFT | DT_RTLREADING, DT_CENTER | DT_RTLREADING},
        {bdRightToLeftNoAlign, true, true, false, true, DT_LEFT | DT_RTLREADING, DT_RIGHT | DT_RTLREADING,
         DT_CENTER | DT_RTLREADING},
        {bdRightToLeftReadingOnly, true, true, false, false, DT_LEFT | DT_RTLREADING, DT_RIGHT | DT_RTLREADING,
         DT_CENTER | DT_RTLREADING},
    };
    for (const auto& c : cases) {
        pad->SetBiDiMode(c.Mode);
        EXPECT_EQ(pad->IsRightToLeft(), c.RightToLeft) << c.Mode;
        EXPECT_EQ(pad->UseRightToLeftReading(), c.Reading) << c.Mode;
        EXPECT_EQ(pad->UseRightToLeftAlignment(), c.Alignment) << c.Mode;
        EXPECT_EQ(pad->UseRightToLeftScrollBar(), c.ScrollBar) << c.Mode;
        // Flags that have nothing to do with alignment pass through: in bdRightToLeft, DT_LEFT |
        // DT_WORDBREAK becomes DT_RIGHT | DT_RTLREADING | DT_WORDBREAK.
        EXPECT_EQ(pad->DrawTextBiDiModeFlags(DT_LEFT | DT_WORDBREAK), c.LeftFlags | DT_WORDBREAK) << c.Mode;
        EXPECT_EQ(pad->DrawTextBiDiModeFlags(DT_RIGHT), c.RightFlags) << c.Mode;
        EXPECT_EQ(pad->DrawTextBiDiModeFlags(DT_CENTER), c.CenterFlags) << c.Mode;
        EXPECT_EQ(pad->DrawTextBiDiModeFlagsReadingOnly(), c.Reading ? DT_RTLREADING : 0) << c.Mode;
        EXPECT_EQ(pad->GetControlsAlignment(), TAlignment::taLeftJustify);
        // The control's canvas writes its text in that reading order.
        auto* canvas = static_cast<TControlCanvas*>(pad->Canvas());
        EXPECT_EQ((GetTextAlign(canvas->Handle()) & TA_RTLREADING) != 0, c.Reading) << c.Mode;
        // The handle is given up in each round, so that the next mode is not checked on a context
        // prepared for this one.
        canvas->FreeHandle();
    }
    const std::pair<TAlignment, TAlignment> swaps[] = {{TAlignment::taLeftJustify, TAlignment::taRightJustify},
                                                       {TAlignment::taRightJustify, TAlignment::taLeftJustify},
                                                       {TAlignment::taCenter, TAlignment::taCenter}};
    // The pair is copied out of the const array, because ChangeBiDiModeAlignment changes its
    // argument in place.
    for (auto [from, to] : swaps) {
        ChangeBiDiModeAlignment(from);
        EXPECT_EQ(from, to);
    }
    // Children that follow their parent take its mode; one with its own keeps it.
    auto* second = form->Find<TControl>("SecondPad");
    // Setting a mode in the loop above cut the pad off from its parent; it still holds the last
    // one, bdRightToLeftReadingOnly.
    EXPECT_FALSE(pad->ParentBiDiMode());
    EXPECT_TRUE(second->ParentBiDiMode());
    panel->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(second->BiDiMode(), bdRightToLeft);
    EXPECT_TRUE(second->ParentBiDiMode());
    EXPECT_EQ(pad->BiDiMode(), bdRightToLeftReadingOnly);
    // Following again takes over the parent's mode at once, without waiting for the parent's next
    // change.
    pad->SetParentBiDiMode(true);
    EXPECT_EQ(pad->BiDiMode(), bdRightToLeft);
}

TEST_F(ControlMembersTest, FlipChildrenMirrorsThePlacesOfTheChildren) {
    auto* corner = form->Find<TControl>("CornerPad");
    const int width = panel->ClientWidth();
    const int padLeft = pad->Left(), cornerLeft = corner->Left();
    panel->FlipChildren(false);
    // The gap on the left becomes the gap on the right. In a panel 280 wide, a pad at 10 with a
    // width of 60 goes to 280 - 10 - 60 = 210.
    EXPECT_EQ(pad->Left(), width - padLeft - pad->Width());
    EXPECT_EQ(corner->Left(), width - cornerLeft - corner->Width());
    EXPECT_EQ(pad->Top(), 10) << "only across";
    RECT r{};
    GetWindowRect(pad->Handle(), &r);
    EXPECT_EQ(pad->ClientToScreen({0, 0}).X, r.left);
    // The form's aligned panels swap sides with their alignment.
    auto* side = form->Find<TControl>("SidePanel");
    // With true the flip goes down through all levels, so the panel's children are mirrored a
    // second time. Mirroring twice gives back the first place: 280 - 210 - 60 = 10.
    form->FlipChildren(true);
    EXPECT_EQ(side->Align(), TAlign::alRight);
    EXPECT_EQ(side->Left(), form->ClientWidth() - side->Width());
    EXPECT_EQ(pad->Left(), padLeft) << "all levels: the panel's children flip back";
}

// The position of a name in its list is the ordinal of its value, so a name moved or inserted in
// the wrong place fails here even if all the names are present.
TEST(ControlTypeInfos, TheControlsUnitsEnumerationsNameTheirValuesInOrder) {
    struct Case {
        const TTypeInfo& Type;
        const char* Name;
        std::vector<std::string> Values;
    } cases[] = {
        {TypeInfos::DragMessage, "TDragMessage",
         {"dmDragEnter", "dmDragLeave", "dmDragMove", "dmDragDrop", "dmDragCancel", "dmFindTarget"}},
        {TypeInfos::Align, "TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}},
        {TypeInfos::MouseButton, "TMouseButton", {"mbLeft", "mbRight", "mbMiddle"}},
        {TypeInfos::DragMode, "TDragMode", {"dmManual", "dmAutomatic"}},
        {TypeInfos::DragState, "TDragState", {"dsDragEnter", "dsDragLeave", "dsDragMove"}},
        {TypeInfos::DragKind, "TDragKind", {"dkDrag", "dkDock"}},
        {TypeInfos::AnchorKind, "TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}},
        {TypeInfos::DockOrientation, "TDockOrientation", {"doNoOrient", "doHorizontal", "doVertical"}},
        {TypeInfos::ImeMode, "TImeMode",
         {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira", "imSKata", "imKata",
          "imChinese", "imSHanguel", "imHanguel"}},
        {TypeInfos::BevelCut, "TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}},
        {TypeInfos::BevelEdge, "TBevelEdge", {"beLeft", "beTop", "beRight", "beBottom"}},
        {TypeInfos::BevelKind, "TBevelKind", {"bkNone", "bkTile", "bkSoft", "bkFlat"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(c.Type.Name), c.Name);
        EXPECT_EQ(c.Type.Kind, TTypeKind::tkEnumeration) << c.Name;
        // Copied into strings so that the lists compare by content and a failure prints the names.
        std::vector<std::string> names(c.Type.EnumNames.begin(), c.Type.EnumNames.end());
        EXPECT_EQ(names, c.Values) << c.Name;
    }
}

}  // namespace
