#pragma once
#include <string>
#include <vector>

#include "framework/core/Persistent.h"

class TCollection;

// One item of a collection. Created with its collection, it adds itself to it; destroyed, it
// leaves it.
class TCollectionItem : public TPersistent {
    TESS_CLASS(TCollectionItem)
public:
    using TCreateArg = TCollection*;
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item to another collection (or out of any, with null).
    void SetCollection(TCollection* collection);
    // A number unique within the collection for the item's lifetime.
    int ID() const { return FID; }
    int Index() const;
    void SetIndex(int index);
    virtual std::string DisplayName() const;
    virtual void SetDisplayName(const std::string& name);

    std::string GetNamePath() const override;
    TPersistent* GetOwner() const override;

protected:
    // Tells the collection that this item (or, with allItems, every item) changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

// An owning list of items of one class; the items are stored in component streams as a list.
class TCollection : public TPersistent {
    TESS_CLASS(TCollection)
public:
    explicit TCollection(TClass itemClass);
    ~TCollection() override;

    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TClass ItemClass() const { return FItemClass; }
    // Raises the list index error for an index outside 0 .. Count - 1.
    TCollectionItem* Items(int index) const;
    // Assigns `value` into the item at the index.
    void SetItems(int index, TCollectionItem* value);
    TCollectionItem* FindItemID(int id) const;

    void Assign(const TPersistent* source) override;
    std::string GetNamePath() const override;

protected:
    // Called when an item (null: the whole collection) changed outside BeginUpdate/EndUpdate.
    virtual void Update(TCollectionItem* item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);

    TClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
};

// A collection that belongs to another object, so its path and its stream follow the owner.
class TOwnedCollection : public TCollection {
    TESS_CLASS(TOwnedCollection)
public:
    TOwnedCollection(TPersistent* owner, TClass itemClass) : TCollection(itemClass), FOwner(owner) {}
    TPersistent* GetOwner() const override { return FOwner; }

private:
    TPersistent* FOwner;
};

// Whether two collections of one class hold the same items with the same stored values (two
// nulls are equal, a null and a collection are not).
bool CollectionsEqual(const TCollection* c1, const TCollection* c2);

// The list index error for `index`.
[[noreturn]] void RaiseListIndexError(long long index);
