/*
 * Compares what the Screen object reports with the answers of Win32, then follows forms and data
 * modules as they are created, aligned and freed. Further tests cover fonts and input methods, the
 * disabling of a thread's other windows around a question, the conversion of key and mouse states,
 * and the search for a control's form. Expected values come from the running system or from counts
 * taken beforehand, so the tests don't depend on one display size or on an empty screen.
 */
#include "framework/ui/tests/UiTest.h"

#include <imm.h>

#include "framework/core/InvalidPointer.h"
#include "framework/core/ListErrors.h"
#include "framework/ui/Ctl3D.h"
#include "framework/ui/TaskWindows.h"
#include "framework/ui/UiErrors.h"

namespace {

class ScreenTest : public UiTest {};

// The monitors together cover the desktop the system metrics give; the first one is the
// primary display.
TEST_F(ScreenTest, MonitorsAgreeWithTheSystemMetrics) {
    ASSERT_EQ(Screen->MonitorCount(), GetSystemMetrics(SM_CMONITORS));
    TMonitor* primary = Screen->Monitors(0);
    EXPECT_EQ(primary->Left(), 0);
    EXPECT_EQ(primary->Top(), 0);
    EXPECT_EQ(primary->Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(primary->Height(), GetSystemMetrics(SM_CYSCREEN));
    // UnionRect ignores an empty rectangle, so the zeroed start adds nothing to the union, even
    // when a monitor lies at negative coordinates.
    RECT all{};
    for (int i = 0; i < Screen->MonitorCount(); ++i) {
        TMonitor* m = Screen->Monitors(i);
        EXPECT_EQ(m->MonitorNum(), i);
        EXPECT_NE(m->Handle(), nullptr);
        const RECT bounds{m->Left(), m->Top(), m->Left() + m->Width(), m->Top() + m->Height()};
        UnionRect(&all, &all, &bounds);
    }
    EXPECT_EQ(all.left, Screen->DesktopLeft());
    EXPECT_EQ(all.top, Screen->DesktopTop());
    EXPECT_EQ(all.right - all.left, Screen->DesktopWidth());
    EXPECT_EQ(all.bottom - all.top, Screen->DesktopHeight());
    EXPECT_EQ(Screen->Monitors(0), primary) << "a display keeps its object while it stays";
    // Valid indexes end at MonitorCount() - 1, so the count itself is the first one refused.
    EXPECT_THROW(Screen->Monitors(Screen->MonitorCount()), EListError);

    auto form = MakeForm<TForm>();
    // Placed by the primary display's own corner, so the form lies on that display whatever the
    // arrangement of the others.
    form->SetBounds(primary->Left() + 10, primary->Top() + 10, 200, 100);
    EXPECT_EQ(form->Monitor(), primary);
}

TEST_F(ScreenTest, BareMonitorAnswersZeros) {
    const TMonitor bare;
    EXPECT_EQ(bare.Handle(), nullptr);
    EXPECT_EQ(bare.MonitorNum(), 0);
    EXPECT_EQ(bare.Left(), 0);
    EXPECT_EQ(bare.Top(), 0);
    EXPECT_EQ(bare.Width(), 0);
    EXPECT_EQ(bare.Height(), 0);
}

// Forms, custom forms and data modules are listed while they live; a data module reads its
// components and design place from its description and runs its events.
TEST_F(ScreenTest, FormsAndDataModulesFollowCreationAndFreeing) {
    // Taken as baselines: the later checks look at differences, so forms or modules that already
    // exist do no harm.
    const int forms = Screen->FormCount(), customForms = Screen->CustomFormCount();
    const int modules = Screen->DataModuleCount();
    auto form = MakeForm<TForm>();
    EXPECT_EQ(Screen->FormCount(), forms + 1);
    EXPECT_EQ(Screen->CustomFormCount(), customForms + 1);

    // The log is static and keeps entries from earlier modules, so it must be emptied before the
    // module is created.
    TTestDataModule::Log.clear();
    auto* module = CreateComponent<TTestDataModule>(Application);
    ASSERT_EQ(Screen->DataModuleCount(), modules + 1);
    // A new module is added at the end: with modules listed before, it gets the index modules.
    EXPECT_EQ(Screen->DataModules(modules), module);
    EXPECT_EQ(module->Name(), "TestDataModule");
    auto* ticker = dynamic_cast<TTimer*>(module->FindComponent("Ticker"));
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->Interval(), 250u);
    EXPECT_EQ(module->DesignOffset().X, 200);
    EXPECT_EQ(module->DesignOffset().Y, 100);
    EXPECT_EQ(module->DesignSize().X, 215);
    EXPECT_EQ(module->DesignSize().Y, 150);

    delete module;
    form.reset();
    EXPECT_EQ(Screen->DataModuleCount(), modules);
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_EQ(Screen->CustomFormCount(), customForms);
    EXPECT_EQ(TTestDataModule::Log, (std::vector<std::string>{"create TestDataModule", "destroy TestDataModule with its timer"}));

    // Without an owner nobody else frees the module, so the unique_ptr holds it.
    auto plain = std::unique_ptr<TDataModule>(CreateComponent<TDataModule>(nullptr));
    EXPECT_EQ(plain->ComponentCount(), 0) << "the base class has no description";
}

// Forms aligned to the screen share the work area; nothing moves while alignment is disabled.
TEST_F(ScreenTest, AlignedFormsShareTheWorkArea) {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    auto top = MakeForm<TForm>();
    auto client = MakeForm<TForm>();
    // Alignment is disabled before the forms get their alignment, and a second time below. The
    // calls are counted: the first EnableAlign brings the count from 2 to 1 and moves nothing, the
    // second brings it to 0 and lays the forms out.
    Screen->DisableAlign();
    top->SetBounds(50, 50, 100, 80);
    top->SetAlign(TAlign::alTop);
    client->SetAlign(TAlign::alClient);
    top->Show();
    client->Show();
    Screen->DisableAlign();
    Screen->EnableAlign();
    EXPECT_EQ(top->Left(), 50) << "still disabled";
    Screen->EnableAlign();
    // The top form keeps its height of 80 and takes the full width of the work area; the client
    // form gets what is left below it.
    EXPECT_EQ(top->BoundsRect(), TRect(area.left, area.top, area.right, area.top + 80));
    EXPECT_EQ(client->BoundsRect(), TRect(area.left, area.top + 80, area.right, area.bottom));
}

// An aligned form that changes its alignment or visibility, or goes away, makes its
// neighbours move without anyone asking the screen.
TEST_F(ScreenTest, AlignedFormsMakeRoomByThemselves) {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    auto edge = MakeForm<TForm>();
    auto client = MakeForm<TForm>();
    edge->SetBounds(50, 50, 100, 80);
    edge->SetAlign(TAlign::alTop);
    client->SetAlign(TAlign::alClient);
    edge->Show();
    client->Show();
    EXPECT_EQ(edge->BoundsRect(), TRect(area.left, area.top, area.right, area.top + 80));
    EXPECT_EQ(client->BoundsRect(), TRect(area.left, area.top + 80, area.right, area.bottom));
    // Moving the edge form to the bottom keeps its 80 pixels of height, so the client form now
    // starts at the top of the work area and ends 80 above its bottom.
    edge->SetAlign(TAlign::alBottom);
    EXPECT_EQ(edge->BoundsRect(), TRect(area.left, area.bottom - 80, area.right, area.bottom));
    EXPECT_EQ(client->BoundsRect(), TRect(area.left, area.top, area.right, area.bottom - 80));
    // The edge form shrinks from 80 to 60, and the client form must grow by those 20 pixels.
    edge->SetHeight(60);
    EXPECT_EQ(client->BoundsRect(), TRect(area.left, area.top, area.right, area.bottom - 60));
    const TRect whole(area.left, area.top, area.right, area.bottom);
    edge->Hide();
    EXPECT_EQ(client->BoundsRect(), whole);
    edge->Show();
    edge->SetAlign(TAlign::alNone);
    EXPECT_EQ(client->BoundsRect(), whole);
    // Aligned again first, so that the edge form takes room at the moment it is destroyed;
    // otherwise the last check would hold without any new layout.
    edge->SetAlign(TAlign::alLeft);
    edge.reset();
    EXPECT_EQ(client->BoundsRect(), whole);
}

TEST_F(ScreenTest, FontsAndInputMethods) {
    const std::string hintFont = Screen->HintFont()->Name();
    // Puts another name in place so that ResetFonts has something to undo.
    Screen->HintFont()->SetName("Courier New");
    Screen->ResetFonts();
    EXPECT_EQ(Screen->HintFont()->Name(), hintFont) << "the system's font comes back";
    EXPECT_GT(Screen->Fonts()->Count(), 0);

    EXPECT_EQ(Screen->DefaultKbLayout(), GetKeyboardLayout(0));
    const bool defaultIsIme = ImmIsIME(GetKeyboardLayout(0));
    // There is a default input method name exactly when the thread's current layout is an IME, and
    // that name must then be in the list too. On a system without one, only the empty name is
    // checked.
    EXPECT_EQ(Screen->DefaultIme().empty(), !defaultIsIme);
    if (defaultIsIme) {
        EXPECT_GE(Screen->Imes()->IndexOf(Screen->DefaultIme()), 0);
    }
}

// The other windows wait while one window asks the user, and come back as they were.
TEST_F(ScreenTest, TaskWindowsAreDisabledAndRestoredAsHandedOut) {
    auto asking = MakeForm<TForm>();
    auto other = MakeForm<TForm>();
    auto disabledBefore = MakeForm<TForm>();
    for (TForm* f : {asking.get(), other.get(), disabledBefore.get()}) f->Show();
    // Disabled through Win32 before any list is made, so that the list must leave this window out
    // and not enable it later.
    EnableWindow(disabledBefore->Handle(), FALSE);
    testkit::PumpUntilIdle();

    TTaskWindowList* list = DisableTaskWindows(asking->Handle());
    EXPECT_TRUE(IsWindowEnabled(asking->Handle()));
    EXPECT_FALSE(IsWindowEnabled(other->Handle()));
    // The other form is disabled already, so this second list doesn't take it in. Giving the inner
    // list back therefore can't enable a window the outer list still holds.
    TTaskWindowList* nested = DisableTaskWindows(asking->Handle());
    EnableTaskWindows(nested);
    EXPECT_FALSE(IsWindowEnabled(other->Handle())) << "the inner list held nothing of the outer one";
    EnableTaskWindows(list);
    EXPECT_TRUE(IsWindowEnabled(other->Handle()));
    EXPECT_FALSE(IsWindowEnabled(disabledBefore->Handle())) << "what was disabled before stays so";

    // The variable still holds the old address, which no longer stands for a list that is out, so
    // a second return must throw.
    EXPECT_THROW(EnableTaskWindows(list), EInvalidPointer) << "given back twice";
    TTaskWindowList* again = DisableTaskWindows(asking->Handle());
    // The address of a form was never handed out as a list. It must be refused while a real list
    // is out, and that list must stay in force.
    EXPECT_THROW(EnableTaskWindows(reinterpret_cast<TTaskWindowList*>(other.get())), EInvalidPointer);
    EXPECT_FALSE(IsWindowEnabled(other->Handle())) << "a refused address releases nothing";
    EnableTaskWindows(again);
    // Null is accepted and changes nothing; the other form is enabled by the call before it.
    EnableTaskWindows(nullptr);
    EXPECT_TRUE(IsWindowEnabled(other->Handle()));
}

TEST_F(ScreenTest, ShiftStateConversions) {
    struct Case {
        WPARAM Keys;
        TShiftState Expected;
    };
    // The MK_ flags are those mouse messages carry in wParam; the combined cases show that keys
    // and buttons are read independently of each other.
    const Case keys[] = {
        {0, {}},
        {MK_SHIFT, {TShiftStateFlag::ssShift}},
        {MK_CONTROL | MK_LBUTTON, {TShiftStateFlag::ssCtrl, TShiftStateFlag::ssLeft}},
        {MK_RBUTTON | MK_MBUTTON, {TShiftStateFlag::ssRight, TShiftStateFlag::ssMiddle}},
    };
    for (const Case& c : keys) EXPECT_EQ(KeysToShiftState(c.Keys), c.Expected) << c.Keys;

    struct StateCase {
        std::vector<int> Down;
        TShiftState Expected;
    };
    // Only the general codes count: VK_LSHIFT without VK_SHIFT gives no ssShift, and a letter key
    // gives nothing.
    const StateCase states[] = {
        {{}, {}},
        {{VK_SHIFT, VK_MENU}, {TShiftStateFlag::ssShift, TShiftStateFlag::ssAlt}},
        {{VK_CONTROL, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON},
         {TShiftStateFlag::ssCtrl, TShiftStateFlag::ssLeft, TShiftStateFlag::ssRight, TShiftStateFlag::ssMiddle}},
        {{'A', VK_LSHIFT}, {}},
    };
    for (const StateCase& c : states) {
        TKeyboardState state{};
        // The high bit of a key's byte says that it is down, the low bit that it is toggled.
        for (int key : c.Down) state[key] = 0x80;
        state[VK_CAPITAL] = 0x01;  // a toggled key that is not down counts for nothing
        EXPECT_EQ(KeyboardStateToShiftState(state), c.Expected);
    }
    // Bit 29 of a key message's lParam is set while Alt is held, and 0x20000000 is that bit alone.
    EXPECT_TRUE(KeyDataToShiftState(0x20000000).Contains(TShiftStateFlag::ssAlt));
}

TEST_F(ScreenTest, ParentFormsAndTheOldThreeDimensionalCalls) {
    auto form = MakeForm<TForm>();
    // The form owns the pad from here on but is not its parent yet. ValidParentForm follows
    // parents, not owners, so it throws until SetParent.
    auto* pad = new TTestPad(form.get());
    pad->SetName("Pad");
    EXPECT_THROW(ValidParentForm(pad), EInvalidOperation) << "not yet on the form";
    pad->SetParent(form.get());
    EXPECT_EQ(ValidParentForm(pad), form.get());

    // Only the first call has a result to check; the others need only run through without an
    // exception.
    EXPECT_TRUE(Subclass3DWnd(form->Handle()));
    Subclass3DDlg(form->Handle(), 0);
    SetAutoSubClass(true);
    InitCtl3D();
    DoneCtl3D();
}

}  // namespace
