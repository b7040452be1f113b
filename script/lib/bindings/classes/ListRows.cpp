// Lists, the list behind a lock, interface lists and bit sets.
#include "framework/core/Bits.h"
#include "framework/core/InterfaceList.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/List.h"
#include "framework/core/ThreadList.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// The resource form of the list error: no script value is a resource-string record, so only
// nil passes, which loads as an empty message.
void ResourceError(TList*, TVOVHandle message, std::int32_t data) {
    // The check comes before the raise because the next line never looks at the handle. Without
    // it, a script that passed something other than nil would have its value dropped unnoticed and
    // still get an empty message.
    NoAddress(message);
    // The class-qualified call picks the overload by argument type: a PResStringRec selects the
    // resource form, where a std::string would select the text form. No object is needed for it,
    // so the TList parameter above stays unnamed and is there to fit the method adaptor's shape.
    TList::Error(PResStringRec(nullptr), data);
}

// Each row pairs a Pascal heading, which scripts see, with a native adaptor. A Method lambda takes
// the object as its first parameter and the heading's parameters after it, so the two must agree
// in number, order and type: Integer is std::int32_t, Pointer is void*, string is std::string. A
// Shim is a plain routine with no object parameter, so it fetches its object through ShimSelf. The
// Property row then ties shims to a property by naming them in its read and write clauses.
TBindingTable TListRows() {
    // Shim names appear twice, in the shim's own heading and in the Property text, and the C++
    // compiler checks neither string, so a rename has to change both. Items is marked default,
    // which lets scripts index the list itself: with a list L, reading L[2] runs TList_GetItems
    // with 2 and returns Get(2), and L[2] := P runs TList_PutItems with 2 and P, which calls
    // Put(2, P). The lambdas do no range check of their own; an index reaches the list as the
    // script gave it.
    return {
        Class(&TList::StaticClass()),
        Method(DestroyHeading, Destructor<TList>()),
        Method("function Add(Item: Pointer): Integer;", MakeMethodAdaptor<[](TList* self, void* item) { return self->Add(item); }>()),
        Method("procedure Clear; virtual;", MakeMethodAdaptor<[](TList* self) { self->Clear(); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](TList* self, std::int32_t i) { self->Delete(i); }>()),
        Method("procedure Error(const Msg: string; Data: Integer); overload; virtual;",
               MakeMethodAdaptor<[](TList* self, const std::string& msg, std::int32_t data) { self->Error(msg, data); }>()),
        Method("procedure Error(Msg: PResStringRec; Data: Integer); overload;", MakeMethodAdaptor<&ResourceError>()),
        Method("procedure Exchange(Index1, Index2: Integer);",
               MakeMethodAdaptor<[](TList* self, std::int32_t a, std::int32_t b) { self->Exchange(a, b); }>()),
        Method("function Expand: TList;", MakeMethodAdaptor<[](TList* self) { return self->Expand(); }>()),
        Method("function Extract(Item: Pointer): Pointer;",
               MakeMethodAdaptor<[](TList* self, void* item) { return self->Extract(item); }>()),
        Method("function First: Pointer;", MakeMethodAdaptor<[](TList* self) { return self->First(); }>()),
        Method("function IndexOf(Item: Pointer): Integer;",
               MakeMethodAdaptor<[](TList* self, void* item) { return self->IndexOf(item); }>()),
        Method("procedure Insert(Index: Integer; Item: Pointer);",
               MakeMethodAdaptor<[](TList* self, std::int32_t i, void* item) { self->Insert(i, item); }>()),
        Method("function Last: Pointer;", MakeMethodAdaptor<[](TList* self) { return self->Last(); }>()),
        Method("procedure Move(CurIndex, NewIndex: Integer);",
               MakeMethodAdaptor<[](TList* self, std::int32_t from, std::int32_t to) { self->Move(from, to); }>()),
        Method("function Remove(Item: Pointer): Integer;",
               MakeMethodAdaptor<[](TList* self, void* item) { return self->Remove(item); }>()),
        Method("procedure Pack;", MakeMethodAdaptor<[](TList* self) { self->Pack(); }>()),
        // Scripts have no routine of the comparison's type: only nil passes, leaving nothing to sort by.
        Method("procedure Sort(Compare: TListSortCompare);",
               MakeMethodAdaptor<[](TList*, TVOVHandle compare) { NoAddress(compare); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
        Shim("function TList_GetCapacity:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TList>()->Capacity(); }>()),
        Shim("procedure TList_PutCapacity(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TList>()->SetCapacity(value); }>()),
        Property("property Capacity:Integer read TList_GetCapacity write TList_PutCapacity;"),
        Shim("function TList_GetCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TList>()->Count(); }>()),
        Shim("procedure TList_PutCount(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TList>()->SetCount(value); }>()),
        Property("property Count:Integer read TList_GetCount write TList_PutCount;"),
        Shim("function TList_GetItems(Index: Integer):Pointer;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<TList>()->Get(i); }>()),
        Shim("procedure TList_PutItems(Index: Integer;const Value: Pointer);",
             MakeRoutineAdaptor<[](std::int32_t i, void* value) { ShimSelf<TList>()->Put(i, value); }>()),
        Property("property Items[Index: Integer]:Pointer read TList_GetItems write TList_PutItems;default;"),
        // The items' own block, as a number scripts may keep and compare.
        Shim("function TList_GetList:PPointerList;",
             MakeRoutineAdaptor<[] { return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<TList>()->List())}; }>()),
        Property("property List:PPointerList read TList_GetList;"),
    };
}

// LockList hands the script the inner TList itself, so the methods and properties bound in
// TListRows work on the result. The rows do not pair the lock calls: a script that called LockList
// must call UnlockList when it is done, best in a finally block, or other threads keep waiting for
// the list. Add, Remove and Clear are bound straight on the thread list and need no LockList call
// from the script.
TBindingTable TThreadListRows() {
    // Duplicates crosses as the TDuplicates enumeration itself, in both directions, with no
    // conversion to a number in the lambdas. There is no Count or Items here; a script reaches
    // those through the list that LockList returns.
    return {
        Class(&TThreadList::StaticClass()),
        Method("constructor Create;", PlainConstructor()),
        Method(DestroyHeading, Destructor<TThreadList>()),
        Method("procedure Add(Item: Pointer);", MakeMethodAdaptor<[](TThreadList* self, void* item) { self->Add(item); }>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](TThreadList* self) { self->Clear(); }>()),
        Method("function LockList: TList;", MakeMethodAdaptor<[](TThreadList* self) { return self->LockList(); }>()),
        Method("procedure Remove(Item: Pointer);",
               MakeMethodAdaptor<[](TThreadList* self, void* item) { self->Remove(item); }>()),
        Method("procedure UnlockList;", MakeMethodAdaptor<[](TThreadList* self) { self->UnlockList(); }>()),
        Shim("function TThreadList_GetDuplicates:TDuplicates;",
             MakeRoutineAdaptor<[] { return ShimSelf<TThreadList>()->Duplicates(); }>()),
        Shim("procedure TThreadList_PutDuplicates(const Value: TDuplicates);",
             MakeRoutineAdaptor<[](TDuplicates value) { ShimSelf<TThreadList>()->SetDuplicates(value); }>()),
        Property("property Duplicates:TDuplicates read TThreadList_GetDuplicates write TThreadList_PutDuplicates;"),
    };
}

// Items travel as IInterface pointers, while the headings call the type IUnknown, the Pascal name
// for the same root interface. Locking differs from TThreadList: Lock returns nothing, and the
// script goes on using the same object until it calls Unlock. As there, nothing in the rows pairs
// the two calls, so the script has to do it.
TBindingTable TInterfaceListRows() {
    using L = TInterfaceList;
    // Expand is declared to return TInterfaceList, not TList, so a script can go on calling this
    // class's methods on the result. Items is the default property here too: for a list L, L[0] :=
    // Intf runs TInterfaceList_PutItems with 0 and Intf, which ends in SetItems(0, Intf). Capacity
    // and Count can both be written, and the value goes unchanged to the matching setter.
    return {
        Class(&TInterfaceList::StaticClass()),
        Method("constructor Create;", PlainConstructor()),
        Method(DestroyHeading, Destructor<L>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](L* self) { self->Clear(); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](L* self, std::int32_t i) { self->Delete(i); }>()),
        Method("procedure Exchange(Index1, Index2: Integer);",
               MakeMethodAdaptor<[](L* self, std::int32_t a, std::int32_t b) { self->Exchange(a, b); }>()),
        Method("function Expand: TInterfaceList;", MakeMethodAdaptor<[](L* self) { return self->Expand(); }>()),
        Method("function First: IUnknown;", MakeMethodAdaptor<[](L* self) { return self->First(); }>()),
        Method("function IndexOf(Item: IUnknown): Integer;",
               MakeMethodAdaptor<[](L* self, IInterface* item) { return self->IndexOf(item); }>()),
        Method("function Add(Item: IUnknown): Integer;", MakeMethodAdaptor<[](L* self, IInterface* item) { return self->Add(item); }>()),
        Method("procedure Insert(Index: Integer; Item: IUnknown);",
               MakeMethodAdaptor<[](L* self, std::int32_t i, IInterface* item) { self->Insert(i, item); }>()),
        Method("function Last: IUnknown;", MakeMethodAdaptor<[](L* self) { return self->Last(); }>()),
        Method("function Remove(Item: IUnknown): Integer;",
               MakeMethodAdaptor<[](L* self, IInterface* item) { return self->Remove(item); }>()),
        Method("procedure Lock;", MakeMethodAdaptor<[](L* self) { self->Lock(); }>()),
        Method("procedure Unlock;", MakeMethodAdaptor<[](L* self) { self->Unlock(); }>()),
        Shim("function TInterfaceList_GetCapacity:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Capacity(); }>()),
        Shim("procedure TInterfaceList_PutCapacity(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<L>()->SetCapacity(value); }>()),
        Property("property Capacity:Integer read TInterfaceList_GetCapacity write TInterfaceList_PutCapacity;"),
        Shim("function TInterfaceList_GetCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Count(); }>()),
        Shim("procedure TInterfaceList_PutCount(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<L>()->SetCount(value); }>()),
        Property("property Count:Integer read TInterfaceList_GetCount write TInterfaceList_PutCount;"),
        Shim("function TInterfaceList_GetItems(Index: Integer):IUnknown;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<L>()->Items(i); }>()),
        Shim("procedure TInterfaceList_PutItems(Index: Integer;const Value: IUnknown);",
             MakeRoutineAdaptor<[](std::int32_t i, IInterface* value) { ShimSelf<L>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:IUnknown read TInterfaceList_GetItems write TInterfaceList_PutItems;default;"),
    };
}

// Bits is an indexed default property over a pair of shims that take the position first. For a bit
// set B, the script line B[5] := True calls TBits_PutBits with 5 and true, which becomes
// SetBits(5, true), and reading B[5] returns Bits(5).
TBindingTable TBitsRows() {
    // Size has a write shim as well as a read one, so scripts can resize the set. OpenBit is a
    // method row rather than a property, so it gets its object as a parameter and does not go
    // through ShimSelf.
    return {
        Class(&TBits::StaticClass()),
        Method(DestroyHeading, Destructor<TBits>()),
        Method("function OpenBit: Integer;", MakeMethodAdaptor<[](TBits* self) { return self->OpenBit(); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
        Shim("function TBits_GetBits(Index: Integer):Boolean;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<TBits>()->Bits(i); }>()),
        Shim("procedure TBits_PutBits(Index: Integer;const Value: Boolean);",
             MakeRoutineAdaptor<[](std::int32_t i, bool value) { ShimSelf<TBits>()->SetBits(i, value); }>()),
        Property("property Bits[Index: Integer]:Boolean read TBits_GetBits write TBits_PutBits;default;"),
        Shim("function TBits_GetSize:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TBits>()->Size(); }>()),
        Shim("procedure TBits_PutSize(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TBits>()->SetSize(value); }>()),
        Property("property Size:Integer read TBits_GetSize write TBits_PutSize;"),
    };
}

}  // namespace

// Joins the class tables into one. The shims are plain routines and no longer sit in separate
// tables afterwards, so their class prefix is what tells them apart: TList_GetCount and
// TInterfaceList_GetCount would otherwise share one name. Keep the prefix on any shim added here.
TBindingTable ListRows() {
    // TList goes first, which puts its class row ahead of the LockList heading in the next table,
    // whose result type is TList.
    TBindingTable table = TListRows();
    Append(table, TThreadListRows());
    Append(table, TInterfaceListRows());
    Append(table, TBitsRows());
    return table;
}

}  // namespace classes_rows
