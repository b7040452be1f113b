#include "editor/NotifyEventList.h"

#include <vector>

const TClassInfo& TMethodList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMethodList>("TMethodList", &TList::StaticClass());
    return info;
}

// The base destructor no longer reaches this class's Notify, so the copies are freed here.
TMethodList::~TMethodList() { Clear(); }

int TMethodList::Add(const TMethod& method) { return TList::Add(new TMethod(method)); }

void TMethodList::Remove(const TMethod& method) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (Methods(i) == method) {
            Delete(i);
            return;
        }
    }
}

bool TMethodList::Contains(const TMethod& method) const {
    for (int i = 0; i < Count(); ++i)
        if (Methods(i) == method) return true;
    return false;
}

void TMethodList::Notify(void* item, TListNotification action) {
    if (action == lnDeleted) delete static_cast<TMethod*>(item);
}

const TClassInfo& TNotifyEventList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TNotifyEventList>("TNotifyEventList", &TNotifyPersistent::StaticClass());
    return info;
}

TNotifyEventList::TNotifyEventList(TPersistent* owner) : FOwner(owner) {}

void TNotifyEventList::Add(const TNotifyEvent& event) { FList->Add(event.Method()); }

void TNotifyEventList::Remove(const TNotifyEvent& event) { FList->Remove(event.Method()); }

// A listener may add or remove listeners while it is told. The walk goes over the listeners there
// were when it began and skips one that has left the list since, so no listener is missed and
// none that removed itself (and may be gone) is called.
void TNotifyEventList::Changed() {
    if (UpdateCount() != 0) return;
    std::vector<TMethod> listeners;
    for (int i = 0; i < FList->Count(); ++i) listeners.push_back(FList->Methods(i));
    for (const TMethod& listener : listeners)
        if (FList->Contains(listener)) TNotifyEvent::FromMethod(listener)(FOwner);
}
