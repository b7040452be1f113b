/*
 * Gives scripts their built-in routines, from array creation and object lifetime to conversions
 * and type tests. Each routine takes a TVOVMethodBody, reads its arguments from it by position,
 * reaches engine state through its Scripter and puts any answer into Result. The BuiltIns table
 * ties script names to these functions, and RegisterBuiltInRoutines enters them into
 * DefinitionList, which must exist by then.
 */
#include "script/host/BuiltInRoutines.h"

#include <cstring>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/VariantArray.h"
#include "framework/platform/ProcessStatus.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/IOResult.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/PureTextRoutines.h"

namespace {

// Gives the parameter itself, which routines need when they write back to the script's variable;
// Value is for reading.
TVOVParameter& Arg(TVOVMethodBody& body, int i) { return body.GetParameter(i); }
Variant Value(TVOVMethodBody& body, int i) { return Arg(body, i).GetAsVariant(); }

void VovArray(TVOVMethodBody& body) {
    std::vector<std::int32_t> bounds;
    // Arguments are lengths while bounds hold the highest index, so VovArray(3, 4) passes {2, 3}.
    for (int i = 0; i < body.ParamCount; ++i) bounds.push_back(Arg(body, i).GetAsInteger() - 1);
    body.Result->SetAsVariant(NewScriptArray(*body.Scripter, bounds));
}

void Dump(TVOVMethodBody& body) { body.Scripter->WriteDumps(); }

void IOResult(TVOVMethodBody& body) { body.Result->SetAsInteger(TakeIOResult()); }

void ScriptObjectListCount(TVOVMethodBody& body) { body.Result->SetAsInteger(body.Scripter->ObjectList().Count()); }

void Destroy(TVOVMethodBody& body) {
    // Works on the parameter's own cell, because the variable must be empty afterwards. The object
    // leaves the list first, while the cell still refers to it; a value that is no listed object
    // is just cleared.
    Variant* cell = Arg(body, 0).Cell;
    TZOVOrovuzObjectList& objects = body.Scripter->ObjectList();
    if (IsObject(*cell) && objects.HasObject(*cell)) objects.RemoveObject(*cell);
    ClearVar(cell);
}

void GetTickCount(TVOVMethodBody& body) {
    // The script integer is signed and 32 bits wide, so a count of 2147483648 reads as
    // -2147483648.
    body.Result->SetAsInteger(static_cast<std::int32_t>(platform::TickCount()));
}

void GetTotalAllocated(TVOVMethodBody& body) { body.Result->SetAsDouble(platform::AllocatedBytes()); }

void Sleep(TVOVMethodBody& body) {
    const std::int32_t ms = Arg(body, 0).GetAsInteger();
    // A negative time becomes 0; cast directly, -1 would turn into 4294967295 milliseconds.
    platform::SleepMilliseconds(ms > 0 ? static_cast<std::uint32_t>(ms) : 0);
}

// Scripts reach this routine under two names, DoNotDestroy and Keep.
void DoNotDestroy(TVOVMethodBody& body) { VariantToScriptObject(Value(body, 0))->RunStage = 0; }

void Assigned(TVOVMethodBody& body) {
    const Variant v = Value(body, 0);
    // Asking the object list, and not just the value, makes a variable whose object has left the
    // list answer false. Numbers and texts answer false too.
    body.Result->SetAsBoolean(IsObject(v) && body.Scripter->ObjectList().HasObject(v));
}

void CreateArray(TVOVMethodBody& body) {
    // The argument is the highest index, not a length: CreateArray(3) has the four elements 0 to
    // 3, unlike VovArray(3).
    const std::int32_t bounds[] = {0, Arg(body, 0).GetAsInteger()};
    body.Result->SetAsVariant(VarArrayCreate(bounds));
}

// The script object of a host dynamic array, else Exception "Incompatible types".
TZOVOrovuzObject& DynamicArrayObject(const Variant& v, const TVOVClassDefinition*& def) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    def = object->GetClassDef();
    // An object without a class definition is refused as well, so callers can use def without a
    // null check.
    if (!def || def->ClassKind != TVOVClassKind::ckDynamicArray) throw Exception("Incompatible types");
    return *object;
}

void Length(TVOVMethodBody& body) {
    const Variant v = Value(body, 0);
    // Objects are settled first, so one that is no dynamic array raises the error instead of being
    // measured as text.
    if (IsObject(v)) {
        const TVOVClassDefinition* def = nullptr;
        body.Result->SetAsInteger(DynamicArrayLength(DynamicArrayObject(v, def).ExtraPtr));
    } else if (IsUndefined(v)) {
        // Without this case the answer would be the length of whatever text an undefined value
        // converts to.
        body.Result->SetAsInteger(0);
    } else {
        // Other values count as text: Length(12345) is 5.
        body.Result->SetAsInteger(static_cast<std::int32_t>(Arg(body, 0).GetAsString().size()));
    }
}

// New zero-filled storage of `length` elements in the host's dynamic-array layout (reference
// count 1). Storage the host owns (DontFree) is left alone and its leading elements are copied;
// the object's own reference to its storage is given up (with the last one, what the elements
// own is released).
void ResizeDynamicArray(TVOVMethodBody& body, TZOVOrovuzObject& array, const TVOVClassDefinition& def,
                        std::int32_t length) {
    const int size = def.ElemSize;
    // Allocated before the old storage is touched, so if this throws the array stays as it was.
    auto* fresh = static_cast<std::byte*>(AllocateDynamicArray(length, size));
    // The header lies directly before the first element, hence index -1.
    reinterpret_cast<TVOVDynamicArrayHeader*>(fresh)[-1].RefCount = 1;
    auto* old = static_cast<std::byte*>(array.ExtraPtr);
    if (array.DontFree) {
        // Growing from 3 to 5 copies 3 elements and leaves two zero-filled; shrinking from 5 to 3
        // copies 3.
        const std::int32_t kept = std::min(length, DynamicArrayLength(old));
        CopyDynamicArrayElements(body.Scripter, old, fresh, kept, def.ElemTypeId, size);
        // The new storage belongs to the object, so a later resize takes the other branch.
        array.DontFree = false;
    } else {
        // The object's reference goes: host code sharing the old array keeps it.
        array.FreeExtraPtr();
    }
    array.ExtraPtr = fresh;
    // The negative value is the distance from the first element back to its header, not a length.
    array.ExtraPtrSize = -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader));
}

void SetLength(TVOVMethodBody& body) {
    const Variant v = Value(body, 0);
    // A negative length counts as 0.
    const std::int32_t length = std::max(Arg(body, 1).GetAsInteger(), 0);
    if (!IsObject(v)) {
        std::string text = ToString(v);
        // Cuts the text or pads it with spaces: "abc" set to 5 becomes "abc" and two spaces. A
        // number is converted first, so the variable holds text afterwards.
        text.resize(static_cast<std::size_t>(length), ' ');
        Arg(body, 0).SetAsString(text);
        return;
    }
    const TVOVClassDefinition* def = nullptr;
    TZOVOrovuzObject& array = DynamicArrayObject(v, def);
    // The object is changed in place, so nothing is written back to the parameter and other
    // holders of it see the new length.
    ResizeDynamicArray(body, array, *def, length);
}

void HasProperty(TVOVMethodBody& body) {
    // Takes just a name and looks it up in the class object of record 0; while that object does
    // not exist the answer is false. PropExists is the form that names its object.
    TZOVOrovuzObject* root = body.Scripter->ClassList().GetRecord(0)->LiveClassObject();
    body.Result->SetAsBoolean(root && root->HasProperty(Arg(body, 0).GetAsString()));
}

void PropExists(TVOVMethodBody& body) {
    body.Result->SetAsBoolean(VariantToScriptObject(Value(body, 0))->HasProperty(Arg(body, 1).GetAsString()));
}

void ToIntegerRoutine(TVOVMethodBody& body) { body.Result->SetAsVariant(Variant(ToInteger(Value(body, 0)))); }
void ToStringRoutine(TVOVMethodBody& body) { body.Result->SetAsVariant(Variant(ToString(Value(body, 0)))); }

// toString's whole work on a script integer, which the wrapper reads from the cell as it is.
bool PureToString(const std::int32_t* arguments, std::string& result) {
    // Uses the same ToString as ToStringRoutine, so the two registered paths give the same text.
    result = ToString(Variant(arguments[0]));
    return true;
}

void ToNumberRoutine(TVOVMethodBody& body) {
    Variant result;
    ToNumber(Value(body, 0), result);
    body.Result->SetAsVariant(result);
}

void ToBooleanRoutine(TVOVMethodBody& body) {
    Variant result;
    ToBoolean(Value(body, 0), result);
    body.Result->SetAsVariant(result);
}

// The test is a template argument, so each instance is an ordinary function whose address fits the
// table.
template <bool (*Test)(const Variant&)>
void TypeTest(TVOVMethodBody& body) {
    body.Result->SetAsVariant(Variant(Test(Value(body, 0))));
}

// A primitive of the kind or an object boxing one.
template <bool (*Primitive)(const Variant&), bool (*Boxed)(const Variant&)>
bool IsOfKind(const Variant& v) {
    return Primitive(v) || Boxed(v);
}

// A table row. A ParamCount of -1 allows any number of arguments; VovArray then learns the actual
// number from the body.
struct TBuiltIn {
    const char* Name;
    TVOVMethodImpl Proc;
    std::int32_t ParamCount;
};

const TBuiltIn BuiltIns[] = {
    {"VovArray", &VovArray, -1},
    {"Dump", &Dump, 0},
    {"IOResult", &IOResult, 0},
    {"ScriptObjectListCount", &ScriptObjectListCount, 0},
    {"Destroy", &Destroy, 1},
    {"GetTickCount", &GetTickCount, 0},
    {"GetTotalAllocated", &GetTotalAllocated, 0},
    {"Sleep", &Sleep, 1},
    {"DoNotDestroy", &DoNotDestroy, 1},
    {"Assigned", &Assigned, 1},
    {"Keep", &DoNotDestroy, 1},
    {"CreateArray", &CreateArray, 1},
    {"Length", &Length, 1},
    {"SetLength", &SetLength, 2},
    {"HasProperty", &HasProperty, 1},
    {"PropExists", &PropExists, 2},
    {"toInteger", &ToIntegerRoutine, 1},
    {"toString", &ToStringRoutine, 1},
    {"toNumber", &ToNumberRoutine, 1},
    {"toBoolean", &ToBooleanRoutine, 1},
    {"isUndefined", &TypeTest<&IsUndefined>, 1},
    {"isString", &TypeTest<&IsOfKind<&IsString, &IsStringObject>>, 1},
    {"isNumber", &TypeTest<&IsOfKind<&IsNumber, &IsNumberObject>>, 1},
    {"isBoolean", &TypeTest<&IsOfKind<&IsBoolean, &IsBooleanObject>>, 1},
    {"isObject", &TypeTest<&IsObject>, 1},
    {"isVovArray", &TypeTest<&IsVovArray>, 1},
    {"isVBArray", &TypeTest<&IsVBArray>, 1},
};

}  // namespace

void RegisterBuiltInRoutines() {
    for (const TBuiltIn& b : BuiltIns) DefinitionList->AddMethod3(b.Name, b.Proc, b.ParamCount, nullptr, true);
    // The pure form is tied to the routine by its function address, so this must be the same
    // function the "toString" row names.
    RegisterPureTextRoutine(&ToStringRoutine, &PureToString);
}
