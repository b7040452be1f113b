#pragma once
#include <string>
#include <vector>

#include "framework/core/ListErrors.h"
#include "framework/core/Object.h"
#include "framework/core/ResString.h"

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// Negative, zero or positive, as the first item sorts before, with or after the second.
using TListSortCompare = int (*)(void* item1, void* item2);

// A list of untyped pointers. A descendant that owns its items frees them in Notify, which is
// told of every item that enters the list, leaves it by deletion, or is extracted. Capacity
// grows by 4 while it is at most 8, by 16 up to 64 and by a quarter beyond.
class TList : public TObject {
    TESS_CLASS(TList)
public:
    TList() = default;
    // Clears the list; a descendant that frees its items in Notify clears in its own destructor,
    // since Notify no longer reaches it here.
    ~TList() override;

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    // The index the item had, or -1.
    int Remove(void* item);
    // Takes the item out without deleting it (a lnExtracted notification); nullptr when absent.
    void* Extract(void* item);
    int IndexOf(void* item) const;
    void Exchange(int index1, int index2);
    // Moves an item to another index without any notification.
    void Move(int curIndex, int newIndex);
    void Sort(TListSortCompare compare);
    // Removes the nil items.
    void Pack();
    // Makes room for one more item when the list is full.
    TList* Expand();
    virtual void Clear();

    void* Get(int index) const;
    void Put(int index, void* item);
    void* operator[](int index) const { return Get(index); }
    void* First() const { return Get(0); }
    void* Last() const { return Get(Count() - 1); }

    int Count() const { return static_cast<int>(FList.size()); }
    // Shrinking deletes the items beyond the new count; growing adds nil items.
    void SetCount(int count);
    int Capacity() const { return FCapacity; }
    void SetCapacity(int capacity);

    // The items themselves, Count() of them (null while the list is empty).
    void** List() { return FList.data(); }

    // Raise EListError with `data` formatted into the message.
    [[noreturn]] virtual void Error(const std::string& message, int data) const;
    [[noreturn]] static void Error(PResStringRec message, int data);

protected:
    virtual void Notify(void* item, TListNotification action);
    virtual void Grow();

private:
    void CheckIndex(int index) const;

    std::vector<void*> FList;
    int FCapacity = 0;
};
