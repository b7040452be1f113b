/*
 * Keeps a list of components free of pointers to components that were destroyed elsewhere. Notify
 * signs the list's private nexus up with a component when it is added; a component being freed
 * then reaches the nexus's Notification, which hands it to Freed to be taken out. The typed
 * methods only narrow the object list's signatures to components.
 */
#include "framework/core/ComponentList.h"

#include "framework/core/Component.h"

const TClassInfo& TComponentList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TComponentList>("TComponentList", &TObjectList::StaticClass());
    return info;
}

// The component that asks the listed components for free notification on the list's behalf.
class TComponentList::TNexus : public TComponent {
public:
    // There is no owner, so the list's unique_ptr alone frees the nexus.
    explicit TNexus(TComponentList& list) : TComponent(nullptr), FList(list) {}

    void Notification(TComponent* component, TOperation operation) override {
        if (operation == TOperation::opRemove && component != this) FList.Freed(component);
        TComponent::Notification(component, operation);
    }

private:
    TComponentList& FList;
};

TComponentList::TComponentList() : FNexus(std::make_unique<TNexus>(*this)) {}

TComponentList::TComponentList(bool ownsObjects) : TObjectList(ownsObjects), FNexus(std::make_unique<TNexus>(*this)) {}

// Clears here, while the nexus still stands to withdraw its notifications.
TComponentList::~TComponentList() { Clear(); }

int TComponentList::Add(TComponent* component) { return TObjectList::Add(component); }

void TComponentList::Insert(int index, TComponent* component) { TObjectList::Insert(index, component); }

int TComponentList::Remove(TComponent* component) { return TObjectList::Remove(component); }

int TComponentList::IndexOf(TComponent* component) const { return TObjectList::IndexOf(component); }

TComponent* TComponentList::Items(int index) const { return static_cast<TComponent*>(TObjectList::Items(index)); }

void TComponentList::SetItems(int index, TComponent* component) { TObjectList::SetItems(index, component); }

// A component listed twice keeps its registration when one entry goes, because IndexOf still finds
// the other. This relies on the removed entry having left the list before Notify runs.
void TComponentList::Notify(void* item, TListNotification action) {
    auto* component = static_cast<TComponent*>(static_cast<TObject*>(item));
    if (action == lnAdded) component->FreeNotification(FNexus.get());
    // Still listed elsewhere in the list: the notification stays for that occurrence.
    else if (TList::IndexOf(item) < 0) component->RemoveFreeNotification(FNexus.get());
    TObjectList::Notify(item, action);
}

// Each Extract takes out one entry, so the search repeats until IndexOf is negative.
void TComponentList::Freed(TComponent* component) {
    while (TList::IndexOf(component) >= 0) Extract(component);
}
