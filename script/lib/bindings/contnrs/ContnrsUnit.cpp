// The contnrs unit: object, component and class lists, stacks and queues, as scripts see them.
#include "framework/core/AbstractError.h"
#include "framework/core/ClassList.h"
#include "framework/core/ComponentList.h"
#include "framework/core/ObjectList.h"
#include "framework/core/OrderedList.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/contnrs/OrderedListWrappers.h"

namespace {

using namespace bindings;

// "constructor Create(AOwnsObjects: Boolean); overload;" of the object list, also reached by the
// component list.
TObject* CreateOwning(TClass cls, bool ownsObjects) {
    // The class is compared by the address of its type record, so this matches TObjectList itself
    // and not a descendant. A descendant falls through to ConstructObject below.
    if (cls == &TObjectList::StaticClass()) return new TObjectList(ownsObjects);
    // The component list's own Create row binds this same function, so the class the script names,
    // and not the row it came through, decides which list is built.
    if (cls == &TComponentList::StaticClass()) return new TComponentList(ownsObjects);
    // Any class other than the two above is made from its class reference, with the ownership flag
    // passed along so that the choice made in the script is not lost.
    return ConstructObject(cls, ownsObjects);
}

// "constructor Create;" of the ordered lists: the abstract one itself cannot be made.
TObject* CreateOrdered(TClass cls) {
    // The test is for this exact class and comes before anything is allocated. TStack and the
    // other ordered lists have different type records and pass it, though they share this
    // function.
    if (cls == &TOrderedList::StaticClass()) throw EAbstractError();
    return ConstructObject(cls);
}

// Unlike the string list shims, these declare Self as their first parameter, so they use
// MakeMethodAdaptor and get the list as a typed argument. Both constructors are marked overload,
// and the argument decides: Create goes to PlainConstructor, Create(False) to CreateOwning with
// ownsObjects false.
TBindingTable ObjectListRows() {
    using L = TObjectList;
    return {
        Class(&TObjectList::StaticClass()),
        Method("constructor Create; overload;", PlainConstructor()),
        Method("constructor Create(AOwnsObjects: Boolean); overload;", MakeClassAdaptor<&CreateOwning>()),
        Method("function Add(AObject: TObject): Integer;", MakeMethodAdaptor<[](L* self, TObject* o) { return self->Add(o); }>()),
        Method("function Remove(AObject: TObject): Integer;", MakeMethodAdaptor<[](L* self, TObject* o) { return self->Remove(o); }>()),
        Method("function IndexOf(AObject: TObject): Integer;", MakeMethodAdaptor<[](L* self, TObject* o) { return self->IndexOf(o); }>()),
        Method("procedure Insert(Index: Integer; AObject: TObject);",
               MakeMethodAdaptor<[](L* self, std::int32_t i, TObject* o) { self->Insert(i, o); }>()),
        Shim("function TObjectList__GetOwnsObjects(Self:TObjectList):Boolean;",
             MakeMethodAdaptor<[](L* self) { return self->OwnsObjects(); }>()),
        Shim("procedure TObjectList__PutOwnsObjects(Self:TObjectList;const Value: Boolean);",
             MakeMethodAdaptor<[](L* self, bool value) { self->SetOwnsObjects(value); }>()),
        Property("property OwnsObjects:Boolean read TObjectList__GetOwnsObjects write TObjectList__PutOwnsObjects;"),
        Shim("function TObjectList__GetItems(Self:TObjectList;Index: Integer):TObject;",
             MakeMethodAdaptor<[](L* self, std::int32_t i) { return self->Items(i); }>()),
        Shim("procedure TObjectList__PutItems(Self:TObjectList;Index: Integer;const Value: TObject);",
             MakeMethodAdaptor<[](L* self, std::int32_t i, TObject* value) { self->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TObject read TObjectList__GetItems write TObjectList__PutItems;default;"),
    };
}

// The members of the object list are declared again with TComponent in place of TObject, so a
// script reads Items[0] as a component without a cast. OwnsObjects is not repeated here; its rows
// stand with TObjectList.
TBindingTable ComponentListRows() {
    using L = TComponentList;
    // The heading of Items is split into two literals that the compiler joins, so the space after
    // "write" at the end of the first one is needed to keep the word apart from the setter's name.
    return {
        Class(&TComponentList::StaticClass()),
        Method(DestroyHeading, Destructor<L>()),
        Method("function Add(AComponent: TComponent): Integer;",
               MakeMethodAdaptor<[](L* self, TComponent* c) { return self->Add(c); }>()),
        Method("function Remove(AComponent: TComponent): Integer;",
               MakeMethodAdaptor<[](L* self, TComponent* c) { return self->Remove(c); }>()),
        Method("function IndexOf(AComponent: TComponent): Integer;",
               MakeMethodAdaptor<[](L* self, TComponent* c) { return self->IndexOf(c); }>()),
        Method("procedure Insert(Index: Integer; AComponent: TComponent);",
               MakeMethodAdaptor<[](L* self, std::int32_t i, TComponent* c) { self->Insert(i, c); }>()),
        Shim("function TComponentList__GetItems(Self:TComponentList;Index: Integer):TComponent;",
             MakeMethodAdaptor<[](L* self, std::int32_t i) { return self->Items(i); }>()),
        Shim("procedure TComponentList__PutItems(Self:TComponentList;Index: Integer;const Value: TComponent);",
             MakeMethodAdaptor<[](L* self, std::int32_t i, TComponent* value) { self->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TComponent read TComponentList__GetItems write "
                 "TComponentList__PutItems;default;"),
        Method("constructor Create(AOwnsObjects: Boolean); overload;", MakeClassAdaptor<&CreateOwning>()),
    };
}

// The elements are class references, not instances: Add, Remove, IndexOf and Insert take a TClass
// by value, and Items gives one back. No constructor row is listed for this class.
TBindingTable ClassListRows() {
    using L = TClassList;
    return {
        Class(&TClassList::StaticClass()),
        Method("function Add(aClass: TClass): Integer;", MakeMethodAdaptor<[](L* self, TClass c) { return self->Add(c); }>()),
        Method("function Remove(aClass: TClass): Integer;", MakeMethodAdaptor<[](L* self, TClass c) { return self->Remove(c); }>()),
        Method("function IndexOf(aClass: TClass): Integer;", MakeMethodAdaptor<[](L* self, TClass c) { return self->IndexOf(c); }>()),
        Method("procedure Insert(Index: Integer; aClass: TClass);",
               MakeMethodAdaptor<[](L* self, std::int32_t i, TClass c) { self->Insert(i, c); }>()),
        Shim("function TClassList__GetItems(Self:TClassList;Index: Integer):TClass;",
             MakeMethodAdaptor<[](L* self, std::int32_t i) { return self->Items(i); }>()),
        Shim("procedure TClassList__PutItems(Self:TClassList;Index: Integer;const Value: TClass);",
             MakeMethodAdaptor<[](L* self, std::int32_t i, TClass value) { self->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TClass read TClassList__GetItems write TClassList__PutItems;default;"),
    };
}

// Most rows here give a bare name, a wrapper function and an argument count instead of a typed
// heading, because the wrappers read the engine's argument block themselves. The count must cover
// what the wrapper reads: AtLeast and Push fetch parameter 0 and so declare 1, while Count, Pop
// and Peek read none and declare 0.
TBindingTable OrderedListRows() {
    // Two classes share this table. The second Class row switches to TStack, so the last Create
    // row belongs to it, and TStack adds nothing else of its own.
    return {
        Class(&TOrderedList::StaticClass()),
        WrapperMethod("Create", &contnrs_wrappers::Create, 0),
        Method(DestroyHeading, Destructor<TOrderedList>()),
        WrapperMethod("Count", &contnrs_wrappers::Count, 0),
        WrapperMethod("AtLeast", &contnrs_wrappers::AtLeast, 1),
        WrapperMethod("Push", &contnrs_wrappers::Push, 1),
        WrapperMethod("Pop", &contnrs_wrappers::Pop, 0),
        WrapperMethod("Peek", &contnrs_wrappers::Peek, 0),
        Method(PlainCreateHeading, MakeClassAdaptor<&CreateOrdered>()),
        Class(&TStack::StaticClass()),
        Method(PlainCreateHeading, MakeClassAdaptor<&CreateOrdered>()),
    };
}

// L must offer Push, Pop and Peek over TObject pointers. The rows use typed headings and adaptors,
// so these lists do not go through the argument block wrappers that serve TOrderedList.
template <class L>
TBindingTable TypedOrderedRows() {
    return {
        Class(&L::StaticClass()),
        Method("procedure Push(AObject: TObject);", MakeMethodAdaptor<[](L* self, TObject* o) { self->Push(o); }>()),
        Method("function Pop: TObject;", MakeMethodAdaptor<[](L* self) { return self->Pop(); }>()),
        Method("function Peek: TObject;", MakeMethodAdaptor<[](L* self) { return self->Peek(); }>()),
        Method(PlainCreateHeading, MakeClassAdaptor<&CreateOrdered>()),
    };
}

// The tables are joined with base classes ahead of their descendants: TObjectList before
// TComponentList, TOrderedList and TStack before TObjectStack, TQueue before TObjectQueue. Keep
// that order when adding a class.
TBindingTable ContnrsTable() {
    // The Namespace row stands first, ahead of every class, and its name matches the one given to
    // the unit object below.
    TBindingTable table{Namespace("contnrs")};
    Append(table, ObjectListRows());
    Append(table, ComponentListRows());
    Append(table, ClassListRows());
    Append(table, OrderedListRows());
    Append(table, TypedOrderedRows<TObjectStack>());
    // TQueue needs only a Class row and a constructor, so its table is written in place. It has to
    // precede the TObjectQueue rows on the next line.
    Append(table, {Class(&TQueue::StaticClass()), Method(PlainCreateHeading, MakeClassAdaptor<&CreateOrdered>())});
    Append(table, TypedOrderedRows<TObjectQueue>());
    return table;
}

// The unit is given the address of the builder function, not a finished table.
TBindingUnit Contnrs("contnrs", &ContnrsTable);

}  // namespace

// Contnrs has internal linkage, so this pointer is what makes the unit reachable by name from
// outside. It is set from a fixed address before any constructor runs, so it is not null even
// while Contnrs itself may still be waiting to be constructed.
TBindingUnit* const ContnrsUnit = &Contnrs;
