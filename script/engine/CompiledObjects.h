#pragma once
// Objects inside compiled stretches: a variable moved along a link (`p = p.next`), its fields
// read at each turn, and its test against null. An Object register holds the address of a cell
// holding null or a live object: its value is checked live at entry and at each field read that
// gives it, and no object goes while a stretch with such registers runs (it makes no call and
// runs no row). Every access checks what the rows would check and leaves for them on anything
// else (another class, a destroyed object, a value the call row would call).
#include "script/engine/CompiledRoutine.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SlotPlace.h"

// The values an Object register holds: an object, or null (the empty value the null constant
// holds, or a null from the host).
inline bool HoldsObjectOrNull(const Variant& v) { return v.VType == varScriptObject || IsUndefined(v); }

// The object an Object register's value holds, which is live; null for null.
inline TZOVOrovuzObject* RegisterObject(const Variant& v) {
    return v.VType == varScriptObject ? static_cast<TZOVOrovuzObject*>(v.VPointer) : nullptr;
}

// Whether a value may enter an Object register at a stretch's entry: null or a live object.
bool MayEnterObjectRegister(const Variant& v);

// Whether a field's value is one the field read copies as it is into an Object register: null,
// or an object the one-step read copies.
bool IsCopiedObjectValue(const Variant& v);

// Whether two values Object registers hold are equal as the comparison finds them: 1 when both
// are the same null or the same live object, 0 when not, -1 for two arrays (compared by content).
int SameObjects(const Variant& a, const Variant& b);

// The value cell of the remembered field of a live object (null for none), as the field read
// finds it: null unless the object is of the remembered class with the field at its place.
// Inline: element field reads ask it at every turn.
inline const Variant* FieldCellOf(const TZOVOrovuzObject* object, const TStretchElementField& read) {
    if (!object || reinterpret_cast<std::intptr_t>(object->ClassRec) != read.Read.Field.Class) return nullptr;
    const TVOVProperty* slot = SlotAtPlace(object->PropertyList, read.Read.Field.Place, read.NameIndex,
                                           reinterpret_cast<const TVOVMemberRec*>(read.Read.Field.Member));
    // The slot holds the remembered member, which the translation found no static one.
    return slot ? slot->PTerminalValue() : nullptr;
}

// Whether putting `source` (an Object register's value) over `target` (another's) is the plain
// copy the assignment makes, the objects counted as it counts them; false (nothing counted) when
// the rows must assign.
bool MoveObjectCounted(const Variant& source, const Variant& target);

// Whether a value may go into a writing routine's Object register: null, or an object the rows'
// plain assignment copies as it is and counts (one the run made, no structure or interface).
bool IsCountedObjectOrNull(const Variant& v);

// The count the rows' assignment makes of the object `source` holds (a writing routine's
// register: null or a live object that may go there) put over what `target` holds.
void CountObjectOverObject(const Variant& source, const Variant& target);

// The slot a bind's PUT PROPERTY row will write into on the object `held` holds, as the row's
// remembered write finds it; null when the row would not write it in one step.
TVOVProperty* BoundWriteSlot(const TCompiledRoutine::TBind& bind, const Variant& held, const TVOVCodeRec* rows);
