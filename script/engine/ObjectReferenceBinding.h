#pragma once
#include <cstdint>

#include "framework/core/Variant.h"
#include "script/engine/SymbolTable.h"

// Binds member reference `id` to `object`, a value of a live script object whose class is no
// enumeration, with `access`, leaving the entry as TVOVSymbolTable::SetReference leaves it, when
// the reference has a cell of its own (not `object`'s) holding nothing to let go of: the cell is
// written in place, without the general binding's checks of the value, as a binding happens on
// every member call made on an object in a variable. False, nothing done, leaves it to the
// general binding.
inline bool BindObjectInPlace(TVOVSymbolTable& table, std::int32_t id, const Variant& object, std::int32_t access) {
    if (id <= 0) return false;
    TVOVSymbolRec& rec = table.Entry(id);
    Variant* cell = rec.Addr;
    if (!cell || cell == &Undefined || cell == &object || !Variant::OwnsNothing(cell->VType)) return false;
    // A live object's value is its address and handle: the copy is what SetReference would put.
    Variant::RawCopy(*cell, object);
    rec.Kind = KindREF;
    rec.ByRef = access & 0x7F;
    return true;
}
