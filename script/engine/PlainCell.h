// The cell a symbol's value is read from and written to directly.
#pragma once

#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

inline bool IsBoundToHost(std::int32_t kind) { return kind == KindHVAR || kind == KindHCONST || kind == KindHOBJECT || kind == KindHINTF; }

// None for a member reference or a host-bound symbol (their values pass through a property or the
// host), nor for a symbol that still reads the shared empty value.
[[gnu::always_inline]] inline Variant* PlainCellOf(const TVOVSymbolRec& rec) {
    if (rec.Kind == KindREF || IsBoundToHost(rec.Kind) || rec.Addr == &Undefined) return nullptr;
    return GetTerminal(rec.Addr);
}
