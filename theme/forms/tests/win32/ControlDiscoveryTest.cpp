// Control discovery on themed windows: every control of the gallery and of a plain dialog gets the
// skinner kind the tables give; skinners that have joined the theme are attached, once, and given
// back; disabled, foreign and event-chosen controls; a control without a window.
#include <algorithm>
#include <map>
#include <vector>

#include "editor/win32/Editor.h"
#include "editor/win32/EditorStartup.h"
#include "framework/base/Exception.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Panel.h"
#include "theme/controls/tests/win32/SkinControlKit.h"
#include "theme/controls/win32/ControlSkinners.h"
#include "theme/forms/ControlDiscovery.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/gallery/GalleryForms.h"

namespace {

using namespace themedkit;
using enum TSkinnerKind;

// Shows themed windows and checks which skinner kind discovery chooses for their controls, and
// whether a skinner was attached. Activating a window sets discovery off; the form's skinner then
// holds a decision record for a control and a list of the attached skinners. RecordOf fetches such
// a record, keyed by the control object in framework forms and by the window handle in plain
// dialogs. TProbeKinds registers a simple probe skinner for chosen kinds, so attaching can be
// tested apart from the real skinners; the probes share this log. The switching tests also check
// that the original window procedures return.
skincontrolkit::TProbeLog ProbeLog;

// A skinner that paints its window in the theme's face colour, registered for a few kinds while a
// test runs.
TSkinControl* MakeProbe(TComponent* owner, const TSkinnerChoice&) { return new skincontrolkit::TProbeSkinner(owner, ProbeLog); }

// Replaces the registered skinners of the given kinds for as long as it lives. Tests declare it
// before their form, so the form goes first and the real skinners return after it. A kind must not
// be listed twice: the second entry would save the probe as the one before, and the destructor
// would leave it registered.
class TProbeKinds {
public:
    explicit TProbeKinds(std::initializer_list<TSkinnerKind> kinds) : FKinds(kinds) {
        for (TSkinnerKind kind : FKinds) {
            // Read before the registration in the next line overwrites it.
            FBefore.push_back(ControlSkinnerClass(kind));
            RegisterControlSkinner(kind, {&MakeProbe, nullptr});
        }
    }
    ~TProbeKinds() {
        for (std::size_t i = 0; i < FKinds.size(); ++i) RegisterControlSkinner(FKinds[i], FBefore[i]);
    }

private:
    std::vector<TSkinnerKind> FKinds;
    std::vector<TControlSkinnerClass> FBefore;  // the real skinners, back after the test
};

// A control whose window can never be made.
class TBrokenControl : public TWinControl {
public:
    using TWinControl::TWinControl;

protected:
    // Whatever needs this control's window handle gets an exception, which discovery has to
    // survive.
    void CreateWnd() override { throw Exception("no window for this one"); }
};

// Null means either that the window has no skinner or that nothing was decided for this key; the
// tests tell the two apart by checking the skinner first.
const TDiscoveryRecord* RecordOf(TDovUrurForm* skinner, const void* key) {
    return skinner ? skinner->Discovery().DecisionFor(key) : nullptr;
}

class ControlDiscoveryTest : public ThemedWindowTest {};

TEST_F(ControlDiscoveryTest, EveryControlOfTheGalleryGetsTheKindOfItsRow) {
    std::unique_ptr<TForm> form(MakeControlsForm());
    Activate(form->Handle());
    TDovUrurForm* skinner = SkinnerOf(form->Handle());
    ASSERT_NE(skinner, nullptr);
    struct Expected {
        int Row;
        TSkinnerKind Kind;
    };
    // Row is the line of the discovery table that matched and Kind is what that line gives.
    // Several classes can share a row: TListBox, TScrollBox and TTreeView all come out at 36. A
    // row may also give no skinner, as 2 does for TToolButton.
    const std::map<std::string, Expected> table = {
        {"TButton", {37, skButton}},       {"TBitBtn", {29, skBitButton}},       {"TSpeedButton", {30, skSpeedButton}},
        {"TCheckBox", {9, skCheckBox}},    {"TRadioButton", {19, skRadioButton}}, {"TEdit", {38, skEdit}},
        {"TMemo", {34, skScrollbar}},      {"TComboBox", {25, skComBox}},        {"TListBox", {36, skScrollbar}},
        {"TLabel", {0, skNone}},           {"TGroupBox", {18, skGroupBox}},      {"TRadioGroup", {13, skGroupBox}},
        {"TPanel", {31, skBox}},           {"TScrollBox", {36, skScrollbar}},    {"TPageControl", {1, skTab}},
        {"TTabSheet", {5, skTabSheet}},    {"TTabControl", {1, skTab}},          {"TProgressBar", {22, skProgress}},
        {"TTrackBar", {10, skTrackBar}},   {"TUpDown", {11, skUpDown}},          {"THeaderControl", {8, skHeader}},
        {"TListView", {33, skListView}},   {"TTreeView", {36, skScrollbar}},     {"TToolBar", {20, skBox}},
        {"TToolButton", {2, skNone}},      {"TStatusBar", {21, skStatusBar}},
    };
    int checked = 0, attached = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(form->Components(i));
        // A form's components need not be controls; the others have no place in the table.
        if (!control) continue;
        SCOPED_TRACE(control->ClassName());
        const TDiscoveryRecord* record = RecordOf(skinner, control);
        ASSERT_NE(record, nullptr);
        auto expected = table.find(control->ClassName());
        ASSERT_NE(expected, table.end());
        EXPECT_EQ(record->Decision.Row, expected->second.Row);
        EXPECT_EQ(record->Decision.Kind(), expected->second.Kind);
        // Attached exactly when a skinner of its kind has joined the theme.
        const int joined = ControlSkinnerClass(expected->second.Kind).Make ? 1 : 0;
        EXPECT_EQ(record->Attached, joined);
        attached += joined;
        ++checked;
    }
    // Keeps the test from passing on a gallery with few controls or none.
    EXPECT_GT(checked, 30);
    // Children a control hands on (a radio group's buttons, embedded bars) are not the form's
    // components and add skinners of their own.
    EXPECT_GE(static_cast<int>(skinner->ControlList.size()), attached);
    // The page control's tabs are ordinary tabs; a tab control paints its windowless children too.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        if (form->Components(i)->ClassName() == "TTabControl") {
            // Mode 2 sets the tab control apart from the page control, which has the same row and
            // kind.
            EXPECT_EQ(RecordOf(skinner, form->Components(i))->Decision.Steps.front().Choice.Mode, 2);
        }
    }
}

TEST_F(ControlDiscoveryTest, SkinnersThatJoinedAreAttachedOnceSwitchedAndGivenBack) {
    TProbeKinds probes{skButton, skEdit};
    TForm form(nullptr);
    form.SetBounds(60, 60, 300, 200);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 100, 30);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 50, 100, 24);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(10, 80, 100, 60);
    form.HandleNeeded();
    // Saved once the window exists but before activation brings the skinner, to be compared after
    // the theme is switched off.
    const TWndMethod editProc = edit->WindowProc;
    Activate(form.Handle());
    TDovUrurForm* skinner = SkinnerOf(form.Handle());
    ASSERT_NE(skinner, nullptr);
    // Only the button and the edit get a skinner. The memo has a decision too, but nothing is
    // attached for it.
    EXPECT_EQ(skinner->ControlList.size(), 2u);
    EXPECT_EQ(RecordOf(skinner, button)->Attached, 1);
    EXPECT_EQ(RecordOf(skinner, edit)->Attached, 1);
    EXPECT_EQ(RecordOf(skinner, memo)->Attached, 0);
    // The question goes to the control's own window, so the answer shows that the skinner really
    // sits in its message path and not just in the list.
    EXPECT_EQ(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 1);
    EXPECT_EQ(SendMessageA(memo->Handle(), CN_IsSkinned, 0, 0), 0);

    // A second discovery adds nothing.
    Data->UpdateSkinControl(&form, nullptr);
    EXPECT_EQ(skinner->ControlList.size(), 2u);

    // Switched off, the button is the system's again; switched on, the skin is back at once.
    SendMessageA(button->Handle(), CN_SkinEnable, 0, 0);
    // Disabling does not detach the skinner for good, as the next message brings it back without
    // another discovery.
    EXPECT_EQ(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 0);
    SendMessageA(button->Handle(), CN_SkinEnable, 1, 0);
    EXPECT_EQ(SendMessageA(button->Handle(), CN_IsSkinned, 0, 0), 1);

    // A skinned control freed takes its skinner out of the list.
    delete button;
    EXPECT_EQ(skinner->ControlList.size(), 1u);

    SwitchOff();
    // Comparing the procedure itself shows that the edit got back exactly what it had, with no
    // skinner left in between.
    EXPECT_TRUE(edit->WindowProc == editProc);
    EXPECT_EQ(SendMessageA(edit->Handle(), CN_IsSkinned, 0, 0), 0);
}

// The program's editor is a custom control of its own: the theme takes it for a scrolling control
// when its window has scroll bars at discovery, and leaves it alone otherwise.
TEST_F(ControlDiscoveryTest, TheEditorScrollsWithTheThemeWhenItsWindowHasScrollBars) {
    static const TStartupStep steps[] = {EditorStep};
    RunStartup(steps);
    TForm form(nullptr);
    form.SetBounds(60, 60, 300, 200);
    auto* scrolling = new TEditor(&form);
    scrolling->SetParent(&form);
    scrolling->SetBounds(10, 10, 200, 80);
    // Set before the window is made, so the scroll bars are there when discovery looks at it.
    scrolling->SetScrollBars(TEditorScrollStyle::ssBoth);
    auto* plain = new TEditor(&form);
    plain->SetParent(&form);
    plain->SetBounds(10, 100, 200, 60);
    form.HandleNeeded();
    Activate(form.Handle());
    TDovUrurForm* skinner = SkinnerOf(form.Handle());
    ASSERT_NE(skinner, nullptr);
    ASSERT_NE(RecordOf(skinner, scrolling), nullptr);
    // The row the gallery's list box, scroll box and tree view get, so the editor counts as an
    // ordinary scrolling control.
    EXPECT_EQ(RecordOf(skinner, scrolling)->Decision.Row, 36);
    EXPECT_EQ(RecordOf(skinner, scrolling)->Decision.Kind(), skScrollbar);
    ASSERT_NE(RecordOf(skinner, plain), nullptr);
    EXPECT_EQ(RecordOf(skinner, plain)->Decision.Kind(), skNone);
}

TEST_F(ControlDiscoveryTest, PlainDialogControlsAreChosenByWindowClassAndStyle) {
    TProbeKinds probes{skButton};
    const HWND dialog = PlainDialog("Plain");
    ASSERT_NE(dialog, nullptr);
    // Class and Style go into CreateWindowExA, Row and Kind are what discovery should answer, and
    // Window is filled in once the child exists.
    struct Child {
        const char* Class;
        DWORD Style;
        int Row;
        TSkinnerKind Kind;
        HWND Window = nullptr;
    };
    // One class can lead to several kinds, as the style decides. A group box matches row 1, which
    // gives no skinner, while an owner-drawn button, a simple combo box and owner-drawn tabs come
    // out as row 0.
    std::vector<Child> children = {
        {"BUTTON", BS_PUSHBUTTON, 4, skButton},      {"BUTTON", BS_DEFPUSHBUTTON, 4, skButton},
        {"BUTTON", BS_AUTOCHECKBOX, 2, skCheckBox},  {"BUTTON", BS_3STATE, 2, skCheckBox},
        {"BUTTON", BS_AUTORADIOBUTTON, 3, skRadioButton}, {"BUTTON", BS_RADIOBUTTON, 3, skRadioButton},
        {"BUTTON", BS_GROUPBOX, 1, skNone},          {"BUTTON", BS_OWNERDRAW, 0, skNone},
        {"COMBOBOX", CBS_DROPDOWNLIST, 5, skComBox}, {"COMBOBOX", CBS_SIMPLE, 0, skNone},
        {"EDIT", ES_LEFT, 18, skEdit},               {"STATIC", SS_LEFT, 0, skNone},
        {"SysTabControl32", 0, 16, skTab},           {"SysTabControl32", TCS_OWNERDRAWFIXED, 0, skNone},
    };
    int y = 0;
    for (Child& c : children) {
        c.Window = CreateWindowExA(0, c.Class, "x", WS_CHILD | WS_VISIBLE | c.Style, 2, y, 60, 12, dialog, nullptr,
                                   myinstance, nullptr);
        ASSERT_NE(c.Window, nullptr) << c.Class;
        y += 12;
    }
    // Taken before activation, so that both the change and its undoing can be checked.
    const LONG_PTR pushProc = GetWindowLongPtrA(children[0].Window, GWLP_WNDPROC);
    Activate(dialog);
    TDovUrurForm* skinner = SkinnerOf(dialog);
    ASSERT_NE(skinner, nullptr);
    int attached = 0;
    for (const Child& c : children) {
        SCOPED_TRACE(std::string(c.Class) + " " + std::to_string(c.Style));
        // A plain dialog has no control objects, so the window handle is the key.
        const TDiscoveryRecord* record = RecordOf(skinner, c.Window);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Decision.Row, c.Row);
        EXPECT_EQ(record->Decision.Kind(), c.Kind);
        const int joined = ControlSkinnerClass(c.Kind).Make ? 1 : 0;
        EXPECT_EQ(record->Attached, joined);
        attached += joined;
    }
    // The dialog's own OK button is a push button too.
    EXPECT_EQ(static_cast<int>(skinner->ControlList.size()), attached + 1);
    // A plain window is skinned by replacing its window procedure, so a changed value shows that
    // the skinner is in place.
    EXPECT_NE(GetWindowLongPtrA(children[0].Window, GWLP_WNDPROC), pushProc);
    EXPECT_EQ(SendMessageA(children[0].Window, CN_IsSkinned, 0, 0), 1);
    // Found again, a window already skinned is left alone.
    skinner->AddControlh(children[0].Window);
    EXPECT_EQ(static_cast<int>(skinner->ControlList.size()), attached + 1);
    SwitchOff();
    // The very same procedure must be back before the window is destroyed.
    EXPECT_EQ(GetWindowLongPtrA(children[0].Window, GWLP_WNDPROC), pushProc);
    DestroyWindow(dialog);
}

TEST_F(ControlDiscoveryTest, DisabledForeignEventChosenAndWindowlessControls) {
    TProbeKinds probes{skButton, skBox};
    TForm form(nullptr);
    form.SetBounds(60, 60, 320, 240);
    auto* group = new TRadioGroup(&form);
    group->SetParent(&form);
    // The radio group brings buttons of its own, made from its items, so the test can see what
    // discovery does with the children of a disabled control.
    group->SetBounds(10, 10, 120, 80);
    group->Items()->Add("One");
    group->Items()->Add("Two");
    // Set on the group alone; the check further down expects the same tag on its buttons.
    group->SetTag(Data->DisableTag);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(140, 10, 100, 24);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(140, 40, 160, 80);
    auto* inner = new TButton(&form);
    inner->SetParent(panel);
    inner->SetBounds(5, 5, 80, 25);
    auto* broken = new TBrokenControl(&form);
    broken->SetParent(&form);
    // Names a class that the theme leaves to others. The text after the equals sign comes back as
    // the decision's ForeignKind.
    Data->Skin3rd()->Insert(0, "TEdit=nil");
    struct Handler : TComponent {
        Handler() : TComponent(nullptr) {}
        int Asked = 0;
        // The class name arrives in capitals. Leaving skinner untouched lets discovery go on with
        // its own rules; setting it settles the choice. The new skinner is owned by the control,
        // so it is freed with it.
        void Choose(TComponent*, TSkinData*, TControl*, TControl* control, std::string className, TComponent*& skinner) {
            ++Asked;
            if (className == "TPANEL") skinner = new skincontrolkit::TProbeSkinner(control, ProbeLog);
        }
    } handler;
    Data->OnSkinControl = TOnSkinControl::Of<&Handler::Choose>(&handler);

    form.HandleNeeded();
    // The exception from the control without a window must stay inside discovery and not stop the
    // other controls from being skinned.
    EXPECT_NO_THROW(Activate(form.Handle()));
    // Data outlives this test's handler, so the event is cleared before the handler goes out of
    // scope.
    Data->OnSkinControl = {};
    TDovUrurForm* skinner = SkinnerOf(form.Handle());
    ASSERT_NE(skinner, nullptr);

    EXPECT_EQ(RecordOf(skinner, group)->Decision.Rule, TDiscoveryRule::drDisabled);
    for (int i = 0; i < group->ControlCount(); ++i) EXPECT_EQ(group->Controls(i)->Tag(), Data->DisableTag);
    EXPECT_EQ(RecordOf(skinner, edit)->Decision.Rule, TDiscoveryRule::drForeign);
    EXPECT_EQ(RecordOf(skinner, edit)->Decision.ForeignKind, "nil");
    // The panel's kind is registered as a probe too, so being skinned would not show who chose it;
    // the rule in the record does.
    EXPECT_EQ(RecordOf(skinner, panel)->Decision.Rule, TDiscoveryRule::drEvent);
    EXPECT_EQ(SendMessageA(panel->Handle(), CN_IsSkinned, 0, 0), 1);
    // The panel's children were discovered through it, the button once.
    EXPECT_EQ(RecordOf(skinner, inner)->Attached, 1);
    EXPECT_EQ(SendMessageA(inner->Handle(), CN_IsSkinned, 0, 0), 1);
    // No decision is recorded for a control whose window could not be made.
    EXPECT_EQ(RecordOf(skinner, broken), nullptr);
    EXPECT_GT(handler.Asked, 2);
    // The panel and its inner button; the disabled, foreign and windowless controls add nothing.
    EXPECT_EQ(skinner->ControlList.size(), 2u);
}

}  // namespace
