#pragma once
#include "framework/core/Variant.h"

// The engine's numeric sentinels: ordinary finite doubles, recognised only by exact equality.
constexpr double NaN = 1.71E308;
constexpr double INFINITY_VALUE = 1.7E308;  // the engine's INFINITY (the name is a C macro)
constexpr double POSITIVE_INFINITY = 1.7E308;
constexpr double NEGATIVE_INFINITY = -1.7E308;

// Codes whose payload owns nothing: a cell holding one is emptied or overwritten in place, with no
// release. Always inline, for the reason TVOVArray::PlainElement is.
[[gnu::always_inline]] inline bool OwnsNothing(TVarType code) {
    return code <= varDate || code == varError || code == varBoolean || (code >= varShortInt && code <= varInt64);
}

// Variant::Clear without its call for the values that own nothing, which most cells hold.
inline void EmptyCell(Variant& cell) {
    if (!OwnsNothing(cell.VType)) return cell.Clear();
    cell.VType = varEmpty;
    cell.Reserved1 = cell.Reserved2 = cell.Reserved3 = 0;
    cell.VBits = 0;
}

// The cell as an assignment of the integer leaves it, without the temporary and its release.
inline void PutIntegerCell(Variant& cell, std::int32_t n) {
    EmptyCell(cell);
    cell.VType = varInteger;
    cell.VBits = static_cast<std::uint32_t>(n);
}

// Variant assignment without its copy-and-release round when neither side owns anything.
inline void CopyCell(Variant& cell, const Variant& v) {
    if (&cell == &v) return;
    if (OwnsNothing(cell.VType) && OwnsNothing(v.VType))
        Variant::RawCopy(cell, v);
    else
        cell = v;
}

// The shared empty value: cells without a value of their own point at it.
extern const Variant Undefined;

// The type tests are inline: the rows ask them of every operand they read.
inline bool IsUndefined(const Variant& v) { return v.VType == varEmpty || v.VType == varNull; }
inline bool IsString(const Variant& v) { return v.VType == varString; }
inline bool IsNumber(const Variant& v) { return v.VType == varInteger || v.VType == varDouble; }  // codes 3 and 5 only
inline bool IsBoolean(const Variant& v) { return v.VType == varBoolean; }
inline bool IsObject(const Variant& v) { return v.VType == varScriptObject; }
// A variant array of any element type.
inline bool IsVBArray(const Variant& v) { return v.VType > varArray && !(v.VType & varByRef); }
inline bool IsAlias(const Variant& v) { return v.VType == varAlias; }

// Makes `v` an alias of the cell (code 21, the cell's address as its payload); `v` is cleared
// first. An alias never owns its cell.
void CreateAlias(Variant* cell, Variant& v);
// The first cell along the aliases from `cell` that is no alias (inline: every operand read and
// write goes through it).
inline Variant* GetTerminal(Variant* cell) {
    while (cell && cell->VType == varAlias) cell = static_cast<Variant*>(cell->VPointer);
    return cell;
}
// Empties the value at `cell`: a string or an array is released, anything else (an object, an
// alias, an interface) has its bytes zeroed without release.
void ClearVar(Variant* cell);
// The reference count of a string value's text (0 for any other value and for the empty text).
int GetRefCount(const Variant& v);
// The cell as a one-byte text: a text the cell alone holds takes the byte in place, where a new
// text would be made and the old one freed at every read of a loop over a text's bytes.
void PutCharacterCell(Variant& cell, char c);
// The same for any bytes.
void PutTextCell(Variant& cell, std::string_view bytes);
