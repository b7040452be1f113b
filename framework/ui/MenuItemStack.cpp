/*
 * Blanks a menu item out of a pending walk by overwriting its slots with null; the count stays the
 * same, so the loop needs no index adjustment.
 */
#include "framework/ui/MenuItemStack.h"

const TClassInfo& TMenuItemStack::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMenuItemStack>("TMenuItemStack", &TStack::StaticClass());
    return info;
}

void TMenuItemStack::ClearItem(TMenuItem* item) {
    TList& items = List();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Get(i) == item) items.Put(i, nullptr);
}
