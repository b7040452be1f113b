#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "framework/core/TypeInfo.h"

// Names for integer values (colour names, cursor names), looked up both ways. Names compare
// without regard to letter case.
bool IdentToInt(const std::string& ident, std::int32_t& value, std::span<const TIdentMapEntry> map);
bool IntToIdent(std::int32_t value, std::string& ident, std::span<const TIdentMapEntry> map);

using TIdentToInt = std::function<bool(const std::string& ident, std::int32_t& value)>;
using TIntToIdent = std::function<bool(std::int32_t value, std::string& ident)>;

// Registers the look-ups of an integer type's names; a later registration for the type wins.
void RegisterIntegerConsts(const TTypeInfo* integerType, TIdentToInt identToInt, TIntToIdent intToIdent);
// The registered look-up for the type; for a type that registered none but names its values
// itself, one over those names; otherwise empty.
TIntToIdent FindIntToIdent(const TTypeInfo* integerType);
TIdentToInt FindIdentToInt(const TTypeInfo* integerType);
