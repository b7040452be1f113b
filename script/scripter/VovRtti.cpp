/*
 * Gives host code a way into script values held in variants. Each object call first turns the
 * variant into its script object, then works on that object's property list, its class record or
 * its live array instance. Array calls split two ways: a variant array goes to the variant array
 * routines, and anything else must be a script array object. New instances come from the class
 * list of the given scripter's engine.
 */
#include "script/scripter/VovRtti.h"

#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/VariantArray.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/SymbolTable.h"
#include "script/scripter/ScriptComponent.h"

namespace Vov_rtti {

namespace {

TVOVClassEngine& EngineOf(const TZOVOrovuzObject& object) {
    TVOVClassEngine* engine = object.Scripter();
    if (!engine) throw TZOVOrovuzFailure("Object has no engine");
    return *engine;
}

// Both ends are checked before the list is touched: with three properties, 0 to 2 pass and -1 or 3
// throws. The reference points into the object's own list, so it must not outlive the object.
TVOVProperty& PropertyAt(const Variant& v, int i) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    if (i < 0 || i >= object->PropertyList.Count()) throw TZOVOrovuzFailure("Index out of range");
    return *object->PropertyList.GetProperty(i);
}

TVOVArray& ScriptArrayOf(const Variant& v) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    auto* array = dynamic_cast<TVOVArray*>(object->LiveInstance());
    if (!array) throw TZOVOrovuzFailure("Incompatible types");
    return *array;
}

}  // namespace

bool IsVovObject(const Variant& v) { return v.Type() == varScriptObject; }

// Properties are found by name index, not by text, and the index is made in the object's own
// engine. An object without an engine therefore throws before any lookup.
Variant GetVovObjectProperty(const Variant& v, const std::string& name) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    Variant result;
    object->GetProperty(CreateNameIndex(name, EngineOf(*object)), 0, result);
    return result;
}

void PutVovObjectProperty(const Variant& v, const std::string& name, const Variant& value) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    object->PutProperty(CreateNameIndex(name, EngineOf(*object)), value, 0);
}

Variant GetVovObjectPropertyByIndex(const Variant& v, int i) {
    Variant result;
    PropertyAt(v, i).GetValue(0, result);
    return result;
}

void PutVovObjectPropertyByIndex(const Variant& v, int i, const Variant& value) { PropertyAt(v, i).PutValue(0, value); }

int GetVovObjectPropertyCount(const Variant& v) { return VariantToScriptObject(v)->PropertyList.Count(); }

std::string GetVovObjectClassName(const Variant& v) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    return object->ClassRec ? object->ClassRec->Name : "";
}

std::string GetVovObjectPropertyAsString(const Variant& v, const std::string& name) {
    return ToStr(EngineOf(*VariantToScriptObject(v)), GetVovObjectProperty(v, name));
}

// Each of the four flags must equal the member's trait, so a set names one exact combination. With
// pkPublished and pkStatic, for example, only published, static, unindexed script members are
// listed, and an empty set lists unpublished, non-static, unindexed script members.
void GetVovPropNames(const Variant& v, TStrings& list, TVovPropKinds kinds) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    for (int i = 0; i < object->PropertyList.Count(); ++i) {
        const TVOVProperty* slot = object->PropertyList.GetProperty(i);
        const TVOVMemberRec* member = slot->Member;
        if (!member || member->Kind != KindPROP) continue;
        const std::string name = object->GetPropertyName(i);
        // The test ignores case and looks at two letters only, so "onClick" is left out, and so is
        // "Online".
        if (UpperCase(name).rfind("ON", 0) == 0) continue;
        if ((member->IndexCount > 0) != kinds.Contains(TVovPropKind::pkIndexed)) continue;
        if (!member->IsScriptMember != kinds.Contains(TVovPropKind::pkImported)) continue;
        if (member->IsPublished != kinds.Contains(TVovPropKind::pkPublished)) continue;
        if (member->IsStatic() != kinds.Contains(TVovPropKind::pkStatic)) continue;
        list.Add(name);
    }
}

Variant GetArrayValue(const Variant& v, std::span<const std::int32_t> indexes) {
    // ArrayGet takes a reference that is not const, hence the cast.
    if (v.IsArray()) return ArrayGet(const_cast<Variant&>(v), indexes);
    return ScriptArrayOf(v).Get(indexes);
}

void PutArrayValue(Variant& v, std::span<const std::int32_t> indexes, const Variant& value) {
    if (v.IsArray()) ArrayPut(v, indexes, value);
    else ScriptArrayOf(v).Put(indexes, value);
}

std::int32_t GetArrayHighBound(const Variant& v, int dim) {
    if (v.IsArray()) return VarArrayHighBound(v, dim);
    return ScriptArrayOf(v).HighBound(dim);
}

std::int32_t GetArrayLowBound(const Variant& v, int dim) {
    if (v.IsArray()) return VarArrayLowBound(v, dim);
    // Called for its check alone: a value that is no script array throws here instead of answering
    // 0. Script arrays start at 0 in every dimension.
    ScriptArrayOf(v);
    return 0;
}

void CreateScriptObject(ROvaVuzozude& scripter, const std::string& className, Variant& result) {
    if (TVOVClassRec* record = scripter.Scripter().Classes.FindClassByName(className))
        result = ScriptObjectToVariant(record->CreateScriptObject(""));
}

void CreateScriptObjectEx(ROvaVuzozude& scripter, const std::string& className, std::span<const TVOVVarRec> params,
                          Variant& result) {
    TVOVClassRec* record = scripter.Scripter().Classes.FindClassByName(className);
    if (!record) return;
    result = ScriptObjectToVariant(record->CreateScriptObject(""));
    // An ID of 0 means the class has no constructor, and the bare object stands. The result is
    // filled before the call because the constructor runs on that very object.
    if (const std::int32_t constructor = record->GetConstructorID(); constructor != 0)
        scripter.Scripter().CallMethod(constructor, result, params, false);
}

}  // namespace Vov_rtti
