/*
 * Runs the ownership tree of components: an owner lists its children in FComponents, each child
 * points back through FOwner, and Insert and Remove change both sides together. Destroying a
 * component also deletes what it owns. Apart from ownership, FreeNotification ties two components
 * so that each hears of the other's end, with the link kept in both lists. Notification carries
 * insertions and removals down the tree, and names are checked for clashes under the owner before
 * a link changes.
 */
#include "framework/core/Component.h"

#include <algorithm>

#include "framework/core/BasicAction.h"
#include "framework/core/Collection.h"
#include "framework/core/Interface.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Properties.h"

const TClassInfo& TComponent::StaticClass() {
    static const TPropInfo props[] = {
        [] {
            // The name is stored in the component's header, not as a property.
            TPropInfo name = Property<&TComponent::Name, &TComponent::SetName>("Name", TypeInfos::String);
            name.StoredFlag = false;
            return name;
        }(),
        Property<&TComponent::Tag, &TComponent::SetTag>("Tag", TypeInfos::NativeInt, 0),
    };
    static const TClassInfo info = ClassInfoOf<TComponent>("TComponent", &TPersistent::StaticClass(), props);
    return info;
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Marked first, so whoever is notified below can already see that this component is going
    // away.
    Destroying();
    // Tell everyone who asked; each removes this one from its own list in Notification.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto& back = other->FFreeNotifies;
        // The link is gone from both lists before the other one is called, so the loop comes to an
        // end whatever the handler does.
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    // FOwner is already null when the owner itself is deleting its children, as DestroyComponents
    // unlinks each one first; then there is no owner left to tell.
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    // The owner checks the name because it must be unique among the owner's children. FName
    // changes only after the checks, so a refused name leaves the old one in place.
    if (FOwner) FOwner->ValidateRename(this, FName, name);
    else ValidateRename(nullptr, FName, name);
    FName = name;
}

void TComponent::ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) {
    // A new name that SameIdent holds equal to the old one passes, since FindComponent would
    // otherwise find the component itself and refuse the change.
    if (component && !SameIdent(currentName, newName) && !newName.empty() && FindComponent(newName))
        throw EComponentError("A component named " + newName + " already exists");
}

void TComponent::ValidateInsert(TComponent*) {}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) RaiseListIndexError(index);
    return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    const auto& list = FOwner->FComponents;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int index) {
    if (!FOwner) return;
    auto& list = FOwner->FComponents;
    const int count = static_cast<int>(list.size());
    // Out-of-range positions are clamped, not refused: among 3 children, 10 becomes 2 and -1
    // becomes 0. The list holds at least this component, so the upper bound is never below the
    // lower.
    index = std::clamp(index, 0, count - 1);
    const int current = ComponentIndex();
    if (current == index) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Several children may be unnamed, so an empty name must match none of them.
    if (name.empty()) return nullptr;
    for (TComponent* component : FComponents)
        if (SameIdent(component->FName, name)) return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // Both checks may throw and so come before the component leaves its old owner; a refused
    // insertion changes nothing.
    ValidateInsert(component);
    ValidateRename(component, "", component->FName);
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    if (FComponentState.Contains(TComponentStateFlag::csDesigning)) component->SetDesigning(true);
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Sent while the component is still listed, so it is itself among the children told.
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), component), FComponents.end());
    component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
    // The last first, so a component made later (and perhaps depending on earlier ones) goes first.
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        // Unlinked before the delete, so the child's destructor finds no owner and does not call
        // back into this list.
        Remove(component);
        delete component;
    }
}

void TComponent::BeforeDestruction() {
    if (!FComponentState.Contains(TComponentStateFlag::csDestroying)) Destroying();
}

bool TComponent::ExecuteAction(TBasicAction* action) {
    // False tells the caller that the action did not take this component as its target, and
    // nothing was run.
    if (!action || !action->HandlesTarget(this)) return false;
    action->ExecuteTarget(this);
    return true;
}

bool TComponent::UpdateAction(TBasicAction* action) {
    if (!action || !action->HandlesTarget(this)) return false;
    action->UpdateTarget(this);
    return true;
}

IInterface* TComponent::ComObject() const {
    if (!FFrameworkComObject) throw EComponentError(ClassName() + " has not been registered as a COM class");
    return static_cast<IInterface*>(FFrameworkComObject);
}

std::int32_t TComponent::SafeCallException(const Exception*, void*) {
    return static_cast<std::int32_t>(0x8000FFFFu);  // E_UNEXPECTED
}

void TComponent::Destroying() { FComponentState.Include(TComponentStateFlag::csDestroying); }

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // Links are added in pairs, so looking in this one's list is enough to keep both free of
    // duplicates.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(component);
        component->FFreeNotifies.push_back(this);
    }
    FComponentState.Include(TComponentStateFlag::csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    };
    drop(FFreeNotifies, component);
    drop(component->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // The link is dropped on both sides before the children hear of the removal, so neither list
    // keeps a pointer to a component that is going away.
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Iterate over a copy: a handler may free or move components.
    const std::vector<TComponent*> owned = FComponents;
    // Each child is looked up in the live list again before the call, because the copy may still
    // hold one that an earlier handler freed. The lookup compares pointers and does not touch the
    // child.
    for (TComponent* child : owned)
        if (std::find(FComponents.begin(), FComponents.end(), child) != FComponents.end())
            child->Notification(component, operation);
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
    SetState(TComponentStateFlag::csDesigning, designing);
    if (setChildren)
        for (TComponent* child : FComponents) child->SetDesigning(designing);
}

void TComponent::SetState(TComponentStateFlag flag, bool on) {
    if (on) FComponentState.Include(flag);
    else FComponentState.Exclude(flag);
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // Owned components are handed out only when this component is itself the root; children that
    // have a parent are left out.
    if (root != this) return;
    for (TComponent* child : FComponents)
        if (!child->HasParent()) proc(child);
}

void TComponent::SetChildOrder(TComponent*, int) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() { FComponentState.Exclude(TComponentStateFlag::csLoading); }
