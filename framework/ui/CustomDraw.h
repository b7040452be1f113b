#pragma once
#include "framework/core/TypeInfo.h"

// What a custom-drawn view is drawing (the control, an item, a sub-item) and when.
enum class TCustomDrawTarget { dtControl, dtItem, dtSubItem };
enum class TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
namespace TypeInfos {
extern const TTypeInfo CustomDrawTarget, CustomDrawStage;
}
