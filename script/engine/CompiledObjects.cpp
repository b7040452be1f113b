#include "script/engine/CompiledObjects.h"

#include "script/engine/ObjectAssignment.h"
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
