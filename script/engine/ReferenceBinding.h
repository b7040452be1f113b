#pragma once
#include <cstdint>

#include "framework/core/Variant.h"
#include "script/engine/SymbolTable.h"

// Whether binding reference `id` to the object `v` holds with `access` would leave the entry as it
// is: already a reference holding that object (the same bits SetReference puts in its cell).
inline bool RefersTo(TVOVSymbolTable& table, std::int32_t id, const Variant& v, std::int32_t access) {
    if (id <= 0 || v.VType != varScriptObject) return false;
    const TVOVSymbolRec& rec = table.Rec(id);
    if (rec.Kind != KindREF || rec.ByRef != (access & 0x7F) || !rec.Addr) return false;
    const Variant& cell = *rec.Addr;
    return cell.VType == varScriptObject && cell.VPointer == v.VPointer && cell.Reserved1 == v.Reserved1 &&
           cell.Reserved2 == v.Reserved2 && cell.Reserved3 == v.Reserved3;
}
