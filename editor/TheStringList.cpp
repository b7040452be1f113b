#include "editor/TheStringList.h"

#include <algorithm>
#include <utility>

const TClassInfo& TheStringList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TheStringList>("TheStringList", &TStrings::StaticClass());
    return info;
}

// No handler is called while the list is torn down.
TheStringList::~TheStringList() {
    OnChange.Clear();
    OnChanging.Clear();
}

void TheStringList::CheckIndex(int index) const {
    if (index < 0 || index >= FCount) Error(SListIndexError, index);
}

TheStringItem& TheStringList::At(int index) {
    CheckIndex(index);
    return FList[Slot(index)];
}

const TheStringItem& TheStringList::At(int index) const {
    CheckIndex(index);
    return FList[Slot(index)];
}

void TheStringList::Changed() {
    if (FUpdateCount == 0) OnChange(this);
}

void TheStringList::Changing() {
    if (FUpdateCount == 0) OnChanging(this);
}

void TheStringList::SetUpdateState(bool updating) {
    if (updating) {
        Changing();
        ++FUpdateCount;
    } else {
        --FUpdateCount;
        Changed();
    }
}

int TheStringList::Add(const std::string& s) {
    const int index = FCount;
    InsertItem(index, s);
    return index;
}

void TheStringList::Insert(int index, const std::string& s) {
    if (index < 0 || index > FCount) Error(SListIndexError, index);
    InsertItem(index, s);
}

void TheStringList::InsertItem(int index, const std::string& s) {
    Changing();
    if (FCount == FCapacity) Grow();
    MoveGapTo(index);
    FList[FGapStart] = TheStringItem{};
    FList[FGapStart].String = s;
    ++FGapStart;
    ++FCount;
    Changed();
}

void TheStringList::Grow() {
    const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}

void TheStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    MoveGapTo(index);
    FList[Slot(index)] = TheStringItem{};
    --FCount;  // the entry's slot is now the gap's last
    Changed();
}

void TheStringList::Clear() {
    if (FCount == 0) return;
    Changing();
    FList.reset();
    FCount = 0;
    FCapacity = 0;
    FGapStart = 0;
    Changed();
}

void TheStringList::Put(int index, const std::string& s) {
    CheckIndex(index);
    Changing();
    FList[Slot(index)].String = s;
    Changed();
}

void TheStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    ExchangeItems(index1, index2);
    Changed();
}

void TheStringList::ExchangeItems(int index1, int index2) { std::swap(FList[Slot(index1)], FList[Slot(index2)]); }

// The new array holds the entries in order with the gap at its end.
void TheStringList::SetCapacity(int capacity) {
    if (capacity < FCount) Error(SListCapacityError, capacity);
    if (capacity == FCapacity) return;
    std::unique_ptr<TheStringItem[]> list = capacity > 0 ? std::make_unique<TheStringItem[]>(capacity) : nullptr;
    for (int i = 0; i < FCount; ++i) list[i] = std::move(FList[Slot(i)]);
    FList = std::move(list);
    FCapacity = capacity;
    FGapStart = FCount;
}

// Moves the entries between the gap and the index across the gap, so the gap starts at the
// index. The slots the gap leaves behind are left empty by the moves.
void TheStringList::MoveGapTo(int index) {
    const int gap = FCapacity - FCount;
    if (gap == 0) {
        FGapStart = index;
        return;
    }
    TheStringItem* items = FList.get();
    if (index < FGapStart)
        std::move_backward(items + index, items + FGapStart, items + FGapStart + gap);
    else if (index > FGapStart)
        std::move(items + FGapStart + gap, items + index + gap, items + FGapStart);
    FGapStart = index;
}
