#pragma once
#include "framework/core/OrderedList.h"

class TMenuItem;

// The menu items still to visit while walking a menu tree; an item freed meanwhile is cleared
// out of it so that the walk skips it.
class TMenuItemStack : public TStack {
    TESS_CLASS(TMenuItemStack)
public:
    TMenuItemStack() = default;

    // Every place that holds the item holds nil afterwards.
    void ClearItem(TMenuItem* item);
};
