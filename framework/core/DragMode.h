#pragma once
#include <cstdint>

#include "framework/core/TypeInfo.h"

// Whether a press of the left button starts a drag by itself. Controls and the editor's
// selection drag share it, so the portable side declares it.
enum TDragMode : std::uint8_t { dmManual, dmAutomatic };

namespace TypeInfos {
inline constexpr const char* DragModeNames[] = {"dmManual", "dmAutomatic"};
inline constexpr TTypeInfo DragMode = EnumTypeInfo("TDragMode", DragModeNames);
}  // namespace TypeInfos
