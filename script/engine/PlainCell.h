// The cell a symbol's value is read from and written to directly.
#pragma once

#include <cstdint>

#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

inline bool IsBoundToHost(std::int32_t kind) {
    static_assert(KindHCONST == KindHVAR + 1 && KindHOBJECT == KindHVAR + 2 && KindHINTF == KindHVAR + 3);
    return static_cast<std::uint32_t>(kind) - static_cast<std::uint32_t>(KindHVAR) <= static_cast<std::uint32_t>(KindHINTF - KindHVAR);
}

// None for a member reference or a host-bound symbol (their values pass through a property or the
// host), nor for a symbol that still reads the shared empty value.
[[gnu::always_inline]] inline Variant* PlainCellOf(const TVOVSymbolRec& rec) {
    if (rec.Kind == KindREF || IsBoundToHost(rec.Kind) || rec.Addr == &Undefined) return nullptr;
    // Most cells are no alias: they are their own terminal without the call.
    return rec.Addr && rec.Addr->VType == varAlias ? GetTerminal(rec.Addr) : rec.Addr;
}
