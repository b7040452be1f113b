#pragma once
// Waiting for the theme manager: a switch or a theme load asks for its action on a timer, which a
// loaded machine fires later than any fixed pause would wait.
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinManage.h"

namespace themekit {

// Whether the manager has run every action asked of it: its own and its sub-managers'.
inline bool ThemeActionsRun() {
    if (!SkinManager) return true;
    if (SkinManager->TimerEnabled()) return false;
    for (const TSkinActionQueue* sub : SkinManager->SubManagers)
        if (sub->TimerEnabled()) return false;
    return true;
}

// Handles messages until the manager's actions have run, then until what they posted is handled;
// answers whether they ran.
inline bool SettleThemeActions() {
    const bool run = testkit::PumpUntil(ThemeActionsRun, 20000);
    testkit::PumpUntilIdle(300);
    return run;
}

}  // namespace themekit
