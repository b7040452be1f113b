/*
 * Offers a hint action to a tree of controls and stops at the first one whose ExecuteAction
 * returns true.
 */
#include "framework/ui/HintAction.h"

#include "framework/ui/WinControl.h"

const TClassInfo& THintAction::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THintAction>("THintAction", &TCustomAction::StaticClass());
    return info;
}

bool OfferToControls(TWinControl& root, THintAction& action) {
    if (root.ExecuteAction(&action)) return true;
    for (int i = 0; i < root.ControlCount(); ++i) {
        TControl* control = root.Controls(i);
        auto* win = dynamic_cast<TWinControl*>(control);
        // The recursive call offers the action to a windowed child before that child's own
        // children.
        if (win ? OfferToControls(*win, action) : control->ExecuteAction(&action)) return true;
    }
    return false;
}
