/*
 * Keeps interface pointers as untyped items of a locked TList and does the reference counting
 * around each change, as the TList itself counts nothing. Add goes through Insert; Remove, Clear
 * and a shrinking SetCount go through Delete, so references are taken and dropped in few places.
 * These nested calls lock again on the same thread, so the lock has to be re-entrant.
 */
#include "framework/core/InterfaceList.h"

const TClassInfo& TInterfaceList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TInterfaceList>("TInterfaceList", &TInterfacedObject::StaticClass());
    return info;
}

namespace {

IInterface* AsInterface(void* item) { return static_cast<IInterface*>(item); }

void ReleaseItem(void* item) {
    if (item) AsInterface(item)->Release();
}

}  // namespace

TInterfaceList::~TInterfaceList() { Clear(); }

int TInterfaceList::Add(IInterface* item) {
    TLocked list(FList);
    const int index = list->Count();
    Insert(index, item);
    return index;
}

void TInterfaceList::Insert(int index, IInterface* item) {
    TLocked list(FList);
    // Inserted before the reference is added: a bad index raises here and leaves the count
    // untouched.
    list->Insert(index, item);
    if (item) item->AddRef();
}

void TInterfaceList::Delete(int index) {
    TLocked list(FList);
    void* item = list->Get(index);
    list->Delete(index);
    // Released last, when the item is already out of the list, because the release may free the
    // object and run code that uses this list.
    ReleaseItem(item);
}

int TInterfaceList::Remove(IInterface* item) {
    TLocked list(FList);
    const int index = list->IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

int TInterfaceList::IndexOf(IInterface* item) { return TLocked(FList)->IndexOf(item); }

void TInterfaceList::Exchange(int index1, int index2) { TLocked(FList)->Exchange(index1, index2); }

TInterfaceList* TInterfaceList::Expand() {
    TLocked(FList)->Expand();
    return this;
}

void TInterfaceList::Clear() {
    TLocked list(FList);
    // From the end, so a release that reaches back into the list finds it consistent.
    while (list->Count() > 0) Delete(list->Count() - 1);
    list->Clear();
}

IInterface* TInterfaceList::First() { return Items(0); }

IInterface* TInterfaceList::Last() {
    TLocked list(FList);
    // On an empty list this asks for index -1, which raises EListError.
    return Items(list->Count() - 1);
}

void TInterfaceList::Lock() { FList.LockList(); }

void TInterfaceList::Unlock() { FList.UnlockList(); }

IInterface* TInterfaceList::Items(int index) { return AsInterface(TLocked(FList)->Get(index)); }

void TInterfaceList::SetItems(int index, IInterface* item) {
    TLocked list(FList);
    void* old = list->Get(index);
    // The new reference comes before the old one goes, so putting an item over itself can't bring
    // its count to 0 in between.
    if (item) item->AddRef();
    list->Put(index, item);
    ReleaseItem(old);
}

int TInterfaceList::Count() { return TLocked(FList)->Count(); }

void TInterfaceList::SetCount(int count) {
    TLocked list(FList);
    // Checked before the loop, which for -1 would empty the list before failing.
    if (count < 0) list->Error(SListCountError, count);
    while (list->Count() > count) Delete(list->Count() - 1);
    list->SetCount(count);
}

int TInterfaceList::Capacity() { return TLocked(FList)->Capacity(); }

void TInterfaceList::SetCapacity(int capacity) { TLocked(FList)->SetCapacity(capacity); }
