/*
 * Holds the pointers in a vector and tracks the list's capacity separately in FCapacity. Add goes
 * through Insert, while Remove and a shrinking SetCount go through Delete. Notify is called after
 * the vector has changed, so an override sees the list in its new state; Insert, Delete and Put
 * skip it for nil items. Exchange, Move, Sort and Pack never call it.
 */
#include "framework/core/List.h"

#include <algorithm>

#include "framework/core/Format.h"

const TClassInfo& TList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TList>("TList", &TObject::StaticClass());
    return info;
}

TList::~TList() { Clear(); }

void TList::Error(const std::string& message, int data) const { throw EListError(Format(message, {data})); }

void TList::Error(PResStringRec message, int data) { throw EListError(Format(LoadResString(message), {data})); }

void TList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) Error(SListIndexError, index);
}

int TList::Add(void* item) {
    const int index = Count();
    Insert(index, item);
    return index;
}

void TList::Insert(int index, void* item) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) Error(SListIndexError, index);
    if (Count() == FCapacity) Grow();
    FList.insert(FList.begin() + index, item);
    if (item) Notify(item, lnAdded);
}

void TList::Delete(int index) {
    CheckIndex(index);
    void* item = FList[index];
    FList.erase(FList.begin() + index);
    if (item) Notify(item, lnDeleted);
}

int TList::Remove(void* item) {
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void* TList::Extract(void* item) {
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    FList.erase(FList.begin() + index);
    Notify(item, lnExtracted);
    return item;
}

int TList::IndexOf(void* item) const {
    const auto found = std::find(FList.begin(), FList.end(), item);
    return found == FList.end() ? -1 : static_cast<int>(found - FList.begin());
}

void TList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FList[index1], FList[index2]);
}

void TList::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    void* item = FList[curIndex];
    FList.erase(FList.begin() + curIndex);
    // The new index counts in the finished list: moving 0 to 2 in a, b, c, d gives b, c, a, d.
    FList.insert(FList.begin() + newIndex, item);
}

void TList::Sort(TListSortCompare compare) {
    // A stable merge sort stays within the list even when the comparison is inconsistent.
    std::stable_sort(FList.begin(), FList.end(), [compare](void* a, void* b) { return compare(a, b) < 0; });
}

// Keeps the order of the remaining items and leaves the capacity as it was.
void TList::Pack() { FList.erase(std::remove(FList.begin(), FList.end(), nullptr), FList.end()); }

TList* TList::Expand() {
    if (Count() == FCapacity) Grow();
    return this;
}

void TList::Clear() {
    // The count goes first, since SetCapacity refuses a capacity below it.
    SetCount(0);
    SetCapacity(0);
}

void* TList::Get(int index) const {
    CheckIndex(index);
    return FList[index];
}

void TList::Put(int index, void* item) {
    CheckIndex(index);
    void* old = FList[index];
    // The slot is filled before either notice goes out; the old item is told before the new one.
    FList[index] = item;
    if (old) Notify(old, lnDeleted);
    if (item) Notify(item, lnAdded);
}

void TList::SetCount(int count) {
    if (count < 0) Error(SListCountError, count);
    if (count > FCapacity) SetCapacity(count);
    if (count > Count()) FList.resize(count, nullptr);
    // From the end, so no remaining item shifts: 5 to 3 deletes index 4, then 3, each with its
    // notice.
    for (int i = Count() - 1; i >= count; --i) Delete(i);
}

void TList::SetCapacity(int capacity) {
    if (capacity < Count()) Error(SListCapacityError, capacity);
    FCapacity = capacity;
    // Memory is given back only at 0; reserve never shrinks, so any other lower capacity changes
    // just FCapacity.
    if (capacity == 0) FList.shrink_to_fit();
    else FList.reserve(capacity);
}

void TList::Notify(void*, TListNotification) {}

void TList::Grow() {
    // From empty the capacity runs 4, 8, 12, 28, 44, 60, 76, 95: 8 still adds 4, 60 still adds 16,
    // and 76 adds 76 / 4 = 19.
    const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}
