#pragma once
#include "framework/core/Interface.h"
#include "framework/core/ThreadList.h"

// A list of interfaces that holds a reference to each: an interface taken in is added a
// reference, one that leaves the list (deleted, replaced, cleared, cut off by a smaller Count)
// is released. Every operation holds the list's lock; Lock and Unlock hold it across several.
// Items, First and Last hand out the list's own reference without adding one.
class TInterfaceList : public TInterfacedObject {
    TESS_CLASS(TInterfaceList)
public:
    TInterfaceList() = default;
    ~TInterfaceList() override;

    int Add(IInterface* item);
    void Insert(int index, IInterface* item);
    void Delete(int index);
    // The index the item had, or -1.
    int Remove(IInterface* item);
    int IndexOf(IInterface* item);
    void Exchange(int index1, int index2);
    TInterfaceList* Expand();
    void Clear();
    IInterface* First();
    IInterface* Last();
    void Lock();
    void Unlock();

    IInterface* Items(int index);
    void SetItems(int index, IInterface* item);
    int Count();
    // Growing adds nil items; shrinking releases the items cut off.
    void SetCount(int count);
    int Capacity();
    void SetCapacity(int capacity);

private:
    // The list, held locked for the life of the value.
    class TLocked {
    public:
        explicit TLocked(TThreadList& list) : FOwner(list), FList(*list.LockList()) {}
        ~TLocked() { FOwner.UnlockList(); }
        TLocked(const TLocked&) = delete;
        TLocked& operator=(const TLocked&) = delete;
        TList* operator->() { return &FList; }
        TList& operator*() { return FList; }

    private:
        TThreadList& FOwner;
        TList& FList;
    };

    TThreadList FList;
};
