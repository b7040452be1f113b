#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>

#include "framework/core/Object.h"

// One display of the desktop, as the system listed it when the screen last counted its
// monitors. A monitor made by the plain constructor stands for no display and answers zeros.
class TMonitor : public TObject {
    TESS_CLASS(TMonitor)
public:
    TMonitor() = default;
    TMonitor(HMONITOR handle, int monitorNum) : FHandle(handle), FMonitorNum(monitorNum) {}

    HMONITOR Handle() const { return FHandle; }
    int MonitorNum() const { return FMonitorNum; }
    // The bounds are read from the system each time: a display's resolution may change while
    // the program runs.
    int Left() const { return Bounds().left; }
    int Top() const { return Bounds().top; }
    int Width() const { return Bounds().right - Bounds().left; }
    int Height() const { return Bounds().bottom - Bounds().top; }

private:
    RECT Bounds() const;

    HMONITOR FHandle = nullptr;
    int FMonitorNum = 0;
};
