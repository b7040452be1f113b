/*
 * Keeps lines and their objects together in a vector, and in AnsiCompareText order once the list
 * is sorted. An index or a sorted list that forbids the change is dealt with before Changing is
 * called, so a refused change fires no event. On a sorted list Add and IndexOf rely on Find, which
 * in turn relies on the order that Sort sets up and Add keeps.
 */
#include "framework/core/StringList.h"

#include <utility>

#include "framework/core/StringRoutines.h"

namespace {

int CompareLines(TStringList* list, int index1, int index2) {
    return AnsiCompareText(list->Strings(index1), list->Strings(index2));
}

}  // namespace

const TClassInfo& TStringList::StaticClass() {
    // Built on the first call, which also builds the parent's info first, whatever order the
    // program's static objects are set up in.
    static const TClassInfo info = ClassInfoOf<TStringList>("TStringList", &TStrings::StaticClass());
    return info;
}

TStringList::~TStringList() {
    OnChange.Clear();
    OnChanging.Clear();
}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= GetCount()) Error(SListIndexError, index);
}

// Inside a batch the update count is above zero and the event is held back; SetUpdateState makes
// up for it at the end.
void TStringList::Changed() {
    if (UpdateCount() == 0) OnChange(this);
}

void TStringList::Changing() {
    if (UpdateCount() == 0) OnChanging(this);
}

int TStringList::Add(const std::string& s) {
    // An unsorted list appends at the count. On a sorted one Find overwrites the index with the
    // place of the equal line or the place to insert; with dupAccept the new line goes before its
    // equals.
    int index = GetCount();
    if (FSorted && Find(s, index)) {
        if (FDuplicates == dupIgnore) return index;
        if (FDuplicates == dupError) Error(SDuplicateString, 0);
    }
    InsertItem(index, s);
    return index;
}

void TStringList::Clear() {
    if (FList.empty()) return;
    Changing();
    FList.clear();
    SetCapacity(0);
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    FList.erase(FList.begin() + index);
    Changed();
}

void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(FList[index1], FList[index2]);
    Changed();
}

void TStringList::Insert(int index, const std::string& s) {
    if (FSorted) Error(SSortedListError, 0);
    // The count itself is allowed here, unlike in CheckIndex, and means appending.
    if (index < 0 || index > GetCount()) Error(SListIndexError, index);
    InsertItem(index, s);
}

void TStringList::InsertItem(int index, const std::string& s) {
    Changing();
    if (GetCount() == FCapacity) Grow();
    FList.insert(FList.begin() + index, TStringItem{s, nullptr});
    Changed();
}

void TStringList::Grow() {
    // From empty the capacity runs 4, 8, 12, 28, 44, 60, 76 and then grows by a quarter, to 95.
    const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}

// Needs the lines to be in AnsiCompareText order. With dupAccept, looking for b in a, b, b, b, c
// meets index 2, goes on to the left and ends with 1, the first b. When nothing matches, low ends
// at the first line greater than the text.
bool TStringList::Find(const std::string& s, int& index) const {
    bool found = false;
    int low = 0, high = GetCount() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int comparison = AnsiCompareText(FList[middle].String, s);
        if (comparison < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (comparison == 0) {
                found = true;
                // Without duplicates the equal line is the one; with them the search goes on
                // leftwards to the first of the equal lines.
                if (FDuplicates != dupAccept) low = middle;
            }
        }
    }
    index = low;
    return found;
}

int TStringList::IndexOf(const std::string& s) const {
    if (!FSorted) return TStrings::IndexOf(s);
    int index = -1;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort() { CustomSort(CompareLines); }

void TStringList::CustomSort(TStringListSortCompare compare) {
    // A sorted list is left alone, because another order would break the binary search in Find.
    if (FSorted || GetCount() < 2) return;
    Changing();
    QuickSort(0, GetCount() - 1, compare);
    Changed();
}

// Partition exchange sort. The scans stop at the ends of the range, so a comparison that
// contradicts itself can spoil the order but never reach outside the list; the smaller part is
// sorted by recursion, which bounds the depth.
void TStringList::QuickSort(int left, int right, TStringListSortCompare compare) {
    while (left < right) {
        // The pivot is an index and not a copy of the line, as the comparison takes indexes.
        int i = left, j = right, pivot = (left + right) / 2;
        do {
            while (i < right && compare(this, i, pivot) < 0) ++i;
            while (j > left && compare(this, j, pivot) > 0) --j;
            if (i <= j) {
                std::swap(FList[i], FList[j]);
                // The swap may have moved the pivot line, so its index follows it; otherwise the
                // rest of the pass would compare with a different line.
                if (pivot == i) pivot = j;
                else if (pivot == j) pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // The larger part is handled by the next turn of the loop.
        if (j - left < right - i) {
            QuickSort(left, j, compare);
            left = i;
        } else {
            QuickSort(i, right, compare);
            right = j;
        }
    }
}

void TStringList::SetSorted(bool sorted) {
    if (FSorted == sorted) return;
    // The sorting comes before the flag is set, since CustomSort does nothing once the flag is on.
    // Turning the flag off leaves the lines as they are.
    if (sorted) Sort();
    FSorted = sorted;
}

std::string TStringList::Get(int index) const {
    CheckIndex(index);
    return FList[index].String;
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index);
    return FList[index].Object;
}

void TStringList::Put(int index, const std::string& s) {
    // A new text might belong elsewhere in the order, so it is refused; PutObject has no such
    // check because objects play no part in the order.
    if (FSorted) Error(SSortedListError, 0);
    CheckIndex(index);
    Changing();
    FList[index].String = s;
    Changed();
}

void TStringList::PutObject(int index, TObject* object) {
    CheckIndex(index);
    Changing();
    FList[index].Object = object;
    Changed();
}

void TStringList::SetCapacity(int capacity) {
    // A request below the count is raised to it, so FCapacity never falls short of the lines held.
    if (capacity < GetCount()) capacity = GetCount();
    FCapacity = capacity;
    if (capacity == 0) FList.shrink_to_fit();
    else FList.reserve(capacity);
}

void TStringList::SetUpdateState(bool updating) {
    // The base class calls this while its update count is zero, at both ends of a batch, so the
    // events get through.
    if (updating) Changing();
    else Changed();
}
