/*
 * Holds an ordered set of actions it doesn't own and gives their events and shortcuts a common
 * place to be handled. Actions join and leave through TContainedAction::SetActionList, which calls
 * AddAction and RemoveAction here; these update the vector, the action's back pointer and the free
 * notification together. Changes to the members, their order or the images end in Change, except
 * while the list or its owner is being destroyed.
 */
#include "framework/ui/ActionList.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/ImageList.h"

namespace TypeInfos {
constexpr TParamInfo ActionEventParams[] = {{0, "Action", "TBasicAction"}, {pfVar, "Handled", "Boolean"}};
constexpr TTypeInfo ActionEvent = MethodTypeInfo<TActionEvent>("TActionEvent", ActionEventParams);
}  // namespace TypeInfos

const TClassInfo& TCustomActionList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomActionList>("TCustomActionList", &TComponent::StaticClass());
    return info;
}

const TClassInfo& TActionList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TActionList::Images, &TActionList::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TActionList::OnChange, &TActionList::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&TActionList::OnExecute, &TActionList::OnExecute>("OnExecute", TypeInfos::ActionEvent),
        Property<&TActionList::OnUpdate, &TActionList::OnUpdate>("OnUpdate", TypeInfos::ActionEvent),
    };
    static const TClassInfo info = ClassInfoOf<TActionList>("TActionList", &TCustomActionList::StaticClass(), props);
    return info;
}

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

TCustomActionList::~TCustomActionList() {
    // This comes before the loop because RemoveAction looks at the destroying state to decide
    // whether OnChange is called.
    Destroying();
    // The actions belong to the form; they only leave the list.
    while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

int TCustomActionList::IndexOfAction(const TContainedAction* action) const {
    auto it = std::find(FActions.begin(), FActions.end(), action);
    return it == FActions.end() ? -1 : static_cast<int>(it - FActions.begin());
}

void TCustomActionList::SetImages(TImageList* images) {
    if (images == FImages) return;
    // The notification moves along with the pointer: the old image list stops reporting its end to
    // this list and the new one starts, so that Notification can clear FImages.
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = images;
    if (images) images->FreeNotification(this);
    Change();
}

// The action must not be in a list already; SetActionList sees to that by removing it from the old
// one first.
void TCustomActionList::AddAction(TContainedAction* action) {
    FActions.push_back(action);
    action->FActionList = this;
    action->FreeNotification(this);
    Change();
}

void TCustomActionList::RemoveAction(TContainedAction* action) {
    // An action can be reported gone more than once, by its destructor and by Notification; a
    // repeated call ends here.
    if (IndexOfAction(action) < 0) return;
    std::erase(FActions, action);
    action->FActionList = nullptr;
    action->RemoveFreeNotification(this);
    // A form that is going away frees its actions one by one; its handlers hear nothing of it.
    const bool goingAway = ComponentState().Contains(TComponentStateFlag::csDestroying) ||
                           (Owner() && Owner()->ComponentState().Contains(TComponentStateFlag::csDestroying));
    if (!goingAway) Change();
}

// The index is the position the action has afterwards. In A, B, C, D, moving A to 2 first leaves
// B, C, D and then gives B, C, A, D. An index equal to ActionCount() is out of range and changes
// nothing.
void TCustomActionList::MoveAction(TContainedAction* action, int index) {
    const int current = IndexOfAction(action);
    if (current < 0 || index < 0 || index >= ActionCount() || index == current) return;
    FActions.erase(FActions.begin() + current);
    FActions.insert(FActions.begin() + index, action);
    Change();
}

bool TCustomActionList::ExecuteAction(TBasicAction* action) {
    bool handled = false;
    OnExecute(action, handled);
    return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* action) {
    bool handled = false;
    OnUpdate(action, handled);
    return handled;
}

// The search ends at the first match even if that action is disabled and answers false; a later
// action with the same key isn't tried.
bool TCustomActionList::IsShortCut(TShortCut shortCut) {
    if (shortCut == 0) return false;
    for (TContainedAction* action : FActions)
        if (auto* custom = dynamic_cast<TCustomAction*>(action); custom && custom->HasShortCut(shortCut))
            return custom->HandleShortCut();
    return false;
}

void TCustomActionList::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // Actions owned by something other than root are passed over, though they are in the list.
    for (TContainedAction* action : FActions)
        if (action->Owner() == root) proc(action);
}

void TCustomActionList::SetChildOrder(TComponent* child, int order) {
    if (auto* action = dynamic_cast<TContainedAction*>(child)) MoveAction(action, order);
}

void TCustomActionList::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FImages) FImages = nullptr;
    // RemoveAction ignores an action that isn't in this list, so no test of membership is needed
    // here.
    if (auto* action = dynamic_cast<TContainedAction*>(component)) RemoveAction(action);
}
