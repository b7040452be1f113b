#pragma once
#include "framework/core/List.h"

// A list of framework objects that, while OwnsObjects is set, frees each object that is deleted
// from it, replaced in it or cleared away (not one that is extracted).
class TObjectList : public TList {
    TESS_CLASS(TObjectList)
public:
    TObjectList() = default;
    explicit TObjectList(bool ownsObjects) : FOwnsObjects(ownsObjects) {}
    ~TObjectList() override;

    int Add(TObject* object) { return TList::Add(object); }
    void Insert(int index, TObject* object) { TList::Insert(index, object); }
    int Remove(TObject* object) { return TList::Remove(object); }
    TObject* Extract(TObject* object) { return static_cast<TObject*>(TList::Extract(object)); }
    int IndexOf(TObject* object) const { return TList::IndexOf(object); }
    TObject* Items(int index) const { return static_cast<TObject*>(Get(index)); }
    void SetItems(int index, TObject* object) { Put(index, object); }
    TObject* operator[](int index) const { return Items(index); }

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool owns) { FOwnsObjects = owns; }

protected:
    void Notify(void* item, TListNotification action) override;

private:
    bool FOwnsObjects = true;
};
