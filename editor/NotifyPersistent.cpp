/*
 * Passes changes on to a single OnChange handler, with the changed object as sender.
 */
#include "editor/NotifyPersistent.h"

const TClassInfo& TNotifyPersistent::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TNotifyPersistent>("TNotifyPersistent", &TPersistent::StaticClass());
    return info;
}

void TNotifyPersistent::Changed() {
    if (FUpdateCount == 0) OnChange(this);
}

void TNotifyPersistent::BeginUpdate() { ++FUpdateCount; }

void TNotifyPersistent::EndUpdate() {
    // Lowered before Changed tests it: going from 2 to 1 stays silent, from 1 to 0 notifies.
    --FUpdateCount;
    Changed();
}

void TNotifyPersistent::ChangedProc(TObject* sender) {
    if (sender != this) Changed();
}

const TClassInfo& TNotifyCollection::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TNotifyCollection>("TNotifyCollection", &TCollection::StaticClass());
    return info;
}

// The item is ignored; the handler learns only which collection changed.
void TNotifyCollection::Update(TCollectionItem*) { OnChange(this); }

void TNotifyCollection::ChangedProc(TObject* sender) {
    if (sender != this) Changed();
}
