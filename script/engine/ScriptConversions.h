#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

class TVOVValueEngine;

// The conversions with script rules. Values are never aliases (callers resolve them first);
// `result` is overwritten, or left as it was where a rule says so.

// An object's DefaultValue; any other value copied.
void ToPrimitive(const Variant& v, Variant& result);
// The text of a value, numbers always with "." ("NaN", "infinity", "-infinity" for the sentinels);
// Booleans "true" and "false"; undefined and null the empty text.
std::string ToString(const Variant& v);
// The same as a text value: a byte text is shared, not copied (members of a long text are read
// in loops); any other value is converted by ToString.
inline Variant AsTextVariant(const Variant& v) { return v.VType == varString ? v : Variant(ToString(v)); }
// Undefined gives NaN, null 0, Booleans 1 or 0, numeric texts a double (a text that looks numeric
// but is no number, such as "1-2", raises EConvertError), other texts NaN.
void ToNumber(const Variant& v, Variant& result);
// Rounded to nearest (halves to even) as a 32-bit integer; the sentinels give 0.
void ToInt32(const Variant& v, Variant& result);
std::int32_t ToInteger(const Variant& v);
// As ToInt32 (also a 32-bit result), except that a byte leaves `result` as it was.
void ToInt64(const Variant& v, Variant& result);
void ToBoolean(const Variant& v, Variant& result);
// Milliseconds since 1970-01-01 of local time, as a double; values that hold no time give now.
void ToDate(const Variant& v, Variant& result);
// Boxes a primitive into an object of the engine; undefined, null and interfaces leave `result`.
void ToObject(const Variant& v, TVOVValueEngine& engine, Variant& result);
// NaN and the infinities.
bool IsNaN(const Variant& v);
// A structure copied deep; any other value copied (objects shared).
void DuplicateObject(const Variant& v, Variant& result);
