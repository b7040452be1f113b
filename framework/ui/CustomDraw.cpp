/*
 * Gives the custom-draw target and stage enumerations type information that pairs their
 * enumerators with names, listed in the order the enumerations declare them.
 */
#include "framework/ui/CustomDraw.h"

namespace {
constexpr const char* CustomDrawTargetNames[] = {"dtControl", "dtItem", "dtSubItem"};
constexpr const char* CustomDrawStageNames[] = {"cdPrePaint", "cdPostPaint", "cdPreErase", "cdPostErase"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo CustomDrawTarget = EnumTypeInfo("TCustomDrawTarget", CustomDrawTargetNames);
constexpr TTypeInfo CustomDrawStage = EnumTypeInfo("TCustomDrawStage", CustomDrawStageNames);
}  // namespace TypeInfos
