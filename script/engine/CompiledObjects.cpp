#include "script/engine/CompiledObjects.h"

#include "script/engine/ClassRecords.h"
#include "script/engine/CodeRows.h"
#include "script/engine/ObjectAssignment.h"
#include "script/engine/Operations.h"
#include "script/engine/RememberedField.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SlotPlace.h"

bool IsCopiedObjectValue(const Variant& v) { return IsUndefined(v) || (v.VType == varScriptObject && IsPlainLiveObject(v)); }

int SameObjects(const Variant& a, const Variant& b) {
    if (a.VType != b.VType) return 0;
    if (IsUndefined(a)) return 1;
    if (VovArrayOf(a) && VovArrayOf(b)) return -1;
    const TZOVOrovuzObject* object = LiveScriptObject(a);
    return object && object == LiveScriptObject(b) ? 1 : 0;
}

bool MayEnterObjectRegister(const Variant& v) { return IsUndefined(v) || (v.VType == varScriptObject && LiveScriptObject(v)); }

// Null goes into a plain variable as a copy, with nothing counted, as the assignment's general
// way puts a value that is no object.
bool MoveObjectCounted(const Variant& source, const Variant& target) {
    return IsUndefined(source) || CountPlainObjectAssignment(*RegisterObject(source), RegisterObject(target));
}

bool IsCountedObjectOrNull(const Variant& v) {
    if (IsUndefined(v)) return true;
    const TZOVOrovuzObject* object = v.VType == varScriptObject ? LiveScriptObject(v) : nullptr;
    if (!object || object->Instance() || !object->Engine() || object->RunStage <= 0) return false;
    return !object->ClassRec || (object->ClassRec->ClassKind != ckStructure && object->ClassRec->ClassKind != ckInterface);
}

void CountObjectOverObject(const Variant& source, const Variant& target) {
    TZOVOrovuzObject* object = RegisterObject(source);
    if (!object) return;
    TZOVOrovuzObject* replaced = LiveScriptObject(target);
    // Over an object the run did not make, the assignment's general way counts the one put only.
    if (!CountPlainObjectAssignment(*object, replaced) && replaced && object->RunStage > 0) ++object->RunStage;
}

TVOVProperty* BoundWriteSlot(const TCompiledRoutine::TBind& bind, const Variant& held, const TVOVCodeRec* rows) {
    const TVOVCodeRec& put = rows[bind.PutRow];
    // The reference row must bind, not read: it remembers no field read.
    if (put.Op != OP_PUT_PROPERTY || put.Arg1 != bind.Reference || rows[bind.Row].Arg1Cache != 0) return nullptr;
    return RememberedWriteSlot(put, RegisterObject(held), bind.NameIndex);
}
