/*
 * Deletes owned objects when the list reports them deleted; the destructor clears here because the
 * base destructor no longer reaches this Notify.
 */
#include "framework/core/ObjectList.h"

const TClassInfo& TObjectList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TObjectList>("TObjectList", &TList::StaticClass());
    return info;
}

TObjectList::~TObjectList() { Clear(); }

void TObjectList::Notify(void* item, TListNotification action) {
    if (FOwnsObjects && action == lnDeleted) delete static_cast<TObject*>(item);
    TList::Notify(item, action);
}
