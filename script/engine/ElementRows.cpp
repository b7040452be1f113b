// Arrays and elements: CREATE ARRAY, the element reads and writes of script arrays and variant
// arrays, and single characters of texts. Index values lie on the argument stack, the last index
// on top; every index is checked before anything is read or written.

#include "framework/core/VariantArray.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/PlainArrays.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsText(const Variant& v) { return v.VType == varString; }

// A cell of the value memory, not an element's (which an element read borrows) nor the shared
// empty value.
bool HoldsOwnCell(const TVOVSymbolTable& table, const TVOVSymbolRec& entry) {
    return entry.Addr && entry.Addr != &Undefined && !BorrowsACell(table, entry);
}

// The script array of a value: "Incompatible types" (or the conversion's own failure) for any
// other value. The row remembers the last instance of an array object it met and the array that
// instance is (Arg1Cache, Arg2Cache), so a loop over one array pays for the type check once; with
// the fast forms off every row checks.
TVOVArray& ScriptArrayOf(const Variant& v, TVOVCodeRec& row, bool remember, TVOVCode& code) {
    const TZOVOrovuzObject& object = ScriptObjectOf(v);
    TObject* instance = object.ExtraInstance();
    remember = remember && instance && IsArrayClassObject(object) && instance == object.Instance();
    if (remember && row.Arg1Cache == reinterpret_cast<std::intptr_t>(instance))
        return *reinterpret_cast<TVOVArray*>(row.Arg2Cache);
    auto* array = AsVovArray(instance);
    if (!array) throw TZOVOrovuzFailure("Incompatible types");
    if (remember) {
        row.Arg1Cache = reinterpret_cast<std::intptr_t>(instance);
        row.Arg2Cache = reinterpret_cast<std::intptr_t>(array);
        if (!RemembersArrayMet(row)) code.RowsRewritten();
    }
    return *array;
}

// Whether `v` holds the array object the row met last, which makes it an element container
// without the type check.
bool HoldsRememberedArray(const Variant& v, const TVOVCodeRec& row) {
    if (row.Arg1Cache == 0 || v.VType != varScriptObject) return false;
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    return object && IsArrayClassObject(*object) && reinterpret_cast<std::intptr_t>(object->Instance()) == row.Arg1Cache;
}

}  // namespace

bool IsArrayClassObject(const TZOVOrovuzObject& object) { return object.ClassRec && object.ClassRec->ClassKind == ckArray; }

TVOVArray* PlainArrayHeld(const Variant& held) {
    const TZOVOrovuzObject* object = LiveScriptObject(held);
    if (!object || !IsArrayClassObject(*object) || !object->Instance() || object->ExtraInstance() != object->Instance()) return nullptr;
    auto* array = AsVovArray(object->Instance());
    return array && !array->Typed() && array->DimCount == 1 ? array : nullptr;
}

// The array the row met last when the row's operand still holds it and it is one-dimensional, of
// script values, and the operand a plain variable: then an element named by one integer index is
// a cell of that array, reached without the general index list and type checks.
TVOVArray* TVOVCode::RememberedPlainArray(const TVOVCodeRec& row) {
    if (!Optimization || row.Arg1Cache == 0 || row.Arg1 <= 0) return nullptr;
    const TVOVSymbolRec& entry = FSymbolTable.Rec(row.Arg1);
    if (entry.Kind != KindVAR) return nullptr;
    const Variant* held = GetTerminal(entry.Addr);
    const TZOVOrovuzObject* object = held ? LiveScriptObject(*held) : nullptr;
    if (!object || !IsArrayClassObject(*object) || reinterpret_cast<std::intptr_t>(object->Instance()) != row.Arg1Cache ||
        reinterpret_cast<std::intptr_t>(object->ExtraInstance()) != row.Arg1Cache)
        return nullptr;
    auto* array = reinterpret_cast<TVOVArray*>(row.Arg2Cache);
    return array->Typed() || array->DimCount != 1 ? nullptr : array;
}

// Another such array than the one a row that met an array before (its decision on its result
// taken) remembers: each call of a routine makes or is given its own. The row remembers it in
// its place, as the general way would. Out of line: a loop's rows meet the array they remember.
TVOVArray* TVOVCode::RememberPlainArray(TVOVCodeRec& row) {
    if (!Optimization || row.Arg1Cache == 0 || row.Arg1 <= 0) return nullptr;
    const TVOVSymbolRec& entry = FSymbolTable.Rec(row.Arg1);
    const Variant* held = entry.Kind == KindVAR ? GetTerminal(entry.Addr) : nullptr;
    TVOVArray* array = held ? PlainArrayHeld(*held) : nullptr;
    if (!array) return nullptr;
    row.Arg1Cache = reinterpret_cast<std::intptr_t>(LiveScriptObject(*held)->Instance());
    row.Arg2Cache = reinterpret_cast<std::intptr_t>(array);
    if (!RemembersArrayMet(row)) RowsRewritten();
    return array;
}

// The cell of the element an integer index names, null when the index is no integer or lies
// outside the array (the general way raises the error then). The array's index list is set as
// the general way leaves it, since host routines on the array read it.
Variant* TVOVCode::PlainElement(TVOVArray& array, const Variant& index) {
    if (index.VType != varInteger || index.VInteger < 0 || index.VInteger >= array.Dims[0]) return nullptr;
    return &array.PlainElement(index.VInteger);
}

void TVOVCode::DecideElementLending(TVOVCodeRec& row) {
    if (row.ResCache == kLendsCell || row.ResCache == kCopiesElement || row.ResCache == kPassesElement) return;
    row.ResCache = ElementUsedAtOnce(N) ? kLendsCell : ElementPassedToCall(N) ? kPassesElement : kCopiesElement;
    RowsRewritten();
}

// The per-row event may run anything between two rows, so with it on nothing is lent.
[[gnu::always_inline]] inline bool TVOVCode::LendsElementCell(const TVOVCodeRec& row) const {
    return row.ResCache == kLendsCell && !RunningUpdateActive;
}

[[gnu::always_inline]] inline void TVOVCode::PutElementResult(const TVOVCodeRec& row, Variant& element) {
    if (LendsElementCell(row)) {
        Borrow(row.Res, &element);
        return;
    }
    StoreCopy(row.Res, element);
    if (row.ResCache == kPassesElement) PassElement(row.Res, element);
}

bool TVOVCode::GetItemInPlace(TVOVCodeRec& row) {
    if (row.Arg2 != 1 || row.Res <= 0 || Stack.Count() < 1) return false;
    TVOVArray* array = RememberedPlainArray(row);
    if (!array && !(array = RememberPlainArray(row))) return false;
    Variant* element = PlainElement(*array, *GetTerminal(static_cast<Variant*>(reinterpret_cast<void*>(Stack.Top()))));
    if (!element) return false;
    Stack.Pop();
    PutElementResult(row, *element);
    ++N;
    return true;
}

// A value that is a structure is stored as a copy of its own, which the general way makes.
bool TVOVCode::PutItemInPlace(TVOVCodeRec& row) {
    if (row.Arg2 != 2 || Stack.Count() < 2) return false;
    TVOVArray* array = RememberedPlainArray(row);
    if (!array && !(array = RememberPlainArray(row))) return false;
    Variant* value = GetTerminal(static_cast<Variant*>(Stack.PopPointer()));
    Variant* element = value->VType == varScriptObject ? nullptr : PlainElement(*array, *GetTerminal(static_cast<Variant*>(reinterpret_cast<void*>(Stack.Top()))));
    if (!element) {
        Stack.Push(value);
        return false;
    }
    Stack.Pop();
    CopyCell(*element, *value);
    ++N;
    return true;
}

TVOVClassEngine& TVOVCode::ClassEngine() const {
    if (FClassEngine) return *FClassEngine;
    auto* engine = dynamic_cast<TVOVClassEngine*>(&FValues);
    if (!engine) throw TZOVOrovuzFailure("Operation \"" + GetOperName(Row(N).Op) + "\" cannot run here");
    FClassEngine = engine;
    return *engine;
}

Variant TVOVCode::PopValue() { return *GetTerminal(static_cast<Variant*>(Stack.PopPointer())); }

// Pops `count` index values into FIndexes, in source order.
const std::vector<std::int32_t>& TVOVCode::PopIndexes(int count) {
    FIndexes.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    for (int i = count - 1; i >= 0; --i)
        FIndexes[static_cast<std::size_t>(i)] = ToInteger(*GetTerminal(static_cast<Variant*>(Stack.PopPointer())));
    return FIndexes;
}

// Stores a copy into the symbol: one that borrowed an element's cell gets a cell of its own
// first, so the element is not overwritten.
void TVOVCode::StoreCopy(std::int32_t id, const Variant& v) {
    if (id <= 0) return;
    TVOVSymbolRec& entry = FSymbolTable.Rec(id);
    // Most entries hold a cell of their own (one that borrowed an element may have taken one
    // already): the copy goes there.
    if (HoldsOwnCell(FSymbolTable, entry)) {
        entry.Kind = KindVAR;
        CopyCell(*GetTerminal(entry.Addr), v);
        return;
    }
    // A borrowed element cell is the array's, so the copy needs a cell of its own; a cell taken by
    // an earlier copy is reused, else every pass of a loop would take one more.
    if (FSymbolTable.GetLevel(id) == kBorrowedLevel && !FSymbolTable.IsInternalAddress(FSymbolTable.GetAddr(id)))
        FSymbolTable.AllocateVar(id);
    FSymbolTable.SetKind(id, KindVAR);
    FSymbolTable.PutVariant(id, v);
}

// A typed or variant array's element is always a copy. A row that could have lent the cell marks
// its result as lent results are marked; any other keeps its result where its level puts it, in
// the routine's frame, where a recursive call between the read and the use cannot overwrite it.
void TVOVCode::StoreElementCopy(const TVOVCodeRec& row, const Variant& element) {
    StoreCopy(row.Res, element);
    if (LendsElementCell(row)) FSymbolTable.SetLevel(row.Res, kBorrowedLevel);
}

// A symbol that held a cell of its own until now may have rows rewritten to that cell's address:
// they are turned back, and meet the symbol anew when they next run. Later reads only move it
// from element to element, which rows that read it through the symbol follow.
void TVOVCode::Borrow(std::int32_t id, Variant* cell) {
    TVOVSymbolRec& entry = FSymbolTable.Rec(id);
    const bool hadOwnCell = HoldsOwnCell(FSymbolTable, entry);
    entry.Kind = KindVAR;
    entry.Addr = cell;
    if (entry.Level != kBorrowedLevel) FSymbolTable.SetLevel(id, kBorrowedLevel);
    if (hadOwnCell) DropRowCaches();
}

bool TVOVCode::IsElementContainer(const Variant& v) { return IsVBArray(v) || VovArrayOf(v) != nullptr; }

void TVOVCode::OperCreateArray() {
    const TVOVCodeRec row = CurrentRow();
    const std::vector<std::int32_t>& bounds = PopIndexes(row.Arg2);
    Variant array;
    if (VBArrays)
        ArrayCreate(bounds, array);
    else
        array = NewScriptArray(ClassEngine(), bounds, row.Res);
    FSymbolTable.PutValue(row.Arg1, array);
    ++N;
}

void TVOVCode::GetItem(bool scriptRule) {
    if (GetItemInPlace(CurrentRow())) return;
    // An element this row passed on an earlier pass is not the one its call means now: this pass
    // may read a typed element, run the row as a call, or fail.
    FPassedElement = {};
    const TVOVCodeRec row = CurrentRow();
    Variant v;
    FSymbolTable.GetValue(row.Arg1, v);
    // A row rewritten from a call runs as that call again when its operand is no array now.
    if (row.SavedOp != row.Op && !(Optimization && HoldsRememberedArray(v, row)) && !IsElementContainer(v))
        return RunSavedOperation();
    DecideElementLending(CurrentRow());
    if (IsVBArray(v)) {
        const std::vector<std::int32_t>& indexes = PopIndexes(row.Arg2);
        if (row.Res <= 0) return void(++N);
        Variant element;
        if (indexes.size() == 1)
            element = VarArrayGet(v, indexes);
        else
            element = ArrayGet(scriptRule ? v : *GetTerminal(FSymbolTable.GetAddr(row.Arg1)), indexes);
        StoreElementCopy(CurrentRow(), element);
        ++N;
        return;
    }
    TVOVArray& array = ScriptArrayOf(v, CurrentRow(), Optimization, *this);
    const std::vector<std::int32_t>& indexes = PopIndexes(row.Arg2);
    array.ClearIndexes();
    for (const std::int32_t i : indexes) array.AddIndex(i);
    if (row.Res > 0) {
        if (array.Typed())
            StoreElementCopy(CurrentRow(), scriptRule ? array._GetEx() : array._Get());
        else
            PutElementResult(CurrentRow(), *static_cast<Variant*>(scriptRule ? array._GetPtrEx() : array._GetPtr()));
    }
    ++N;
}

void TVOVCode::OperGetItem() { GetItem(false); }
void TVOVCode::OperGetItemEx() { GetItem(true); }

void TVOVCode::PutItem(bool scriptRule) {
    if (PutItemInPlace(CurrentRow())) return;
    const TVOVCodeRec row = CurrentRow();
    Variant v;
    if (scriptRule)
        FSymbolTable.GetVariant(row.Arg1, v);
    else
        FSymbolTable.GetValue(row.Arg1, v);
    if (row.SavedOp != row.Op && !(Optimization && HoldsRememberedArray(v, row)) && !IsElementContainer(v))
        return RunSavedOperation();
    Variant value;
    DuplicateObject(PopValue(), value);
    const std::vector<std::int32_t>& indexes = PopIndexes(row.Arg2 - 1);
    if (IsVBArray(v)) {
        Variant& own = *GetTerminal(FSymbolTable.GetAddr(row.Arg1));
        if (indexes.size() == 1)
            VarArrayPut(own, indexes, value);
        else
            ArrayPut(own, indexes, value);
        ++N;
        return;
    }
    TVOVArray& array = ScriptArrayOf(v, CurrentRow(), Optimization, *this);
    array.ClearIndexes();
    for (const std::int32_t i : indexes) array.AddIndex(i);
    if (scriptRule)
        array._PutEx(value);
    else
        array._Put(value);
    ++N;
}

void TVOVCode::OperPutItem() { PutItem(false); }
void TVOVCode::OperPutItemEx() { PutItem(true); }

// The 0-based byte of a 1-based position: "Index out of range" outside the text.
std::size_t TVOVCode::TextPosition(const std::string& text) {
    const std::int32_t position = ToInteger(PopValue());
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) throw TZOVOrovuzFailure("Index out of range");
    return static_cast<std::size_t>(position - 1);
}

void TVOVCode::OperGetStringElement() {
    const TVOVCodeRec row = CurrentRow();
    const Variant* text = GetTerminal(FSymbolTable.GetAddr(row.Arg1));
    if (!IsText(*text)) {
        if (row.SavedOp != row.Op) return RunSavedOperation();
        throw TZOVOrovuzFailure("Incompatible types");
    }
    const std::size_t at = TextPosition(text->Text());
    if (!PutCharacterInPlace(row.Res, text->Text()[at])) StoreCopy(row.Res, Variant(std::string_view(&text->Text()[at], 1)));
    ++N;
}

// A result cell that holds a text of its own alone takes the character into that text, where a
// new text would be made and the old one freed at every read of a loop over a text's characters.
bool TVOVCode::PutCharacterInPlace(std::int32_t id, char c) {
    if (id <= 0) return false;
    TVOVSymbolRec& entry = FSymbolTable.Rec(id);
    if (!HoldsOwnCell(FSymbolTable, entry)) return false;
    Variant& cell = *GetTerminal(entry.Addr);
    if (cell.VType != varString || GetRefCount(cell) != 1) return false;
    entry.Kind = KindVAR;
    PutCharacterCell(cell, c);
    return true;
}

void TVOVCode::OperPutStringElement() {
    const TVOVCodeRec row = CurrentRow();
    Variant* text = GetTerminal(FSymbolTable.GetAddr(row.Arg1));
    if (!IsText(*text)) {
        if (row.SavedOp != row.Op) return RunSavedOperation();
        throw TZOVOrovuzFailure("Incompatible types");
    }
    const std::string character = ToString(PopValue());
    if (character.empty()) throw TZOVOrovuzFailure("Index out of range");
    const std::size_t at = TextPosition(text->Text());
    PutCharacter(*text, at, character[0]);
    ++N;
}

// Writes one byte of a text cell; a text other values share is copied first, so they keep it.
void TVOVCode::PutCharacter(Variant& text, std::size_t at, char c) {
    if (GetRefCount(text) > 1) text = Variant(std::string_view(text.Text()));
    text.VString->Value[at] = c;
}
