// Persistent objects and collections.
#include "framework/core/Collection.h"
#include "framework/core/Persistent.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// Shared by TPersistent and TCollectionItem, so an edit changes what scripts see on both.
// TCollection does not use it, because its own heading ends in override instead of virtual.
constexpr const char* GetNamePathHeading = "function GetNamePath: string; virtual;";

// Assign passes the source on as it came, with no check in the lambda, so whatever handling a nil
// or unsuitable source gets is up to the object's own Assign.
TBindingTable TPersistentRows() {
    return {
        Class(&TPersistent::StaticClass()),
        Method(DestroyHeading, Destructor<TPersistent>()),
        Method("procedure Assign(Source: TPersistent); virtual;",
               MakeMethodAdaptor<[](TPersistent* self, TPersistent* source) { self->Assign(source); }>()),
        Method(GetNamePathHeading, MakeMethodAdaptor<[](TPersistent* self) { return self->GetNamePath(); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
    };
}

// Collection, Index and DisplayName can be written, and each write goes through the item's setter:
// Item.Index := 0 runs TCollectionItem_PutIndex with 0, which calls SetIndex(0). ID has no write
// clause, so scripts can read it and pass it to the collection's FindItemID but cannot change it.
TBindingTable TCollectionItemRows() {
    using I = TCollectionItem;
    // The constructor takes the collection as its one argument and leaves the making to
    // ConstructObject, so a script that asks for a descendant item class gets an object of that
    // class.
    return {
        Class(&TCollectionItem::StaticClass()),
        Method("constructor Create(Collection: TCollection); virtual;",
               MakeClassAdaptor<[](TClass cls, TCollection* collection) { return ConstructObject(cls, collection); }>()),
        Method(DestroyHeading, Destructor<I>()),
        Method(GetNamePathHeading, MakeMethodAdaptor<[](I* self) { return self->GetNamePath(); }>()),
        Shim("function TCollectionItem_GetCollection:TCollection;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->Collection(); }>()),
        Shim("procedure TCollectionItem_PutCollection(const Value: TCollection);",
             MakeRoutineAdaptor<[](TCollection* value) { ShimSelf<I>()->SetCollection(value); }>()),
        Property("property Collection:TCollection read TCollectionItem_GetCollection write TCollectionItem_PutCollection;"),
        Shim("function TCollectionItem_GetID:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->ID(); }>()),
        Property("property ID:Integer read TCollectionItem_GetID;"),
        Shim("function TCollectionItem_GetIndex:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->Index(); }>()),
        Shim("procedure TCollectionItem_PutIndex(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<I>()->SetIndex(value); }>()),
        Property("property Index:Integer read TCollectionItem_GetIndex write TCollectionItem_PutIndex;"),
        Shim("function TCollectionItem_GetDisplayName:String;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->DisplayName(); }>()),
        Shim("procedure TCollectionItem_PutDisplayName(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<I>()->SetDisplayName(value); }>()),
        Property("property DisplayName:String read TCollectionItem_GetDisplayName write TCollectionItem_PutDisplayName;"),
    };
}

// The table holds two classes. A method heading does not name its class, so a row belongs to the
// Class row above it: anything new for TCollection must go before the TOwnedCollection row, or it
// would land on that class. BeginUpdate and EndUpdate are separate calls that the script has to
// balance itself.
TBindingTable TCollectionRows() {
    using C = TCollection;
    // Items is not marked default here, unlike in the list classes, so a script writes C.Items[0]
    // and not C[0]. Count has no write shim; scripts change it through Add, Insert, Delete and
    // Clear. The item class travels as a TClass value, both into the constructor and out of the
    // ItemClass property.
    return {
        Class(&TCollection::StaticClass()),
        Method("constructor Create(ItemClass: TCollectionItemClass);",
               MakeClassAdaptor<[](TClass cls, TClass itemClass) { return ConstructObject(cls, itemClass); }>()),
        Method(DestroyHeading, Destructor<C>()),
        Method("function Add: TCollectionItem;", MakeMethodAdaptor<[](C* self) { return self->Add(); }>()),
        Method("procedure Assign(Source: TPersistent); override;",
               MakeMethodAdaptor<[](C* self, TPersistent* source) { self->Assign(source); }>()),
        Method("procedure BeginUpdate; virtual;", MakeMethodAdaptor<[](C* self) { self->BeginUpdate(); }>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](C* self) { self->Clear(); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](C* self, std::int32_t i) { self->Delete(i); }>()),
        Method("procedure EndUpdate; virtual;", MakeMethodAdaptor<[](C* self) { self->EndUpdate(); }>()),
        Method("function FindItemID(ID: Integer): TCollectionItem;",
               MakeMethodAdaptor<[](C* self, std::int32_t id) { return self->FindItemID(id); }>()),
        Method("function GetNamePath: string; override;", MakeMethodAdaptor<[](C* self) { return self->GetNamePath(); }>()),
        Method("function Insert(Index: Integer): TCollectionItem;",
               MakeMethodAdaptor<[](C* self, std::int32_t i) { return self->Insert(i); }>()),
        Shim("function TCollection_GetCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Count(); }>()),
        Property("property Count:Integer read TCollection_GetCount;"),
        Shim("function TCollection_GetItemClass:TCollectionItemClass;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ItemClass(); }>()),
        Property("property ItemClass:TCollectionItemClass read TCollection_GetItemClass;"),
        Shim("function TCollection_GetItems(Index: Integer):TCollectionItem;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<C>()->Items(i); }>()),
        Shim("procedure TCollection_PutItems(Index: Integer;const Value: TCollectionItem);",
             MakeRoutineAdaptor<[](std::int32_t i, TCollectionItem* value) { ShimSelf<C>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TCollectionItem read TCollection_GetItems write TCollection_PutItems;"),
        Class(&TOwnedCollection::StaticClass()),
        Method("constructor Create(AOwner: TPersistent; ItemClass: TCollectionItemClass);",
               MakeClassAdaptor<[](TClass cls, TPersistent* owner, TClass itemClass) {
                   // The arguments follow the heading's order, owner first and item class second.
                   // This differs from the TCollection constructor above, which passes the item
                   // class alone.
                   return ConstructObject(cls, owner, itemClass);
               }>()),
    };
}

}  // namespace

// TPersistent comes first because TCollection's Assign and GetNamePath headings say override, and
// the virtual methods they refer to are declared in its rows.
TBindingTable PersistentRows() {
    TBindingTable table = TPersistentRows();
    // The item and collection tables name each other's classes in their headings, so neither order
    // puts both class rows ahead of their first use. TCollectionItem's constructor already
    // mentions TCollection, which is added after it.
    Append(table, TCollectionItemRows());
    Append(table, TCollectionRows());
    return table;
}

}  // namespace classes_rows
