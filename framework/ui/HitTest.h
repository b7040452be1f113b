#pragma once
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

// The parts of a tree or list view a point can be on.
enum class THitTest {
    htAbove, htBelow, htNowhere, htOnItem, htOnButton, htOnIcon, htOnIndent, htOnLabel, htOnRight, htOnStateIcon,
    htToLeft, htToRight
};
using THitTests = TSet<THitTest>;
namespace TypeInfos {
extern const TTypeInfo HitTest, HitTests;
}
