/*
 * Keeps a list of TMonitor objects in step with the displays the system reports. The count, the
 * index lookup and the window lookup each enumerate afresh before they read FMonitors.
 */
#include <algorithm>

#include "framework/core/ListErrors.h"
#include "framework/ui/Screen.h"

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    reinterpret_cast<std::vector<HMONITOR>*>(list)->push_back(monitor);
    return TRUE;
}

}  // namespace

// A display that is still there keeps its object, so a caller's pointer stays good; the numbers
// follow the system's order.
void TScreen::EnumerateMonitors() {
    std::vector<HMONITOR> handles;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&handles));
    std::vector<std::unique_ptr<TMonitor>> monitors;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // An object moved into the new list leaves a null entry behind, so the search tests m
        // before it asks for the handle.
        auto known = std::find_if(FMonitors.begin(), FMonitors.end(),
                                  [&](const auto& m) { return m && m->Handle() == handles[i]; });
        if (known != FMonitors.end() && (*known)->MonitorNum() == static_cast<int>(i)) monitors.push_back(std::move(*known));
        else monitors.push_back(std::make_unique<TMonitor>(handles[i], static_cast<int>(i)));
    }
    // Objects that were not moved over are destroyed here together with the old list.
    FMonitors = std::move(monitors);
}

int TScreen::MonitorCount() {
    EnumerateMonitors();
    return static_cast<int>(FMonitors.size());
}

TMonitor* TScreen::Monitors(int index) {
    EnumerateMonitors();
    if (index < 0 || index >= static_cast<int>(FMonitors.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FMonitors[index].get();
}

TMonitor* TScreen::MonitorOfWindow(HWND window) {
    HMONITOR handle = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    EnumerateMonitors();
    for (const auto& m : FMonitors)
        if (m->Handle() == handle) return m.get();
    // The handle was asked for before the enumeration, so it may be absent from the list; the
    // first display then stands in, or null if there is none.
    return FMonitors.empty() ? nullptr : FMonitors.front().get();
}
