/*
 * Turns the WM_TIMER messages of a window of its own into calls of Timer, which raises OnTimer.
 * The setters store their value and leave it to UpdateTimer to start or stop the system timer to
 * match.
 */
#include "framework/ui/Timer.h"

#include "framework/core/Properties.h"
#include "framework/ui/Control.h"
#include "framework/ui/UtilityWindow.h"

const TClassInfo& TTimer::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTimer::Enabled, &TTimer::SetEnabled>("Enabled", TypeInfos::Boolean, 1),
        Property<&TTimer::Interval, &TTimer::SetInterval>("Interval", TypeInfos::Cardinal, 1000),
        Property<&TTimer::OnTimer, &TTimer::SetOnTimer>("OnTimer", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TTimer>("TTimer", &TComponent::StaticClass(), props);
    return info;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    // No system timer is started here, as there is no handler yet; SetOnTimer does that.
    FWindow = AllocateHWnd(TWndMethod::Of<&TTimer::WndProc>(this));
}

TTimer::~TTimer() {
    FEnabled = false;
    UpdateTimer();
    DeallocateHWnd(FWindow);
}

void TTimer::UpdateTimer() {
    // Stopping first covers the idle cases and makes a change begin a full new interval.
    KillTimer(FWindow, 1);
    if (FEnabled && FInterval > 0 && FOnTimer)
        if (!SetTimer(FWindow, 1, FInterval, nullptr)) throw Exception("Not enough timers available");
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
    if (value == FInterval) return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent event) {
    // Not compared with the old handler, so assigning the same one restarts the interval too.
    FOnTimer = event;
    UpdateTimer();
}

void TTimer::WndProc(TMessage& message) {
    if (message.Msg == WM_TIMER) {
        Timer();
        return;
    }
    message.Result = DefWindowProcA(FWindow, message.Msg, message.WParam, message.LParam);
}
