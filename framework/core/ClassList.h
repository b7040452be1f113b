#pragma once
#include "framework/core/List.h"

// A list of classes.
class TClassList : public TList {
    TESS_CLASS(TClassList)
public:
    TClassList() = default;

    int Add(TClass cls) { return TList::Add(Item(cls)); }
    void Insert(int index, TClass cls) { TList::Insert(index, Item(cls)); }
    int Remove(TClass cls) { return TList::Remove(Item(cls)); }
    int IndexOf(TClass cls) const { return TList::IndexOf(Item(cls)); }
    TClass Items(int index) const { return static_cast<TClass>(Get(index)); }
    void SetItems(int index, TClass cls) { Put(index, Item(cls)); }
    TClass operator[](int index) const { return Items(index); }

private:
    // The list keeps untyped items; class records are never written through them.
    static void* Item(TClass cls) { return const_cast<TClassInfo*>(cls); }
};
