#pragma once
#include <cstdint>

#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

// The kinds that stand for a host's variable, constant, object or interface: their values are the
// host's, read and written through its definitions.
inline bool IsHostBound(std::int32_t kind) {
    return kind == KindHVAR || kind == KindHCONST || kind == KindHOBJECT || kind == KindHINTF;
}

// A symbol of this level may hold a cell of an array or object, such as the one an element read
// pointed it at, and the next read points it at another: a row must find that cell through the
// symbol every time, never keep it from one pass to the next, and never store into it, which would
// write the element.
inline constexpr std::int32_t kBorrowedLevel = -1;

inline bool BorrowsACell(const TVOVSymbolTable& table, const TVOVSymbolRec& entry) {
    return entry.Level == kBorrowedLevel && entry.Addr && !table.IsInternalAddress(entry.Addr);
}
inline bool BorrowsACell(const TVOVSymbolTable& table, std::int32_t id) {
    return id > 0 && BorrowsACell(table, table.Rec(id));
}

// The cell a symbol's value is read from and written to directly: none for a member reference or
// a host-bound symbol (their values pass through a property or the host), nor for a symbol that
// still reads the shared empty value.
[[gnu::always_inline]] inline Variant* PlainCell(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0) return nullptr;
    const TVOVSymbolRec& rec = table.Rec(id);
    if (rec.Kind == KindREF || IsHostBound(rec.Kind) || rec.Addr == &Undefined) return nullptr;
    return GetTerminal(rec.Addr);
}

// The first cache word of a rewritten assignment when its other two hold cell addresses rather
// than symbol ids: the row's own first operand is its target again, so the word is free.
inline constexpr std::intptr_t kCellAddresses = 1;

// Whether a binary operator row whose operands' own cells hold these values is one no fast form
// takes (objects, texts compared, values of one kind that has no form): such a row need not ask.
bool NoFormForValues(const Variant& left, const Variant& right, std::int32_t op);
