/*
 * Walks a form's controls and windows, decides for each how it is to be themed and attaches the
 * matching skinner. Framework controls go through AddComp and plain windows through AddControlh.
 * Both gather facts, get a decision made of steps, record it and then carry the steps out, which
 * may lead back into the walk for children. Controls or windows that already have a skinner are
 * passed over, so discovery can run again on the same form. The skinners found so far are looked
 * up in the form's ControlList.
 */
#include "theme/forms/ControlDiscovery.h"

#include <algorithm>
#include <cctype>

#include "framework/base/Exception.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Panel.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/ControlSkinners.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/DovUrurForm.h"

namespace {

std::string Upper(std::string text) {
    // Taken as unsigned char because toupper is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::uint32_t StyleOf(HWND window) { return static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_STYLE)); }

// The child controls of a control (none for a windowless one), as they are before any is changed.
std::vector<TControl*> ChildrenOf(TControl* control) {
    std::vector<TControl*> children;
    if (auto* parent = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < parent->ControlCount(); ++i) children.push_back(parent->Controls(i));
    return children;
}

}  // namespace

TControlDiscovery::TControlDiscovery(TDovUrurForm& form) : FForm(form), FControlCanvas(std::make_unique<TCanvas>()) {}

TControlDiscovery::~TControlDiscovery() = default;

// Gathers what the decisions need to know of the theme, anew on every call, so a changed theme is
// seen at once. Without theme data only FrameSkinned is filled in.
TDiscoveryTheme TControlDiscovery::Theme() const {
    TDiscoveryTheme theme;
    theme.FrameSkinned = FForm.FrameSkinned;
    if (TSkinData* data = FForm.SkinData) {
        theme.SkinControls = data->SkinControls;
        theme.DisableTag = data->DisableTag;
        for (int i = 0; i < data->Skin3rd()->Count(); ++i) theme.Skin3rd.push_back(data->Skin3rd()->Strings(i));
        theme.HasTabs = data->Tabs != nullptr;
    }
    return theme;
}

// Describes a control for the decision rules, which then need not touch it. It never creates a
// window: the style and border stay at their defaults while there is no handle.
TControlFacts TControlDiscovery::FactsOf(TControl* control) {
    TControlFacts facts;
    facts.ClassName = control->ClassName();
    // Runs from the control's own class up to the root, so rules can match a base class.
    for (TClass cls = control->ClassType(); cls; cls = cls->Parent) facts.Ancestry.emplace_back(cls->Name);
    facts.Tag = control->Tag();
    auto* windowed = dynamic_cast<TWinControl*>(control);
    facts.IsWinControl = windowed != nullptr;
    if (windowed && windowed->HandleAllocated()) {
        const HWND window = windowed->Handle();
        facts.Style = StyleOf(window);
        RECT outer{}, client{};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        // The client rectangle starts at 0, so its right and bottom are its size. An outer size of
        // 104 by 24 around a client of 100 by 20 counts as bordered.
        facts.HasBorder = outer.right - outer.left != client.right || outer.bottom - outer.top != client.bottom;
    }
    // Holds the bare pointer, so the facts must not be used after the control is freed.
    facts.Property = [control](std::string_view name) { return GetProperty(control, name); };
    return facts;
}

// Replaces an earlier record and sets its count back to 0, so it has to come before the skinners
// are attached; AttachMade counts them.
void TControlDiscovery::Record(const void* key, const std::string& className, const TDiscoveryDecision& decision) {
    TDiscoveryRecord& record = FRecords[key];
    record.ClassName = className;
    record.Decision = decision;
    record.Attached = 0;
}

// Answers null for a control or window that discovery has not recorded.
const TDiscoveryRecord* TControlDiscovery::DecisionFor(const void* controlOrWindow) const {
    auto found = FRecords.find(controlOrWindow);
    return found == FRecords.end() ? nullptr : &found->second;
}

void TControlDiscovery::InitControls(TControl* control) {
    FForm.DeleteSkinDeleted();
    InitControlA(control);
}

// Follows the components the control owns, wherever they sit on the form, while InitChildCtrl
// follows those placed inside it. The count is read again on each turn because the list can
// change. Menus are handled after all controls.
void TControlDiscovery::InitControlA(TControl* control) {
    if (!control) return;
    // Discovery adds no components to the control, but an event handler might.
    for (int i = 0; i < control->ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TControl*>(control->Components(i))) AddComp(child, control);
    FForm.InitPopMenu(control, true);
}

void TControlDiscovery::InitChildCtrl(TControl* control) {
    for (TControl* child : ChildrenOf(control)) AddComp(child, control);
}

// Themes the nested form itself as a box that changes its colour, unless it already has a skinner,
// and then goes through the components it owns.
void TControlDiscovery::InitNestform(TWinControl* nested) {
    if (!nested) return;
    FForm.DeleteSkinDeleted();
    TSkinnerChoice box;
    box.Kind = TSkinnerKind::skBox;
    box.ChangeColor = true;
    if (!FindSkinComp(nested)) Attach(box, nested);
    for (int i = 0; i < nested->ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TControl*>(nested->Components(i))) AddComp(child, nested);
    FForm.InitPopMenu(nested, true);
}

// Tells whether a control is already themed. A control with a window is first asked by message,
// which also finds skinners that are not in this form's list. The list is then searched, which
// covers controls without a window too.
bool TControlDiscovery::FindSkinComp(TControl* control) const {
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        if (windowed->HandleAllocated() && SendMessageA(windowed->Handle(), CN_IsSkinned, 0, 0) == 1) return true;
    return std::any_of(FForm.ControlList.begin(), FForm.ControlList.end(), [control](TSkinControl* skinner) {
        return skinner->FControl == control || skinner->FGraphicControl == control;
    });
}

bool TControlDiscovery::IsScrollControl(TComponent* component) {
    auto* control = dynamic_cast<TControl*>(component);
    return control && ::IsScrollControl(FactsOf(control));
}

// Marks the children with the theme's disable tag, so that AddComp leaves them alone when it
// reaches them.
void TControlDiscovery::DisableControl(TControl* control) {
    if (!PassesTagToChildren(control->ClassName()) || !FForm.SkinData) return;
    for (TControl* child : ChildrenOf(control)) child->SetTag(FForm.SkinData->DisableTag);
}

// The way in for one framework control. The order matters: disabled controls are recorded and
// left, then controls that have no parent or already have a skinner are dropped, then the
// application's event, the theme's third-party list and the built-in rules get their turn. The
// container is only passed on to the event and may be null.
void TControlDiscovery::AddComp(TControl* control, TControl* container) {
    if (!control || !FForm.SkinData) return;
    const TDiscoveryTheme theme = Theme();
    if (IsDisabled(FactsOf(control), theme)) {
        Record(control, control->ClassName(), DisabledDecision(FactsOf(control)));
        DisableControl(control);
        return;
    }
    if (!control->Parent() || FindSkinComp(control)) return;
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        try {
            // The window must exist before the decision, since FactsOf reads the style and border
            // from it.
            windowed->HandleNeeded();
        } catch (const std::exception&) {
            return;  // a control whose window cannot be made stays as it is
        }
        if (!windowed->HandleAllocated()) return;
    }
    const std::string upperName = Upper(control->ClassName());
    if (TSkinData* data = FForm.SkinData; data->OnSkinControl) {
        TComponent* given = nullptr;
        data->OnSkinControl(&FForm, data, container, control, upperName, given);
        // Only a TSkinControl counts as an answer; anything else the handler gives falls through
        // to the rules below.
        if (auto* skinner = dynamic_cast<TSkinControl*>(given)) {
            TDiscoveryDecision decision;
            decision.Rule = TDiscoveryRule::drEvent;
            Record(control, control->ClassName(), decision);
            FForm.AddControlList(skinner);
            // The colour choice is the one the handler left in its skinner, as no decision was
            // made here.
            skinner->Init(&FForm, data, ControlCanvas(), skinner->FChangeColor);
            // The built-in rules are skipped for this control, so a panel's children must be
            // visited here.
            if (dynamic_cast<TCustomPanel*>(control)) InitChildCtrl(control);
            return;
        }
    }
    if (Find3rdControl(upperName, control)) return;
    const TDiscoveryDecision decision = DecideControl(FactsOf(control), theme);
    Record(control, control->ClassName(), decision);
    Carry(decision, control);
}

// Expects the class name in upper case, as AddComp passes it. Answering true ends the search, even
// if the decision attached nothing.
bool TControlDiscovery::Find3rdControl(const std::string& className, TControl* control) {
    const TDiscoveryTheme theme = Theme();
    const std::optional<std::string> kind = Find3rdKind(className, theme.Skin3rd);
    if (!kind) return false;
    const TDiscoveryDecision decision = DecideForeign(FactsOf(control), *kind, theme);
    Record(control, control->ClassName(), decision);
    Carry(decision, control);
    return true;
}

// Attaches an edit skinner where the rules choose one, without writing a record.
void TControlDiscovery::DoSkinEdit(TControl* control) {
    const TSkinnerChoice edit = DoSkinEditChoice(FactsOf(control), Theme());
    if (edit.Kind != TSkinnerKind::skNone) Attach(edit, control);
}

// Carries out the steps of a decision in their order. Steps that visit children work on a copy of
// the child list, so attaching skinners cannot upset the loop.
void TControlDiscovery::Carry(const TDiscoveryDecision& decision, TControl* control) {
    for (const TDiscoveryStep& step : decision.Steps) {
        switch (step.Action) {
        case TDiscoveryAction::daAttach: Attach(step.Choice, control); break;
        case TDiscoveryAction::daAttachEachChild:
            for (TControl* child : ChildrenOf(control))
                if (!FindSkinComp(child)) Attach(step.Choice, child);
            break;
        case TDiscoveryAction::daEmbedScrollbars:
            for (TControl* child : ChildrenOf(control)) {
                const TSkinnerChoice choice = EmbeddedScrollChoice(FactsOf(child));
                if (choice.Kind != TSkinnerKind::skNone && !FindSkinComp(child)) Attach(choice, child);
            }
            break;
        case TDiscoveryAction::daAddCompChildren:
            // The event handler gets no container for these children.
            for (TControl* child : ChildrenOf(control)) AddComp(child, nullptr);
            break;
        case TDiscoveryAction::daInitChildCtrl: InitChildCtrl(control); break;
        case TDiscoveryAction::daInitControlA: InitControlA(control); break;
        case TDiscoveryAction::daSetProperty: SetProperty(control, step.Name, step.Value); break;
        case TDiscoveryAction::daDisableControl: DisableControl(control); break;
        case TDiscoveryAction::daFaceColour:
            if (FForm.SkinData) control->SetColor(FForm.SkinData->Colors[csButtonFace]);
            break;
        case TDiscoveryAction::daToolButtonMenu:
            if (auto* item = dynamic_cast<TMenuItem*>(GetObjProp(control, "MenuItem", nullptr)))
                FForm.InitToolbarMenu(item, true);
            break;
        // The framework's tool bar has no custom-draw events, nor a cool bar with bands.
        case TDiscoveryAction::daToolBarDraw:
        case TDiscoveryAction::daCoolBarColours:
        case TDiscoveryAction::daAttachFirstChild:
        // Attaching to a first child and walking child windows apply to plain windows; CarryWindow
        // carries them out.
        case TDiscoveryAction::daInitHwndControls: break;
        }
    }
}

// Takes over the freshly made skinner: if setting it up throws or leaves FInited false, the
// skinner is deleted here and the answer is false. Callers must not touch it after a failure.
bool TControlDiscovery::AttachMade(TSkinControl* skinner, const TSkinnerChoice& choice, TControl* control, HWND window) {
    const TControlSkinnerClass skinnerClass = ControlSkinnerClass(choice.Kind);
    try {
        // Set before the setup calls below, so that they can already read the mode.
        skinner->FMode = choice.Mode;
        TSkinnerAttach attach{&FForm, FForm.SkinData, ControlCanvas(), choice.ChangeColor, window};
        // A class's own Attach function takes precedence over the way of starting named in the
        // choice.
        if (skinnerClass.Attach)
            skinnerClass.Attach(skinner, attach);
        else if (choice.Init == TSkinnerInit::siInithwnd)
            skinner->Inithwnd(window, FForm.SkinData, ControlCanvas(), &FForm);
        else
            skinner->Init(&FForm, FForm.SkinData, ControlCanvas(), choice.ChangeColor);
    } catch (const std::exception&) {
        delete skinner;
        return false;
    }
    if (!skinner->FInited) {
        delete skinner;
        return false;
    }
    // Records are kept by control, or by window handle where there is no control.
    const void* key = control ? static_cast<const void*>(control) : static_cast<const void*>(window);
    // Counts only where a record exists. A skinner attached to a child that was never recorded
    // itself is not counted, not even for its parent.
    if (auto found = FRecords.find(key); found != FRecords.end()) ++found->second.Attached;
    return true;
}

// A choice that starts from a handle needs a control whose window already exists, and fails before
// a skinner is made otherwise. Other choices pass a null window.
bool TControlDiscovery::Attach(const TSkinnerChoice& choice, TControl* control) {
    const TControlSkinnerClass skinnerClass = ControlSkinnerClass(choice.Kind);
    if (!skinnerClass.Make) return false;  // that skinner has not joined the theme yet
    HWND window = nullptr;
    if (choice.Init == TSkinnerInit::siInithwnd) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        if (!windowed || !windowed->HandleAllocated()) return false;
        window = windowed->Handle();
    }
    return AttachMade(skinnerClass.Make(control, choice), choice, control, window);
}

// Visits the direct child windows only; deeper ones are reached when a child's own decision asks
// for it.
void TControlDiscovery::InitHwndControls(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (StyleOf(child) & WS_CHILD) AddControlh(child);
}

// The counterpart of AddComp for a window known only by its handle. A window that a listed skinner
// already holds is skipped, and the decision rests on the class name and style alone.
void TControlDiscovery::AddControlh(HWND window) {
    if (!window || !FForm.SkinData || Lookupcontrol(window)) return;
    const std::string className = TDovUrurForm::GetWindowClassname(window);
    const TDiscoveryDecision decision = DecideWindow(className, StyleOf(window), Theme());
    Record(window, className, decision);
    CarryWindow(decision, window);
}

// Does the steps that make sense for a bare window and ignores the rest. AddControlh has already
// made sure that SkinData is set.
void TControlDiscovery::CarryWindow(const TDiscoveryDecision& decision, HWND window) {
    for (const TDiscoveryStep& step : decision.Steps) {
        switch (step.Action) {
        case TDiscoveryAction::daAttach: AttachWindow(step.Choice, window); break;
        case TDiscoveryAction::daAttachFirstChild:
            // The skinner goes on the inner window, so it is the inner window that is checked for
            // an existing one.
            if (HWND inner = GetWindow(window, GW_CHILD); inner && !Lookupcontrol(inner)) AttachWindow(step.Choice, inner);
            break;
        case TDiscoveryAction::daInitHwndControls: InitHwndControls(window); break;
        case TDiscoveryAction::daFaceColour:
            // Only a window that belongs to a framework control has a colour to set.
            if (TControl* control = FindControlx(window)) control->SetColor(FForm.SkinData->Colors[csButtonFace]);
            break;
        default: break;
        }
    }
}

bool TControlDiscovery::AttachWindow(const TSkinnerChoice& choice, HWND window) {
    const TControlSkinnerClass skinnerClass = ControlSkinnerClass(choice.Kind);
    if (!skinnerClass.Make) return false;
    // The skinner is made with the form, as a plain window has no control to give.
    return AttachMade(skinnerClass.Make(&FForm, choice), choice, nullptr, window);
}

// Finds a skinner by the window it holds, or null.
TSkinControl* TControlDiscovery::Lookupcontrol(HWND window) const {
    auto found = std::find_if(FForm.ControlList.begin(), FForm.ControlList.end(),
                              [window](TSkinControl* skinner) { return skinner->FHandle == window; });
    return found == FForm.ControlList.end() ? nullptr : *found;
}

// Moves scroll bar theming to a control's new window after the old one was replaced. The skinner
// is found by the old handle, searching from the end, and only one is replaced. If the control is
// missing or has no window yet, the old skinner goes without a successor.
void TControlDiscovery::ReattachScrollbar(HWND oldWindow) {
    std::vector<TSkinControl*>& list = FForm.ControlList;
    for (std::size_t i = list.size(); i-- > 0;) {
        TSkinControl* old = list[i];
        if (old->FHandle != oldWindow) continue;
        // The control and the class name are read before the old skinner is deleted, because the
        // new choice depends on them.
        TWinControl* control = old->FControl;
        TSkinnerChoice choice;
        choice.Kind = old->ClassName() == "TSkinListView" ? TSkinnerKind::skListView : TSkinnerKind::skScrollbar;
        choice.Init = TSkinnerInit::siInitScrollbar;
        // Taken out of the list first, so the list does not point to the skinner while it is being
        // deleted.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        delete old;
        if (control && control->HandleAllocated()) Attach(choice, control);
        return;
    }
}

// The second argument must be a TControlDiscovery pointer. TRUE keeps the enumeration going,
// whatever became of this window.
BOOL CALLBACK TControlDiscovery::EnumControl(HWND window, LPARAM discovery) {
    reinterpret_cast<TControlDiscovery*>(discovery)->AddControlh(window);
    return TRUE;
}
