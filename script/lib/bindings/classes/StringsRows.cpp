// String lists.
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Stream.h"
#include "framework/core/StringList.h"
#include "framework/core/Strings.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;
using S = TStrings;

// The adapter travels as a number scripts may keep and compare; a script can give back only nil
// or the adapter the list holds, so no number becomes an interface.
TVOVHandle AdapterOf() { return {reinterpret_cast<std::intptr_t>(ShimSelf<S>()->StringsAdapter())}; }
// Writing StringsAdapter can end in three ways. Zero clears the adapter, the number of the adapter
// now held changes nothing, and any other number goes to AdaptorIncompatibleTypes. With an adapter
// at address 0x5000, a script may write 0 or 0x5000, while 0x5008 is refused. No path turns the
// number back into a pointer, so a new adapter cannot be installed from a script.
void PutAdapter(TVOVHandle value) {
    S* self = ShimSelf<S>();
    // Nil has to be handled before the comparison below: while the list holds an adapter, 0
    // differs from its address and would be refused there, leaving scripts no way to clear it.
    if (value.Value == 0) return self->SetStringsAdapter(nullptr);
    // The held adapter is cast the same way as in AdapterOf, so a number read from this property
    // compares equal as long as the list keeps that adapter. A number kept from before the adapter
    // was cleared or replaced no longer matches and is refused.
    if (value.Value != reinterpret_cast<std::intptr_t>(self->StringsAdapter())) AdaptorIncompatibleTypes();
}

// Scripts have no routine of the comparison's type: only nil passes, leaving nothing to sort by.
void CustomSort(TStringList*, TVOVHandle compare) { NoAddress(compare); }

// Each row pairs a Pascal heading, which is what scripts see, with a lambda that makes the
// framework call. The two must agree by hand: after self, the lambda takes the heading's
// parameters in the same order and with matching types, so a change to one side needs the same
// change to the other. Object arguments go two ways. AddStrings, Equals and the stream calls pass
// theirs through Required first, while Assign, AddObject, InsertObject and IndexOfObject hand the
// pointer on as it came, nil included.
TBindingTable TStringsMethodRows() {
    // The Class row leads because the Method rows carry no class name of their own: they belong to
    // the class named last before them.
    return {
        Class(&TStrings::StaticClass()),
        Method(DestroyHeading, Destructor<S>()),
        Method("function Add(const S: string): Integer; virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& s) { return self->Add(s); }>()),
        Method("function AddObject(const S: string; AObject: TObject): Integer; virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& s, TObject* o) { return self->AddObject(s, o); }>()),
        Method("procedure Append(const S: string);", MakeMethodAdaptor<[](S* self, const std::string& s) { self->Append(s); }>()),
        Method("procedure AddStrings(Strings: TStrings); virtual;",
               MakeMethodAdaptor<[](S* self, S* strings) { self->AddStrings(&Required(strings)); }>()),
        Method("procedure Assign(Source: TPersistent); override;",
               MakeMethodAdaptor<[](S* self, TPersistent* source) { self->Assign(source); }>()),
        Method("procedure BeginUpdate;", MakeMethodAdaptor<[](S* self) { self->BeginUpdate(); }>()),
        Method("procedure EndUpdate;", MakeMethodAdaptor<[](S* self) { self->EndUpdate(); }>()),
        Method("function Equals(Strings: TStrings): Boolean;",
               MakeMethodAdaptor<[](S* self, S* strings) { return self->Equals(&Required(strings)); }>()),
        Method("procedure Exchange(Index1, Index2: Integer); virtual;",
               MakeMethodAdaptor<[](S* self, std::int32_t a, std::int32_t b) { self->Exchange(a, b); }>()),
        Method("function GetText: PChar; virtual;", MakeMethodAdaptor<[](S* self) { return self->GetText(); }>()),
        Method("function IndexOf(const S: string): Integer; virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& s) { return self->IndexOf(s); }>()),
        Method("function IndexOfName(const Name: string): Integer;",
               MakeMethodAdaptor<[](S* self, const std::string& name) { return self->IndexOfName(name); }>()),
        Method("function IndexOfObject(AObject: TObject): Integer;",
               MakeMethodAdaptor<[](S* self, TObject* o) { return self->IndexOfObject(o); }>()),
        Method("procedure InsertObject(Index: Integer; const S: string;  AObject: TObject);",
               MakeMethodAdaptor<[](S* self, std::int32_t i, const std::string& s, TObject* o) { self->InsertObject(i, s, o); }>()),
        Method("procedure LoadFromFile(const FileName: string); virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& name) { self->LoadFromFile(name); }>()),
        Method("procedure LoadFromStream(Stream: TStream); virtual;",
               MakeMethodAdaptor<[](S* self, TStream* stream) { self->LoadFromStream(Required(stream)); }>()),
        Method("procedure Move(CurIndex, NewIndex: Integer); virtual;",
               MakeMethodAdaptor<[](S* self, std::int32_t from, std::int32_t to) { self->Move(from, to); }>()),
        Method("procedure SaveToFile(const FileName: string); virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& name) { self->SaveToFile(name); }>()),
        Method("procedure SaveToStream(Stream: TStream); virtual;",
               MakeMethodAdaptor<[](S* self, TStream* stream) { self->SaveToStream(Required(stream)); }>()),
        Method("procedure SetText(Text: PChar); virtual;",
               MakeMethodAdaptor<[](S* self, const std::string& text) { self->SetText(text); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
    };
}

// A property takes up to three rows: a getter shim, a setter shim if it can be written, and a
// Property row whose read and write clauses name those shims. The names are matched as text, so
// renaming a shim means editing its Property row too. Count and Names have no write clause and are
// read-only to scripts. These shims declare no Self parameter and fetch the list through ShimSelf,
// unlike the method rows, which receive it as their first argument.
TBindingTable TStringsPropertyRows() {
    // No Class row opens this table, so it makes sense only when appended straight after the
    // TStrings methods. For an indexed property the index comes before the value: Values['a'] :=
    // 'b' calls TStrings_PutValues('a', 'b'), which ends in SetValues("a", "b"). Strings is marked
    // default, so a script's List[2] reads through TStrings_GetStrings(2).
    return {
        Shim("function TStrings_GetCapacity:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<S>()->Capacity(); }>()),
        Shim("procedure TStrings_PutCapacity(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<S>()->SetCapacity(value); }>()),
        Property("property Capacity:Integer read TStrings_GetCapacity write TStrings_PutCapacity;"),
        Shim("function TStrings_GetCommaText:String;", MakeRoutineAdaptor<[] { return ShimSelf<S>()->CommaText(); }>()),
        Shim("procedure TStrings_PutCommaText(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<S>()->SetCommaText(value); }>()),
        Property("property CommaText:String read TStrings_GetCommaText write TStrings_PutCommaText;"),
        Shim("function TStrings_GetCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<S>()->Count(); }>()),
        Property("property Count:Integer read TStrings_GetCount;"),
        Shim("function TStrings_GetNames(Index: Integer):String;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Names(i); }>()),
        Property("property Names[Index: Integer]:String read TStrings_GetNames;"),
        Shim("function TStrings_GetObjects(Index: Integer):TObject;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Objects(i); }>()),
        Shim("procedure TStrings_PutObjects(Index: Integer;const Value: TObject);",
             MakeRoutineAdaptor<[](std::int32_t i, TObject* value) { ShimSelf<S>()->SetObjects(i, value); }>()),
        Property("property Objects[Index: Integer]:TObject read TStrings_GetObjects write TStrings_PutObjects;"),
        Shim("function TStrings_GetValues(const Name: string):String;",
             MakeRoutineAdaptor<[](const std::string& name) { return ShimSelf<S>()->Values(name); }>()),
        Shim("procedure TStrings_PutValues(const Name: string;const Value: String);",
             MakeRoutineAdaptor<[](const std::string& name, const std::string& value) { ShimSelf<S>()->SetValues(name, value); }>()),
        Property("property Values[const Name: string]:String read TStrings_GetValues write TStrings_PutValues;"),
        Shim("function TStrings_GetStrings(Index: Integer):String;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Strings(i); }>()),
        Shim("procedure TStrings_PutStrings(Index: Integer;const Value: String);",
             MakeRoutineAdaptor<[](std::int32_t i, const std::string& value) { ShimSelf<S>()->SetStrings(i, value); }>()),
        Property("property Strings[Index: Integer]:String read TStrings_GetStrings write TStrings_PutStrings;default;"),
        Shim("function TStrings_GetText:String;", MakeRoutineAdaptor<[] { return ShimSelf<S>()->Text(); }>()),
        Shim("procedure TStrings_PutText(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<S>()->SetText(value); }>()),
        Property("property Text:String read TStrings_GetText write TStrings_PutText;"),
        Shim("function TStrings_GetStringsAdapter:IStringsAdapter;", MakeRoutineAdaptor<&AdapterOf>()),
        Shim("procedure TStrings_PutStringsAdapter(const Value: IStringsAdapter);", MakeRoutineAdaptor<&PutAdapter>()),
        Property("property StringsAdapter:IStringsAdapter read TStrings_GetStringsAdapter write TStrings_PutStringsAdapter;"),
    };
}

// The adaptors here take a TStringList as self, so Add, Exchange and IndexOf are bound a second
// time against the derived type, while Clear, Delete and Insert have rows here and none among the
// TStrings rows. Find returns its Boolean and also writes to the script's variable: the heading's
// var Index is the lambda's std::int32_t reference, and taking it by value would lose the
// position. CustomSort is bound to the free function above, not to a method of the list.
TBindingTable TStringListRows() {
    using L = TStringList;
    // This table names its own class, and its methods and properties share one block. The shims
    // bear the TStringList_ prefix, which keeps their names apart from the TStrings_ ones in the
    // joined table.
    return {
        Class(&TStringList::StaticClass()),
        Method(DestroyHeading, Destructor<L>()),
        Method("function Add(const S: string): Integer; override;",
               MakeMethodAdaptor<[](L* self, const std::string& s) { return self->Add(s); }>()),
        Method("procedure Clear; override;", MakeMethodAdaptor<[](L* self) { self->Clear(); }>()),
        Method("procedure Delete(Index: Integer); override;", MakeMethodAdaptor<[](L* self, std::int32_t i) { self->Delete(i); }>()),
        Method("procedure Exchange(Index1, Index2: Integer); override;",
               MakeMethodAdaptor<[](L* self, std::int32_t a, std::int32_t b) { self->Exchange(a, b); }>()),
        Method("function Find(const S: string; var Index: Integer): Boolean; virtual;",
               MakeMethodAdaptor<[](L* self, const std::string& s, std::int32_t& index) { return self->Find(s, index); }>()),
        Method("function IndexOf(const S: string): Integer; override;",
               MakeMethodAdaptor<[](L* self, const std::string& s) { return self->IndexOf(s); }>()),
        Method("procedure Insert(Index: Integer; const S: string); override;",
               MakeMethodAdaptor<[](L* self, std::int32_t i, const std::string& s) { self->Insert(i, s); }>()),
        Method("procedure Sort; virtual;", MakeMethodAdaptor<[](L* self) { self->Sort(); }>()),
        Method("procedure CustomSort(Compare: TStringListSortCompare); virtual;", MakeMethodAdaptor<&CustomSort>()),
        Method(PlainCreateHeading, PlainConstructor()),
        Shim("function TStringList_GetDuplicates:TDuplicates;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Duplicates(); }>()),
        Shim("procedure TStringList_PutDuplicates(const Value: TDuplicates);",
             MakeRoutineAdaptor<[](TDuplicates value) { ShimSelf<L>()->SetDuplicates(value); }>()),
        Property("property Duplicates:TDuplicates read TStringList_GetDuplicates write TStringList_PutDuplicates;"),
        Shim("function TStringList_GetSorted:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Sorted(); }>()),
        Shim("procedure TStringList_PutSorted(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<L>()->SetSorted(value); }>()),
        Property("property Sorted:Boolean read TStringList_GetSorted write TStringList_PutSorted;"),
    };
}

}  // namespace

// The three tables are joined into one list whose order carries meaning, since a row depends on
// the Class row before it. Nothing here checks that order.
TBindingTable StringsRows() {
    // The method rows start the table because they bring the TStrings Class row that the property
    // rows also rely on.
    TBindingTable table = TStringsMethodRows();
    // Nothing with a Class row of its own may come between these two tables, or the TStrings
    // properties would fall to that other class.
    Append(table, TStringsPropertyRows());
    // The descendant comes last: its Class row ends the TStrings block, and its override headings
    // refer back to a base that is already in the table.
    Append(table, TStringListRows());
    return table;
}

}  // namespace classes_rows
