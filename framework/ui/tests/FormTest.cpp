/*
 * Exercises forms from creation to destruction against real windows: loading from a stored
 * description, alignment, painting, closing, modal loops, ownership and window styles. A typical
 * test makes a form, shows it, drives it with messages, timer ticks or clicks, and then compares
 * the form's own state with what Win32 reports about its window. Posted messages take effect only
 * when a loop delivers them, so checks on their result come after the queue is pumped or after
 * ShowModal returns. The sample form logs its events, which lets tests check their order as well
 * as the outcome.
 */
#include "framework/ui/tests/UiTest.h"
#include "framework/ui/UiErrors.h"

#include <thread>

namespace {

class FormTest : public UiTest {};

TEST_F(FormTest, StoredDescriptionBuildsNestedControlsAndBindsEvents) {
    auto form = MakeForm<TSampleForm>();
    EXPECT_EQ(form->Caption(), "\x83\x54\x83\x93\x83\x76\x83\x8b Sample");  // サンプル Sample
    EXPECT_EQ(form->Log, std::vector<std::string>{"create"});
    auto* client = form->Find<TTestPanel>("ClientPanel");
    auto* pad = form->Find<TTestPad>("FirstPad");
    auto* shape = form->Find<TTestShape>("Shape");
    // ASSERT rather than EXPECT, because the checks below dereference these pointers and a missing
    // control must end the test here.
    ASSERT_TRUE(client && pad && shape);
    EXPECT_EQ(pad->Parent(), client);
    EXPECT_EQ(pad->Owner(), form.get());
    EXPECT_EQ(shape->Parent(), form->Find<TTestPanel>("TopPanel"));
    EXPECT_EQ(form->ActiveControl(), pad);
    EXPECT_EQ(form->ClientWidth(), 360);
    EXPECT_EQ(form->ClientHeight(), 240);
    EXPECT_TRUE(pad->OnClick);
    EXPECT_EQ(pad->OnClick.Data(), form.get());
    EXPECT_FALSE(form->Visible());
    // HandleAllocated only asks. Handle() yields a window even for a form that was never shown, as
    // the border style test relies on, so it can't be used for this check.
    EXPECT_FALSE(form->HandleAllocated()) << "no window before the form is shown";
}

TEST_F(FormTest, AlignedPanelsFollowTheClientAreaWhenResized) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    auto* top = form->Find<TControl>("TopPanel");
    auto* status = form->Find<TControl>("StatusPanel");
    auto* side = form->Find<TControl>("SidePanel");
    auto* client = form->Find<TControl>("ClientPanel");
    auto* corner = form->Find<TControl>("CornerPad");
    struct Expected {
        int ClientWidth, ClientHeight;
    };
    // The designed size comes first, then a larger and a smaller one, so the panels have to grow
    // and shrink from a layout that was already changed.
    for (Expected size : {Expected{360, 240}, Expected{500, 300}, Expected{300, 180}}) {
        form->SetClientWidth(size.ClientWidth);
        form->SetClientHeight(size.ClientHeight);
        testkit::PumpUntilIdle();
        SCOPED_TRACE(size.ClientWidth);
        EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, size.ClientWidth, 40));
        // The 24 is the status panel's height, and the 64 below is that plus the top panel's 40.
        // At 500 by 300 the status panel starts at 276, and the client panel gets 420 by 236 at
        // 80, 40.
        EXPECT_EQ(status->BoundsRect(), Bounds(0, size.ClientHeight - 24, size.ClientWidth, 24));
        EXPECT_EQ(side->BoundsRect(), Bounds(0, 40, 80, size.ClientHeight - 64));
        EXPECT_EQ(client->BoundsRect(), Bounds(80, 40, size.ClientWidth - 80, size.ClientHeight - 64));
        // Anchored to the right and bottom: the distances to those edges of the panel as designed.
        EXPECT_EQ(client->Width() - corner->Left() - corner->Width(), 280 - 270);
        EXPECT_EQ(client->Height() - corner->Top() - corner->Height(), 160 - 150);
    }
    // Setting the designed size first may change nothing, so just the two later sizes are counted
    // on to report a resize.
    EXPECT_GE(form->Resizes, 2);
}

TEST_F(FormTest, ShownFormPaintsItsPanelsAndIsPhotographed) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"create", "show"}));
    const testkit::Image image = testkit::CaptureWindow(form->Handle());
    testkit::WritePng("sample-form.png", image);
    // The sampled points follow from the layout at 360 by 240: the top panel covers y below 40,
    // the side panel x below 80, and the status panel y from 216.
    EXPECT_EQ(image.At(200, 20), testkit::Rgb(clNavy));
    EXPECT_EQ(image.At(20, 100), testkit::Rgb(clGreen));
    EXPECT_EQ(image.At(300, 60), testkit::Rgb(clWhite));
    EXPECT_EQ(image.At(25, 20), testkit::Rgb(clRed)) << "the graphic control painted on its parent";
    EXPECT_EQ(image.At(10, 230), testkit::Rgb(clGray));
}

TEST_F(FormTest, CloseQueryDecidesWhetherTheFormCloses) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    form->AllowClose = false;
    // Posting only queues the message, so the form decides during the pump that follows.
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    form->AllowClose = true;
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    testkit::PumpUntilIdle();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    // Two queries but one close: the refused attempt asks and stops there, without logging a
    // close.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"create", "show", "closequery", "closequery", "close"}));
}

TEST_F(FormTest, ModalResultEndsTheModalLoopWhileItsTimerKeepsFiring) {
    auto dialog = MakeForm<TModalForm>();
    dialog->CloseAfterTicks = 3;
    // Nothing outside the dialog ends this call. Its own timer has to tick inside the modal loop,
    // and exactly three ticks show that the loop stopped at the requested one.
    EXPECT_EQ(dialog->ShowModal(), mrRetry);
    EXPECT_EQ(dialog->Ticks, 3);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(dialog->CloseQueries, 1);
}

TEST_F(FormTest, ModalFormClosesByAClickOnlyWhenCloseQueryAllows) {
    auto dialog = MakeForm<TModalForm>();
    dialog->AllowClose = false;
    // Another thread plays the user while this one runs the modal loop.
    std::thread user([&] {
        HWND pad = nullptr;
        // Polls for up to about five seconds, 500 rounds of 10 ms, since the window appears only
        // after ShowModal has started on the other thread.
        for (int i = 0; i < 500 && !pad; ++i, Sleep(10))
            if (HWND window = testkit::FindTopWindow("Question"); window && IsWindowVisible(window))
                pad = FindWindowExA(window, nullptr, "TTestPad", nullptr);
        if (!pad) {
            // Ends the modal loop, so the test fails here instead of waiting for ever.
            ADD_FAILURE() << "the modal form's pad never showed";
            // Must come before the WM_CLOSE, or the close query would refuse it and the modal loop
            // would go on.
            dialog->AllowClose = true;
            if (dialog->HandleAllocated()) PostMessageA(dialog->Handle(), WM_CLOSE, 0, 0);
            return;
        }
        // A click goes to the window under the pointer: the pad, once the form shows it on top.
        RECT r{};
        for (int i = 0; i < 500; ++i, Sleep(10)) {
            GetWindowRect(pad, &r);
            if (WindowFromPoint({r.left + 5, r.top + 5}) == pad) break;
        }
        testkit::ClickAtScreen({r.left + 5, r.top + 5});
        // The refusal has to be counted before AllowClose changes. Otherwise the first click could
        // already close the form, leaving one query instead of two.
        for (int i = 0; i < 500 && dialog->CloseQueries == 0; ++i) Sleep(10);
        dialog->AllowClose = true;
        // Outlasts the double-click time, so the second click counts as a new single click.
        Sleep(GetDoubleClickTime() + 100);
        testkit::ClickAtScreen({r.left + 5, r.top + 5});
    });
    const int result = dialog->ShowModal();
    // The thread uses the dialog through references, so it must finish before the dialog goes.
    // Destroying a thread that was not joined would also end the program.
    user.join();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(dialog->CloseQueries, 2) << "the first click was refused, the second closed the form";
}

TEST_F(FormTest, FormMadeAtRunTimeWithAnOwnerIsFreedAfterShowModal) {
    auto owner = MakeForm<TSampleForm>();
    const std::size_t objects = LiveObjectCount();
    const int owned = owner->ComponentCount();
    {
        // The dialog has both an owner and a unique_ptr. The pointer frees it first, so it must
        // take itself off the owner's list, or the owner would later free it again.
        std::unique_ptr<TModalForm> dialog(TCustomForm::Create<TModalForm>(owner.get()));
        EXPECT_EQ(dialog->Owner(), owner.get());
        dialog->CloseAfterTicks = 1;
        EXPECT_EQ(dialog->ShowModal(), mrRetry);
    }
    EXPECT_EQ(owner->ComponentCount(), owned) << "the freed dialog left its owner";
    EXPECT_EQ(LiveObjectCount(), objects);
}

TEST_F(FormTest, OnDestroyRunsWhileTheDerivedFormIsWhole) {
    // The first entry comes from the handler while the form's log still holds "create", the second
    // once its members are destroyed.
    const std::vector<std::string> expected{"destroy after create", "members gone"};
    std::vector<std::string> endLog;
    {
        auto form = MakeForm<TSampleForm>();
        form->EndLog = &endLog;
    }
    EXPECT_EQ(endLog, expected);

    // Freed by its owner, through the owner's list of components.
    endLog.clear();
    auto owner = MakeForm<TSampleForm>();
    // No pointer is kept, because the owner frees this form. Only the owned form is given the log,
    // so the entries can't come from the owner.
    TCustomForm::Create<TSampleForm>(owner.get())->EndLog = &endLog;
    owner.reset();
    EXPECT_EQ(endLog, expected);
}

TEST_F(FormTest, BorderStyleIconsAndFormStyleShapeTheWindow) {
    // Bits that must all be set, bits that must all be clear, and extended bits that must be set.
    // A 0 demands nothing.
    struct Case {
        TFormBorderStyle Border;
        LONG_PTR Present, Absent, ExPresent;
    };
    const Case cases[] = {
        {TFormBorderStyle::bsNone, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0},
        {TFormBorderStyle::bsSingle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_THICKFRAME, 0},
        {TFormBorderStyle::bsSizeable, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0},
        {TFormBorderStyle::bsDialog, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         WS_EX_DLGMODALFRAME},
        {TFormBorderStyle::bsToolWindow, WS_CAPTION, WS_THICKFRAME | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW},
        {TFormBorderStyle::bsSizeToolWin, WS_CAPTION | WS_THICKFRAME, WS_MINIMIZEBOX, WS_EX_TOOLWINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Border));
        auto form = MakeForm<TForm>();
        form->SetBorderStyle(c.Border);
        const LONG_PTR style = GetWindowLongPtrA(form->Handle(), GWL_STYLE);
        const LONG_PTR exStyle = GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE);
        // Compares with the whole mask because WS_CAPTION is two bits, and a test for non-zero
        // would accept half of it.
        EXPECT_EQ(style & c.Present, c.Present);
        EXPECT_EQ(style & c.Absent, 0);
        EXPECT_EQ(exStyle & c.ExPresent, c.ExPresent);
    }
    auto form = MakeForm<TForm>();
    // The old handle is kept to show that changing the border icons destroys that window. Later
    // checks ask for Handle() again to reach its successor.
    const HWND first = form->Handle();
    form->SetBorderIcons({TBorderIcon::biSystemMenu});
    EXPECT_FALSE(IsWindow(first)) << "the window was made again";
    EXPECT_EQ(GetWindowLongPtrA(form->Handle(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    form->SetFormStyle(TFormStyle::fsStayOnTop);
    EXPECT_TRUE(GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FormTest, AScreenCentredFormShowsInTheMiddleOfTheScreen) {
    auto form = MakeForm<TForm>();
    form->SetBounds(0, 0, 300, 200);
    form->SetPosition(TPosition::poScreenCenter);
    ShowAndSettle(form.get());
    RECT r;
    GetWindowRect(form->Handle(), &r);
    // On a 1920 by 1080 screen the form would start at 810, 440, well away from the 0, 0 set
    // above.
    EXPECT_EQ(r.left, (Screen->Width() - 300) / 2);
    EXPECT_EQ(r.top, (Screen->Height() - 200) / 2);
}

TEST_F(FormTest, FormOfAClassWithoutDescriptionIsRefusedWithoutLeaking) {
    const std::size_t objects = LiveObjectCount();
    // Create throws before returning a pointer, so the test has nothing to free. The count shows
    // that the half-made form is gone even though it was given an owner.
    EXPECT_THROW(TCustomForm::Create<TUndescribedForm>(Application), EResNotFound);
    EXPECT_EQ(LiveObjectCount(), objects);
}

}  // namespace
