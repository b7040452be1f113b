#pragma once
#include <cstdint>

#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SlotPlace.h"
#include "script/engine/SymbolTable.h"

// A field read a member reference row remembers (FieldReadRows.cpp): the class of the object,
// the member, and the slot's place in the object's property list.
struct TRememberedField {
    std::intptr_t Class = 0;
    std::intptr_t Member = 0;
    std::intptr_t Place = 0;
};

// The remembered field's slot in the object the variable `holder` holds, for the reference
// symbol's name: null unless the variable holds a live object of the remembered class with
// that field at its place (inline: the rows ask it at every such read).
inline const TVOVProperty* RememberedFieldSlot(TVOVSymbolTable& table, std::int32_t holder, const TRememberedField& field,
                                               std::int32_t nameIndex) {
    const TVOVSymbolRec& entry = table.Entry(holder);
    if (entry.Kind != KindVAR) return nullptr;
    const Variant* held = GetTerminal(entry.Addr);
    const TZOVOrovuzObject* object = held ? LiveScriptObject(*held) : nullptr;
    if (!object || reinterpret_cast<std::intptr_t>(object->ClassRec) != field.Class) return nullptr;
    return SlotAtPlace(object->PropertyList, field.Place, nameIndex, reinterpret_cast<const TVOVMemberRec*>(field.Member));
}

// Whether a field's value is an object a one-step read copies as the call row would: a live
// object of a script class with no host instance behind it (an array, a function value or a host
// object is indexed, called or read by the call row in its own way).
bool IsPlainLiveObject(const Variant& value);

struct TVOVCodeRec;

// The slot a PUT PROPERTY row that remembers a field write stores into on `object` (null for
// none), the reference symbol named `nameIndex`: null when the row would write the named way.
TVOVProperty* RememberedWriteSlot(const TVOVCodeRec& row, TZOVOrovuzObject* object, std::int32_t nameIndex);
