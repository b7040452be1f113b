#pragma once
#include "framework/core/Collection.h"

// Mirrors a bar's items (status panels, header sections) for the other reading direction: their
// order reverses, the first takes the width the last one really showed (the rest of the bar) and
// the last the first one's width.
template <class Item>
void FlipItems(TCollection& items, int clientWidth) {
    const int count = items.Count();
    if (count == 0) return;
    const auto item = [&](int i) { return static_cast<Item*>(items.Items(i)); };
    int lastWidth = clientWidth;
    for (int i = 0; i + 1 < count; ++i) lastWidth -= item(i)->Width();
    const int firstWidth = item(0)->Width();
    for (int i = 0; i < count; ++i) item(count - 1)->SetIndex(i);
    if (count > 1) {
        item(count - 1)->SetWidth(firstWidth);
        item(0)->SetWidth(lastWidth);
    }
}
