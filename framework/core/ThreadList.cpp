/*
 * Guards one TList with a recursive mutex, which Add, Clear and Remove take for themselves and
 * LockList keeps held until UnlockList.
 */
#include "framework/core/ThreadList.h"

const TClassInfo& TThreadList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TThreadList>("TThreadList", &TObject::StaticClass());
    return info;
}

void TThreadList::Add(void* item) {
    std::lock_guard<std::recursive_mutex> hold(FLock);
    // The search and the add share one hold of the lock, so two threads cannot both find an item
    // absent and add it twice.
    if (FDuplicates != dupAccept && FList.IndexOf(item) >= 0) {
        if (FDuplicates == dupIgnore) return;
        FList.Error(SDuplicateItem, static_cast<int>(reinterpret_cast<std::intptr_t>(item)));
    }
    FList.Add(item);
}

void TThreadList::Clear() {
    std::lock_guard<std::recursive_mutex> hold(FLock);
    FList.Clear();
}

void TThreadList::Remove(void* item) {
    std::lock_guard<std::recursive_mutex> hold(FLock);
    FList.Remove(item);
}

TList* TThreadList::LockList() {
    FLock.lock();
    return &FList;
}

void TThreadList::UnlockList() { FLock.unlock(); }
