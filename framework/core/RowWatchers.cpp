#include "framework/core/RowWatchers.h"

#include <algorithm>

void TRowWatchers::Add(TRowWatcher* watcher) { FWatchers.push_back(watcher); }

void TRowWatchers::Remove(TRowWatcher* watcher) { std::erase(FWatchers, watcher); }

// The list is taken first, so a watcher that leaves or comes while being told does no harm.
void TRowWatchers::Moved() {
    std::vector<TRowWatcher*> told;
    told.swap(FWatchers);
    for (TRowWatcher* watcher : told) watcher->RowsMoved();
}
