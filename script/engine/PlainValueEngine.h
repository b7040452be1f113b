#pragma once
#include "script/engine/ScriptObject.h"

// The value services of an engine that has no script classes yet: every object is plain, and
// boxing or wrapping fails as it does while the class slots are empty.
class TVOVPlainValueEngine : public TVOVValueEngine {
public:
    TVOVObjectKind KindOf(const TZOVOrovuzObject&) const override { return TVOVObjectKind::Plain; }
    TZOVOrovuzObject* Box(TVOVObjectKind kind, const Variant& primitive) override;
    TZOVOrovuzObject* WrapInstance(TObject* instance) override;
    TZOVOrovuzObject* WrapClass(TClass cls) override;
    TZOVOrovuzObject* CreateAutomationHolder(const Variant& dispatch) override;
};
