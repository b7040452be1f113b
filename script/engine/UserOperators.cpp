// The run-time search for user operator routines ("op_Addition", ...) of a script object.
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"

// The left object's own property of that name wins: a function object held there stands for
// its routine; otherwise a member of the object's class. R is not looked at, so an overload of
// the right operand alone is never called. A search that finds nothing leaves AltID as it was.
void TVOVCode::FindBinaryOperator(const std::string& name, const Variant& left, const Variant&) {
    FindUnaryOperator(name, left);
}

void TVOVCode::FindUnaryOperator(const std::string& name, const Variant& value) {
    TZOVOrovuzObject* object = VariantToScriptObject(value);
    TVOVClassEngine* engine = object->Scripter();
    if (!engine) return;  // an object without a class record has neither properties nor members
    const std::int32_t nameIndex = CreateNameIndex(name, *engine);
    TVOVProperty* property = object->PropertyList.FindProperty(nameIndex, engine->NameList());
    if (!property) return;
    Variant held;
    property->GetValue(0, held);
    if (IsObject(held)) {
        const TZOVOrovuzObject* function = VariantToScriptObject(held);
        if (function->ClassRec) Row(N).AltID = function->ClassRec->ClassID;
        RowsRewritten();
        return;
    }
    if (const TVOVMemberRec* member = object->ClassRec->FindMember(nameIndex, maAny, Upcase)) Row(N).AltID = member->ID;
    RowsRewritten();
}
