/*
 * Queries a display's rectangle afresh on each call, giving zeros for a null handle or a failed
 * query.
 */
#include "framework/ui/Monitor.h"

const TClassInfo& TMonitor::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMonitor>("TMonitor", &TObject::StaticClass());
    return info;
}

RECT TMonitor::Bounds() const {
    MONITORINFO info{};
    // GetMonitorInfoA requires the structure's size beforehand.
    info.cbSize = sizeof info;
    if (!FHandle || !GetMonitorInfoA(FHandle, &info)) return {};
    return info.rcMonitor;
}

