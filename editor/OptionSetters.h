#pragma once
#include <algorithm>

#include "editor/NotifyPersistent.h"

// The setter rule of the editor's option objects: store, and notify only when the value differs.
template <class T>
void StoreOption(TNotifyPersistent& owner, T& field, const T& value) {
    if (field == value) return;
    field = value;
    owner.Changed();
}

// The same after clamping to [low, high].
template <class T>
void StoreClamped(TNotifyPersistent& owner, T& field, T value, T low, T high) {
    StoreOption(owner, field, std::clamp(value, low, high));
}

// Runs `work` inside one BeginUpdate/EndUpdate of the object, closed also when it throws.
template <class Work>
void WithinOptionUpdate(TNotifyPersistent& owner, Work work) {
    owner.BeginUpdate();
    try {
        work();
    } catch (...) {
        owner.EndUpdate();
        throw;
    }
    owner.EndUpdate();
}
