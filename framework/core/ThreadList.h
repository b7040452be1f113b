#pragma once
#include <mutex>

#include "framework/core/Duplicates.h"
#include "framework/core/List.h"

// A list that threads share: every operation holds the lock, and LockList hands out the list
// itself for as long as the caller holds the lock (until UnlockList). The lock may be taken
// again by the thread that holds it.
class TThreadList : public TObject {
    TESS_CLASS(TThreadList)
public:
    TThreadList() = default;

    // An item already there is ignored, added again or refused with EListError, as Duplicates says.
    void Add(void* item);
    void Clear();
    // The first occurrence of the item, if any.
    void Remove(void* item);
    TList* LockList();
    void UnlockList();

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }

private:
    std::recursive_mutex FLock;
    TList FList;
    TDuplicates FDuplicates = dupIgnore;
};
