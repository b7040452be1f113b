/*
 * Keeps items and their collection linked both ways: an item's constructor, destructor and
 * SetCollection go through InsertItem and RemoveItem, which change FItems and the item's
 * FCollection together. Deleting an item therefore takes it out of the list, and the loops that
 * empty a collection depend on that. Changes are reported through the virtual Update, held back
 * while FUpdateCount is above zero; BeginUpdate and EndUpdate nest, and the outermost EndUpdate
 * reports once.
 */
#include "framework/core/Collection.h"

#include <algorithm>

#include "framework/core/ConvertError.h"
#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"

void RaiseListIndexError(long long index) {
    std::string message = SListIndexError;
    // The message text must contain "%d"; without it replace would throw std::out_of_range instead
    // of the list error.
    message.replace(message.find("%d"), 2, std::to_string(index));
    throw EListError(message);
}

const TClassInfo& TCollectionItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCollectionItem>("TCollectionItem", &TPersistent::StaticClass());
    return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
    if (collection == FCollection) return;
    // The old collection is left first, because RemoveItem clears FCollection and would wipe a
    // link made before it. The new collection gives the item a new ID.
    if (FCollection) FCollection->RemoveItem(this);
    if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    const auto& items = FCollection->FItems;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
    const int current = Index();
    if (current < 0 || index == current) return;
    auto& items = FCollection->FItems;
    if (index < 0 || index >= static_cast<int>(items.size())) RaiseListIndexError(index);
    // The index is the position in the finished list: moving A to 2 in A B C D first leaves B C D,
    // then gives B C A D.
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    Changed(true);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::SetDisplayName(const std::string&) { Changed(false); }

std::string TCollectionItem::GetNamePath() const {
    if (!FCollection) return ClassName();
    return FCollection->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

void TCollectionItem::Changed(bool allItems) {
    if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

const TClassInfo& TCollection::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TCollection, TClass>()};
    static const TClassInfo info = ClassInfoOf<TCollection>("TCollection", &TPersistent::StaticClass(), {}, {}, constructors);
    return info;
}

TCollection::TCollection(TClass itemClass) : FItemClass(itemClass) {}

TCollection::~TCollection() {
    FUpdateCount = 1;  // nobody is told about items leaving a collection that goes away
    while (!FItems.empty()) delete FItems.back();
}

TCollectionItem* TCollection::Add() {
    if (!FItemClass) throw EConvertError("The collection has no item class");
    // The static_cast below is unchecked and relies on this test.
    if (!FItemClass->InheritsFrom(&TCollectionItem::StaticClass()))
        throw EConvertError(std::string(FItemClass->Name) + " is not a collection item class");
    // The collection hears of the item once it is whole: the item's base constructor joins it
    // before the members of the item's own class exist, and an Update reading them then would
    // read raw memory.
    BeginUpdate();
    TCollectionItem* item = nullptr;
    try {
        item = static_cast<TCollectionItem*>(CreateObject(FItemClass, this));
    } catch (...) {
        // Without this a failed construction would leave the count raised and the collection
        // silent from then on.
        EndUpdate();
        throw;
    }
    EndUpdate();
    return item;
}

TCollectionItem* TCollection::Insert(int index) {
    // The item joins at the end and is then moved, so outside an update the collection hears
    // twice, unless the end is already the wanted place.
    TCollectionItem* item = Add();
    item->SetIndex(index);
    return item;
}

// The item's destructor takes it out of the list, so nothing is erased here.
void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    try {
        while (!FItems.empty()) delete FItems.back();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
    // Must pair with a BeginUpdate: a count below zero would silence Changed just as one above
    // zero does.
    --FUpdateCount;
    Changed();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TCollection::SetItems(int index, TCollectionItem* value) { Items(index)->Assign(value); }

// IDs are not positions: once the first of the items 0, 1, 2 is deleted, ID 2 is found at index 1.
TCollectionItem* TCollection::FindItemID(int id) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == id) return item;
    return nullptr;
}

void TCollection::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) return TPersistent::Assign(source);
    BeginUpdate();
    try {
        Clear();
        // The copies are made with this collection's own item class and get fresh IDs, as Clear
        // does not reset FNextID.
        for (TCollectionItem* item : other->FItems) Add()->Assign(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TCollection::GetNamePath() const {
    const TPersistent* owner = GetOwner();
    if (!owner) return ClassName();
    const std::string ownerPath = owner->GetNamePath();
    if (ownerPath.empty()) return ClassName();
    for (const TPropInfo* prop : GetPropList(owner->ClassType())) {
        // Looks for the owner's property that holds this collection, so an owner path "Grid1" and
        // a property "Columns" give "Grid1.Columns", and the first item "Grid1.Columns[0]". When
        // no property holds it, the class name is used.
        if (prop->PropType->Kind != TTypeKind::tkClass) continue;
        if (GetObjectProp(owner, *prop) == this) return ownerPath + "." + prop->Name;
    }
    return ClassName();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item) {
    FItems.push_back(item);
    item->FCollection = this;
    item->FID = FNextID++;
    // Reported last, so that Update sees the item already listed, linked and numbered.
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
    // The item must be in the list, since erasing the end iterator is undefined. SetCollection
    // ensures this by calling only the collection the item points to.
    FItems.erase(std::find(FItems.begin(), FItems.end(), item));
    item->FCollection = nullptr;
    Changed();
}

const TClassInfo& TOwnedCollection::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TOwnedCollection, TPersistent*, TClass>()};
    static const TClassInfo info =
        ClassInfoOf<TOwnedCollection>("TOwnedCollection", &TCollection::StaticClass(), {}, {}, constructors);
    return info;
}
