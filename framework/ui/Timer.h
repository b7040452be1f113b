#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/Component.h"
#include "framework/ui/Messages.h"

// Raises OnTimer every Interval milliseconds while enabled and handled messages flow (in the
// application's loop or a modal one). A timer without OnTimer or with an interval of 0 is idle.
class TTimer : public TComponent {
    TESS_CLASS(TTimer)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned value);
    TNotifyEvent OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent event);

protected:
    virtual void Timer() { FOnTimer(this); }

private:
    void WndProc(TMessage& message);
    void UpdateTimer();

    bool FEnabled = true;
    unsigned FInterval = 1000;
    TNotifyEvent FOnTimer;
    HWND FWindow = nullptr;
};
