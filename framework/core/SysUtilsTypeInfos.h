#pragma once
// The type information of the system utilities' enumerations, each with its value names in
// ordinal order, for whatever looks types up by their information (scripts).
#include "framework/core/TypeInfo.h"

// How FloatToText and FloatToDecimal take their value: an Extended or a Currency.
enum class TFloatValue { fvExtended, fvCurrency };
// What a package's unit information names: a unit it contains, or a package it requires.
enum class TNameType { ntContainsUnit, ntRequiresPackage };

namespace TypeInfos {
inline constexpr const char* FloatValueNames[] = {"fvExtended", "fvCurrency"};
inline constexpr TTypeInfo FloatValue = EnumTypeInfo("TFloatValue", FloatValueNames);
// The order of FloatFormat (FloatText.h).
inline constexpr const char* FloatFormatNames[] = {"ffGeneral", "ffExponent", "ffFixed", "ffNumber", "ffCurrency"};
inline constexpr TTypeInfo FloatFormat = EnumTypeInfo("TFloatFormat", FloatFormatNames);
// The order of TMbcsByteType (MultiByte.h).
inline constexpr const char* MbcsByteTypeNames[] = {"mbSingleByte", "mbLeadByte", "mbTrailByte"};
inline constexpr TTypeInfo MbcsByteType = EnumTypeInfo("TMbcsByteType", MbcsByteTypeNames);
inline constexpr const char* NameTypeNames[] = {"ntContainsUnit", "ntRequiresPackage"};
inline constexpr TTypeInfo NameType = EnumTypeInfo("TNameType", NameTypeNames);
}  // namespace TypeInfos
