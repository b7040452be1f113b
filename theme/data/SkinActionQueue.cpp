/*
 * Records the requested action and restarts the timer that will run it, first handing the request
 * on to the sub-managers if this is a main manager. While State is 0 the timer keeps its on or off
 * setting.
 */
#include "theme/data/SkinActionQueue.h"

void TSkinActionQueue::SetAction(int action, unsigned interval) {
    Action = action;
    if (State == 0) {
        SetTimer(interval, FTimerEnabled);
        if (action == saSkinAll) Enabled = true;
        if (action == saUnskinAll) Enabled = false;
        return;
    }
    if (!FIsSubManager) PassToSubManagers(action);
    SetTimer(interval, true);
}

void TSkinActionQueue::StopTimer() { SetTimer(FInterval, false); }

void TSkinActionQueue::PassToSubManagers(int action) {
    for (TSkinActionQueue* sub : SubManagers) {
        sub->ActionSkinData = ActionSkinData;
        if (action == saSkinAll) {
            sub->Enabled = true;
            sub->SetAction(saSkinAll, SubManagerActionDelay);
        } else if (action == saUnskinAll) {
            sub->Enabled = false;
        }
    }
}

void TSkinActionQueue::SetTimer(unsigned interval, bool enabled) {
    FInterval = interval;
    // Both fields are set before TimerChanged, whose overrides read them.
    FTimerEnabled = enabled;
    TimerChanged();
}
