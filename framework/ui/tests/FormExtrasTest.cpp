/*
 * Exercises what forms do beyond holding controls: placing frames read from a description, being
 * imaged and printed, reporting to an OLE form object, acting as an active form, and raising
 * OnDestroy. Results are read from outside where possible, as captured pixels, recorded spooler
 * calls, window styles or reference counts. Objects that a form or printer reports to are declared
 * before it, because it may still call them while it is destroyed. The printing test swaps the
 * global printer and puts the earlier one back at its end.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/ui/ActiveForm.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Printer.h"
#include "framework/ui/tests/RecordingSpooler.h"
#include "framework/ui/testkit/CountingOleForm.h"

namespace {

class FormExtrasTest : public UiTest {};

// GetPixel gives a COLORREF; passing it through testkit::Rgb puts it in the form that captured
// images use, so the two compare directly.
std::uint32_t PixelOf(TBitmap& image, int x, int y) {
    return testkit::Rgb(static_cast<TColor>(GetPixel(image.Canvas()->Handle(), x, y)));
}

// A frame placed by a form's description reads its own controls, shows them, and scrolls them.
TEST_F(FormExtrasTest, FrameOnAFormShowsAndScrollsItsControls) {
    auto form = MakeForm<TFramedForm>();
    ShowAndSettle(form.get());
    auto* frame = dynamic_cast<TTestFrame*>(form->FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Parent(), form.get());
    EXPECT_EQ(frame->BoundsRect(), TRect(20, 30, 180, 130)) << "the form's placing wins over the frame's own";
    auto* panel = dynamic_cast<TControl*>(frame->FindComponent("FramePanel"));
    auto* below = dynamic_cast<TControl*>(frame->FindComponent("FarPanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(panel->Parent(), frame);

    testkit::Image shot = testkit::CaptureWindow(form->Handle());
    // Frame origin (20, 30) plus panel origin (10, 10) plus 5 to be inside the panel gives form
    // pixel (35, 45).
    EXPECT_EQ(shot.At(20 + 10 + 5, 30 + 10 + 5), testkit::Rgb(clRed));
    ASSERT_TRUE(frame->VertScrollBar()->IsScrollBarVisible()) << "the second panel lies below the frame";

    // Asking for the whole range relies on the position being held at the furthest one possible.
    // Scrolling moves the child controls, so the panel's Top is read afresh for the pixel below.
    frame->VertScrollBar()->SetPosition(frame->VertScrollBar()->Range());
    testkit::PumpUntilIdle();
    ASSERT_LT(below->Top() + below->Height(), frame->ClientHeight() + 1);
    shot = testkit::CaptureWindow(form->Handle());
    EXPECT_EQ(shot.At(20 + below->Left() + 5, 30 + below->Top() + 5), testkit::Rgb(clBlue));

    // Made in code, a frame class reads its description just the same.
    auto* coded = CreateComponent<TTestFrame>(form.get());
    EXPECT_NE(coded->FindComponent("FramePanel"), nullptr);
    EXPECT_EQ(coded->Width(), 160);
}

// A form's description may change a child of a frame it places; only that placing sees the change.
TEST_F(FormExtrasTest, FormChangesAChildOfItsFrame) {
    auto form = MakeForm<TFramedForm>();
    ShowAndSettle(form.get());
    auto* frame = dynamic_cast<TTestFrame*>(form->FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    auto* panel = dynamic_cast<TControl*>(frame->FindComponent("FramePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Owner(), frame);
    EXPECT_EQ(panel->BoundsRect(), TRect(10, 10, 100, 50)) << "the form's width over the frame's own";
    EXPECT_EQ(frame->ComponentCount(), 2) << "the change made no second panel";
    const testkit::Image shot = testkit::CaptureWindow(form->Handle());
    // Only the form's width reaches this pixel at x 115: the panel spans 30 to 120 on the form at
    // width 90, but would end at 90 with the frame's own width of 60.
    EXPECT_EQ(shot.At(20 + 10 + 85, 30 + 10 + 5), testkit::Rgb(clRed));

    auto* coded = CreateComponent<TTestFrame>(form.get());
    EXPECT_EQ(dynamic_cast<TControl*>(coded->FindComponent("FramePanel"))->Width(), 60);
}

TEST_F(FormExtrasTest, CreateNewLeavesTheDescriptionUnread) {
    auto described = MakeForm<TSampleForm>();
    std::unique_ptr<TSampleForm> bare(TCustomForm::CreateNew<TSampleForm>(Application));
    EXPECT_GT(described->ComponentCount(), 0);
    EXPECT_EQ(bare->ComponentCount(), 0);
    EXPECT_TRUE(bare->Log.empty()) << "no OnCreate was bound";
    // Skipping the description must not cost the form its class: the type is still TSampleForm
    // although nothing was read for it.
    EXPECT_EQ(bare->ClassType(), &TSampleForm::StaticClass());
}

TEST_F(FormExtrasTest, FormImageEqualsTheClientAreaOnTheScreen) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    std::unique_ptr<TBitmap> image = form->GetFormImage();
    ASSERT_EQ(image->Width(), form->ClientWidth());
    ASSERT_EQ(image->Height(), form->ClientHeight());
    const testkit::Image shot = testkit::CaptureWindow(form->Handle());
    int differing = 0;
    for (int y = 0; y < image->Height(); y += 3)
        for (int x = 0; x < image->Width(); x += 3) differing += PixelOf(*image, x, y) != shot.At(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(FormExtrasTest, PrintGoesToThePrinterAsOnePage) {
    std::vector<std::string> calls;
    // SetPrinter hands back the printer it replaces, and the caller then owns that one. The test
    // keeps it, and at the end swaps it in again and deletes the recording printer it gets in
    // return.
    TPrinter* previous =
        SetPrinter(new TPrinter(std::make_unique<RecordingSpooler>(std::vector<TPrinterDevice>{{"Laser", "drv", "LPT1:"}},
                                                                   "Laser", &calls)));
    auto form = MakeForm<TSampleForm>();
    form->SetCaption("Report");
    ShowAndSettle(form.get());
    ::Printer()->Handle();  // the printer's device context is made once, before the first job
    for (TPrintScale scale : {TPrintScale::poNone, TPrintScale::poProportional, TPrintScale::poPrintToFit}) {
        calls.clear();
        form->SetPrintScale(scale);
        form->Print();
        EXPECT_EQ(calls, (std::vector<std::string>{"StartDoc Report", "StartPage", "EndPage", "EndDoc"}));
    }
    delete SetPrinter(previous);
}

TEST_F(FormExtrasTest, OleFormObjectIsCountedAndHearsOfTheForm) {
    // Each object starts with one reference of its own. The form's hold makes it 2 and letting go
    // brings it back to 1, which can still be read after the form is gone.
    testkit::CountingOleForm host, other;
    auto form = MakeForm<TForm>();
    form->SetOleFormObject(&host);
    EXPECT_EQ(host.References, 2u);
    form->SetBounds(10, 10, 300, 200);
    EXPECT_GT(host.Resizes, 0);
    // Replacing only releases the old object; the notice of destruction goes to the one held when
    // the form dies.
    form->SetOleFormObject(&other);
    EXPECT_EQ(host.References, 1u) << "let go when replaced";
    EXPECT_EQ(host.Destroys, 0);
    form.reset();
    EXPECT_EQ(other.Destroys, 1);
    EXPECT_EQ(other.References, 1u);
}

TEST_F(FormExtrasTest, ActiveFormBordersAndTheKeysItKeeps) {
    std::unique_ptr<TCustomActiveForm> active(TCustomForm::Create<TCustomActiveForm>(Application));
    EXPECT_EQ(active->BorderStyle(), TFormBorderStyle::bsNone);
    active->SetAxBorderStyle(TActiveFormBorderStyle::afbSunken);
    EXPECT_TRUE(GetWindowLongPtrA(active->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    active->SetAxBorderStyle(TActiveFormBorderStyle::afbSingle);
    EXPECT_TRUE(GetWindowLongPtrA(active->Handle(), GWL_STYLE) & WS_BORDER);

    struct Case {
        UINT Msg;
        WPARAM Key;
        bool Wanted;
    };
    // A key code means different things in different messages: in WM_KEYDOWN an arrow's code is an
    // arrow, but in WM_CHAR the value of VK_LEFT, 0x25, is a percent sign and is left to the
    // control. Tab is wanted in both, but not on its release.
    const Case cases[] = {{WM_KEYDOWN, VK_TAB, true},   {WM_KEYDOWN, VK_DOWN, true}, {WM_KEYDOWN, VK_RETURN, false},
                          {WM_CHAR, VK_TAB, true},      {WM_CHAR, VK_LEFT, false},   {WM_KEYUP, VK_TAB, false}};
    auto plain = MakeForm<TForm>();
    for (const Case& c : cases) {
        TMessage message{c.Msg, c.Key, 0, 0};
        EXPECT_EQ(active->WantChildKey(nullptr, message), c.Wanted) << c.Msg << " " << c.Key;
        EXPECT_FALSE(plain->WantChildKey(nullptr, message));
    }

    // A key the active form wants moves between its controls, even from a memo that takes tabs.
    auto* memo = new TMemo(active.get());
    memo->SetParent(active.get());
    memo->SetWantTabs(true);
    auto* pad = new TTestPad(active.get());
    pad->SetParent(active.get());
    pad->SetLeft(150);
    ShowAndSettle(active.get());
    memo->SetFocus();
    testkit::PumpUntilIdle();
    // The memo would put a tab into its text if the key reached it, so the empty text checked last
    // shows that the form took the key first.
    testkit::PressKey(VK_TAB);
    testkit::PumpUntilIdle();
    EXPECT_EQ(Screen->ActiveControl(), pad);
    EXPECT_EQ(memo->Text(), "");
}

TEST_F(FormExtrasTest, SendCancelModeEndsTheCapture) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    SetCapture(form->Handle());
    ASSERT_EQ(GetCapture(), form->Handle());
    form->SendCancelMode(nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

struct DestroyCounter : TObject {
    int Count = 0;
    void Destroyed(TObject*) { ++Count; }
};

// Whoever calls BeforeDestruction ahead of the delete (a script does) raises OnDestroy then, once.
TEST_F(FormExtrasTest, BeforeDestructionRaisesOnDestroyOnce) {
    DestroyCounter counter;
    auto form = MakeForm<TForm>();
    form->OnDestroy = TNotifyEvent::Of<&DestroyCounter::Destroyed>(&counter);
    // The call leaves csDestroying in the component's state. The reset that follows still deletes
    // the form but must not raise the event again, so the count stays at 1.
    form->BeforeDestruction();
    EXPECT_EQ(counter.Count, 1);
    EXPECT_TRUE(form->ComponentState().Contains(TComponentStateFlag::csDestroying));
    form.reset();
    EXPECT_EQ(counter.Count, 1);

    // The log is static and outlives single modules, so earlier entries are cleared before the
    // whole list is compared. The module is made without an owner and is therefore deleted by
    // hand.
    TTestDataModule::Log.clear();
    auto* module = CreateComponent<TTestDataModule>(nullptr);
    module->BeforeDestruction();
    EXPECT_TRUE(module->ComponentState().Contains(TComponentStateFlag::csDestroying));
    delete module;
    EXPECT_EQ(TTestDataModule::Log, (std::vector<std::string>{"create TestDataModule", "destroy TestDataModule with its timer"}));
}

TEST_F(FormExtrasTest, ClassChainsAndValueNames) {
    EXPECT_EQ(TFrame::StaticClass().Parent, &TCustomFrame::StaticClass());
    EXPECT_EQ(TCustomFrame::StaticClass().Parent, &TScrollingWinControl::StaticClass());
    EXPECT_EQ(TCustomActiveForm::StaticClass().Parent, &TCustomForm::StaticClass());
    EXPECT_EQ(TDataModule::StaticClass().Parent, &TComponent::StaticClass());
    EXPECT_EQ(TMonitor::StaticClass().Parent, &TObject::StaticClass());

    struct Case {
        const TTypeInfo* Info;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {&TypeInfos::CloseAction, {"caNone", "caHide", "caFree", "caMinimize"}},
        {&TypeInfos::TileMode, {"tbHorizontal", "tbVertical"}},
        {&TypeInfos::PrintScale, {"poNone", "poProportional", "poPrintToFit"}},
        {&TypeInfos::DefaultMonitor, {"dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm"}},
        {&TypeInfos::ShowAction, {"saIgnore", "saRestore", "saMinimize", "saMaximize"}},
        {&TypeInfos::ActiveFormBorderStyle, {"afbNone", "afbSingle", "afbSunken", "afbRaised"}},
        {&TypeInfos::TimerMode, {"tmShow", "tmHide"}},
    };
    // Whole lists are compared, so a missing, extra or reordered name fails.
    for (const Case& c : cases)
        EXPECT_EQ(std::vector<std::string>(c.Info->EnumNames.begin(), c.Info->EnumNames.end()), c.Names) << c.Info->Name;
}

}  // namespace
