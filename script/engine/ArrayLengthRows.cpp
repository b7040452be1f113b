#include "script/engine/Code.h"
#include "script/engine/PlainArrays.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"

// Arrays are most often made empty and then sized, and loops read their length: these rows reach
// the array's own length directly. Anything else the published rows meet (another class, a name
// other than `length`, a value that needs converting) goes through the property table as before,
// which gives the same result and the same errors.

// The plain array the reference symbol of a published row holds, when the row found the array's
// `Length` under this name before (its memo, which the general way fills).
TVOVArray* TVOVCode::LengthRowArray(const TVOVCodeRec& row) {
    const TPropInfo* length = &TVOVArray::LengthProperty();
    if (!Optimization || row.Arg1 <= 0 || !FPublishedRows.Holds(N, length)) return nullptr;
    const TVOVSymbolRec& entry = FSymbolTable.Rec(row.Arg1);
    const Variant* held = GetTerminal(entry.Addr);
    TVOVArray* array = held ? PlainArrayHeld(*held) : nullptr;
    // A class derived from the array may publish a length of its own.
    if (!array || !HasArrayClass(*array)) return nullptr;
    if (FPublishedRows.Find(N, row.Arg1, entry.NameIndex, &TVOVArray::StaticClass()) != length) return nullptr;
    // The object is the array's own wrapper, found alive by PlainArrayHeld.
    const TZOVOrovuzObject& object = *static_cast<const TZOVOrovuzObject*>(held->VPointer);
    return object.IsImported() && !(object.CheckForbidden && object.IsForbiddenInstance(*array)) ? array : nullptr;
}

bool TVOVCode::ReadArrayLength(const TVOVCodeRec& row) {
    if (row.Arg2 != 0) return false;
    TVOVArray* array = LengthRowArray(row);
    if (!array) return false;
    if (row.Res > 0) StoreCopy(row.Res, Variant(array->GetLength()));
    ++N;
    return true;
}

// An integer is written as it is; any other value is converted by the property's write.
bool TVOVCode::WriteArrayLength(const TVOVCodeRec& row) {
    if (row.Arg2 != 1) return false;
    const Variant& value = *GetTerminal(static_cast<Variant*>(reinterpret_cast<void*>(Stack.Top())));
    if (value.VType != varInteger) return false;
    TVOVArray* array = LengthRowArray(row);
    if (!array) return false;
    const std::int32_t n = value.VInteger;
    Stack.Pop();
    array->PutLength(n);
    ++N;
    return true;
}
