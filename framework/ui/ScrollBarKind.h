#pragma once
#include "framework/core/TypeInfo.h"

// Which way a scroll bar lies: the scroll-bar control and the bar objects of scrolling controls
// share it.
enum class TScrollBarKind { sbHorizontal, sbVertical };

namespace TypeInfos {
extern const TTypeInfo ScrollBarKind;
}
