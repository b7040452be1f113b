// The rows that answer `in`, `instanceof` and `typeof`, step a for-in loop over an object's
// properties, keep an evaluated result and name a class's ancestor.
#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

const char* ScriptTypeName(const Variant& v) {
    if (IsString(v) || IsStringObject(v)) return "string";
    if (IsBoolean(v) || IsBooleanObject(v)) return "boolean";
    if (IsNumber(v) || IsNumberObject(v)) return "number";
    if (const TZOVOrovuzObject* object = IsObject(v) ? LiveScriptObject(v) : nullptr) {
        const TVOVClassRec* record = object->ClassRec;
        if (record && (record->AncestorName == "Function" || record->Name == "TVOVDelegate")) return "function";
        if (IsVovArray(v)) return "array";
        return "object";
    }
    return "undefined";
}

}  // namespace

void TVOVCode::FillTypeTestHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_IN, &TVOVCode::OperIn},
        {&OP_IN_SET, &TVOVCode::OperInSet},
        {&OP_INSTANCEOF, &TVOVCode::OperInstanceOf},
        {&OP_TYPEOF, &TVOVCode::OperTypeOf},
        {&OP_GET_NEXT_PROP, &TVOVCode::OperGetNextProp},
        {&OP_SAVE_RESULT, &TVOVCode::OperSaveResult},
        {&OP_GET_ANCESTOR_NAME, &TVOVCode::OperGetAncestorName},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}

// The object a value stands for: itself, or a primitive boxed; null for undefined and null.
TZOVOrovuzObject* TVOVCode::BoxedObject(const Variant& v) {
    if (IsObject(v)) return VariantToScriptObject(v);
    Variant boxed;
    ToObject(v, FValues, boxed);
    return IsObject(boxed) ? VariantToScriptObject(boxed) : nullptr;
}

// The frame of the rows that answer from their operands: the values of Arg1 and Arg2 (a row
// without Arg2 gets an empty second value) in, the answer into Res.
template <class Answer>
void TVOVCode::AnswerRow(const Answer& answer) {
    const TVOVCodeRec row = CurrentRow();
    Variant first;
    Variant second;
    FSymbolTable.GetValue(row.Arg1, first);
    if (row.Arg2 != 0) FSymbolTable.GetValue(row.Arg2, second);
    StoreCopy(row.Res, answer(first, second));
    ++N;
}

// A script array on the right is a set.
void TVOVCode::OperIn() {
    AnswerRow([this](const Variant& key, const Variant& holder) {
        if (IsVovArray(holder)) return Variant(InSet(key, holder));
        TZOVOrovuzObject* object = BoxedObject(holder);
        if (!object) throw TZOVOrovuzFailure("Incompatible types");
        return Variant(object->HasProperty(ToStr(FValues, key)));
    });
}

void TVOVCode::OperInSet() {
    AnswerRow([](const Variant& element, const Variant& set) { return Variant(InSet(element, set)); });
}

// Same class record only: an instance of a derived class is not an instance of its ancestor.
void TVOVCode::OperInstanceOf() {
    AnswerRow([this](const Variant& value, const Variant& type) {
        const TZOVOrovuzObject* object = BoxedObject(value);
        const TZOVOrovuzObject* klass = BoxedObject(type);
        return Variant(object && klass && object->ClassRec == klass->ClassRec);
    });
}

void TVOVCode::OperTypeOf() {
    AnswerRow([](const Variant& value, const Variant&) { return Variant(std::string(ScriptTypeName(value))); });
}

// One step of a for-in loop: the counter in Res names the next property, 0 ends the loop.
void TVOVCode::OperGetNextProp() {
    const TVOVCodeRec row = CurrentRow();
    Variant holder;
    Variant counter;
    FSymbolTable.GetValue(row.Arg2, holder);
    FSymbolTable.GetValue(row.Res, counter);
    TZOVOrovuzObject* object = BoxedObject(holder);
    if (!object) throw TZOVOrovuzFailure("Incompatible types");
    const std::int32_t i = ToInteger(counter);
    const std::string name = object->GetPropertyName(i);
    if (name.empty()) {
        FSymbolTable.PutValue(row.Res, Variant(0));
    } else {
        FSymbolTable.PutValue(row.Arg1, Variant(name));
        FSymbolTable.PutValue(row.Res, Variant(i + 1));
    }
    ++N;
}

void TVOVCode::OperSaveResult() {
    if (RunDepth > 1) {
        Variant value;
        FSymbolTable.GetValue(CurrentRow().Arg1, value);
        LastResult = *GetTerminal(&value);
    }
    ++N;
}

void TVOVCode::OperGetAncestorName() {
    const TVOVCodeRec row = CurrentRow();
    const TVOVClassRec* record = ClassEngine().ClassList().FindClass(row.Arg1);
    if (!record) throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {FSymbolTable.GetName(row.Arg1)}));
    FSymbolTable.SetName(row.Res, record->AncestorName);
    ++N;
}
