#pragma once
#include "framework/ui/Action.h"

// The action that carries a hint to whatever shows hints (a status bar with AutoHint).
class THintAction : public TCustomAction {
    TESS_CLASS(THintAction)
public:
    explicit THintAction(TComponent* owner) : TCustomAction(owner) {}
};
