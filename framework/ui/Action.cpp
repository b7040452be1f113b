/*
 * Keeps the state that several controls can share through one action and passes changes on to the
 * links of those controls. A setter on the action goes through ChangeValue, which tells the links,
 * stores the value and reports the change. Running or updating an action asks its action list
 * first and falls back to the action's own handler. Membership is held on both sides, the action's
 * list pointer and the list's vector, and the list's own add and remove functions keep the two in
 * step.
 */
#include "framework/ui/Action.h"

#include "framework/core/Properties.h"
#include "framework/ui/ActionLink.h"
#include "framework/ui/ActionList.h"

namespace TypeInfos {
// Both arguments of THintEvent are references, so both entries carry pfVar, in the order of the
// event's arguments.
constexpr TParamInfo HintEventParams[] = {{pfVar, "HintStr", "string"}, {pfVar, "CanShow", "Boolean"}};
constexpr TTypeInfo HintEvent = MethodTypeInfo<THintEvent>("THintEvent", HintEventParams);
}  // namespace TypeInfos

namespace {

// Each link hears of the new value while the action still holds the old one.
template <class F>
void ForEachLink(const std::vector<TBasicActionLink*>& clients, F tell) {
    // The loop runs over a copy because a link's setter is free to add or remove links, which
    // would invalidate iterators into the action's own vector.
    const std::vector<TBasicActionLink*> links = clients;
    for (TBasicActionLink* link : links)
        if (auto* actionLink = dynamic_cast<TActionLink*>(link)) tell(actionLink);
}

}  // namespace

const TClassInfo& TShortCutList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TShortCutList>("TShortCutList", &TStringList::StaticClass());
    return info;
}

// Each line is parsed back to a key and the keys are compared, so the spelling of a line doesn't
// matter as long as it parses to the same key. With duplicates the first index is returned.
int TShortCutList::IndexOfShortCut(TShortCut shortCut) const {
    for (int i = 0; i < Count(); ++i)
        if (ShortCuts(i) == shortCut) return i;
    return -1;
}

const TClassInfo& TContainedAction::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TContainedAction::Category, &TContainedAction::SetCategory>("Category", TypeInfos::String),
    };
    static const TClassInfo info =
        ClassInfoOf<TContainedAction>("TContainedAction", &TBasicAction::StaticClass(), props);
    return info;
}

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

// Leaving the list here keeps it from holding a pointer to a freed action.
TContainedAction::~TContainedAction() {
    if (FActionList) FActionList->RemoveAction(this);
}

// FActionList isn't assigned here: RemoveAction clears it and AddAction sets it. The old list must
// be left first, since AddAction doesn't look for an earlier one. Null just takes the action out.
void TContainedAction::SetActionList(TCustomActionList* list) {
    if (list == FActionList) return;
    if (FActionList) FActionList->RemoveAction(this);
    if (list) list->AddAction(this);
}

void TContainedAction::SetCategory(const std::string& category) {
    if (category == FCategory) return;
    FCategory = category;
    if (FActionList) FActionList->Change();
}

int TContainedAction::Index() const { return FActionList ? FActionList->IndexOfAction(this) : -1; }

void TContainedAction::SetIndex(int index) {
    if (FActionList) FActionList->MoveAction(this, index);
}

bool TContainedAction::Execute() {
    if (FActionList && FActionList->ExecuteAction(this)) return true;
    return TBasicAction::Execute();
}

bool TContainedAction::Update() {
    if (FActionList && FActionList->UpdateAction(this)) return true;
    return TBasicAction::Update();
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

// A parent that is no action list, or null, leaves the action where it is.
void TContainedAction::SetParentComponent(TComponent* parent) {
    if (auto* list = dynamic_cast<TCustomActionList*>(parent)) SetActionList(list);
}

const TClassInfo& TCustomAction::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomAction>("TCustomAction", &TContainedAction::StaticClass());
    return info;
}

TCustomAction::TCustomAction(TComponent* owner)
    : TContainedAction(owner), FSecondaryShortCuts(std::make_unique<TShortCutList>()) {}

TCustomAction::~TCustomAction() = default;

template <class T, class Tell>
void TCustomAction::ChangeValue(T& field, const T& value, Tell tell) {
    // Stopping on an equal value also ends the round when a client writes the same value back
    // after the change is stored.
    if (value == field) return;
    // When the caption goes from "Open" to "Save", the links receive "Save" while Caption() still
    // answers "Open". A client showing "Open" thus knows that it follows the action; storing first
    // would lose that comparison.
    ForEachLink(FClients, [&](TActionLink* link) { (link->*tell)(value); });
    field = value;
    Change();
}

void TCustomAction::SetCaption(const std::string& value) { ChangeValue(FCaption, value, &TActionLink::SetCaption); }
void TCustomAction::SetChecked(bool value) { ChangeValue(FChecked, value, &TActionLink::SetChecked); }
void TCustomAction::SetEnabled(bool value) { ChangeValue(FEnabled, value, &TActionLink::SetEnabled); }
void TCustomAction::SetHelpContext(int value) { ChangeValue(FHelpContext, value, &TActionLink::SetHelpContext); }
void TCustomAction::SetHint(const std::string& value) { ChangeValue(FHint, value, &TActionLink::SetHint); }
void TCustomAction::SetImageIndex(int value) { ChangeValue(FImageIndex, value, &TActionLink::SetImageIndex); }
void TCustomAction::SetShortCut(TShortCut value) { ChangeValue(FShortCut, value, &TActionLink::SetShortCut); }
void TCustomAction::SetVisible(bool value) { ChangeValue(FVisible, value, &TActionLink::SetVisible); }

// Zero stands for no shortcut. Without the first test, key 0 would match every action whose
// FShortCut has its initial 0.
bool TCustomAction::HasShortCut(TShortCut shortCut) const {
    return shortCut != 0 && (FShortCut == shortCut || FSecondaryShortCuts->IndexOfShortCut(shortCut) >= 0);
}

bool TCustomAction::Execute() {
    // An update handler may change FEnabled, so it has to run before the flag is read.
    Update();
    return FEnabled && TContainedAction::Execute();
}

bool TCustomAction::DoHint(std::string& hint) {
    bool canShow = true;
    OnHint(hint, canShow);
    return canShow;
}

const TClassInfo& TAction::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TAction::Caption, &TAction::SetCaption>("Caption", TypeInfos::String),
        Property<&TAction::Checked, &TAction::SetChecked>("Checked", TypeInfos::Boolean, 0),
        Property<&TAction::Enabled, &TAction::SetEnabled>("Enabled", TypeInfos::Boolean, 1),
        Property<&TAction::HelpContext, &TAction::SetHelpContext>("HelpContext", TypeInfos::Integer, 0),
        Property<&TAction::Hint, &TAction::SetHint>("Hint", TypeInfos::String),
        Property<&TAction::ImageIndex, &TAction::SetImageIndex>("ImageIndex", TypeInfos::Integer, -1),
        [] {
            TPropInfo p = Property<&TAction::SecondaryShortCuts, &TAction::SetSecondaryShortCuts>(
                "SecondaryShortCuts", TypeInfos::ShortCutList);
            // The property counts as stored when the list has at least one line; a list object
            // exists even when it is empty, so its pointer can't tell.
            p.StoredFn = [](const TObject* o) { return static_cast<const TAction*>(o)->SecondaryShortCuts()->Count() > 0; };
            return p;
        }(),
        Property<&TAction::ShortCut, &TAction::SetShortCut>("ShortCut", TypeInfos::ShortCut, 0),
        Property<&TAction::Visible, &TAction::SetVisible>("Visible", TypeInfos::Boolean, 1),
        Property<&TAction::OnHint, &TAction::OnHint>("OnHint", TypeInfos::HintEvent),
    };
    static const TClassInfo info = ClassInfoOf<TAction>("TAction", &TCustomAction::StaticClass(), props);
    return info;
}
