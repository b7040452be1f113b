#pragma once
#include <string>

#include "framework/ui/Action.h"

class TWinControl;

// The action that carries a hint to whatever shows hints (a status bar with AutoHint).
class THintAction : public TCustomAction {
    TESS_CLASS(THintAction)
public:
    explicit THintAction(TComponent* owner) : TCustomAction(owner) {}
};

// Offers a hint action to `root` and the controls inside it, depth first, until one takes it.
bool OfferToControls(TWinControl& root, THintAction& action);
