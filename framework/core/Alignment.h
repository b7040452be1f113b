#pragma once
#include "framework/core/TypeInfo.h"

// How a text sits across the width it is given.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

namespace TypeInfos {
inline constexpr const char* AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr TTypeInfo Alignment = EnumTypeInfo("TAlignment", AlignmentNames);
}  // namespace TypeInfos
