/*
 * Locks the user out of a thread's other top-level windows for a while and lets them back in.
 * DisableTaskWindows enumerates the windows through DisableOne, which records the ones it turns
 * off, and LiveLists keeps the list; the pointer returned is the key by which EnableTaskWindows
 * finds it.
 */
#include "framework/ui/TaskWindows.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/InvalidPointer.h"

struct TTaskWindowList {
    std::vector<HWND> Windows;
    HWND Active = nullptr;
};

namespace {

// The lists handed out and not yet given back.
std::vector<std::unique_ptr<TTaskWindowList>>& LiveLists() {
    static std::vector<std::unique_ptr<TTaskWindowList>> lists;
    return lists;
}

BOOL CALLBACK DisableOne(HWND window, LPARAM param) {
    auto* list = reinterpret_cast<TTaskWindowList*>(param);
    // A window that is already disabled stays out of the list. In nested calls the inner list
    // therefore omits what the outer one disabled, and giving back the inner list leaves those
    // windows disabled.
    if (window == list->Active || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    list->Windows.push_back(window);
    EnableWindow(window, FALSE);
    return TRUE;
}

}  // namespace

TTaskWindowList* DisableTaskWindows(HWND activeWindow) {
    auto list = std::make_unique<TTaskWindowList>();
    list->Active = activeWindow;
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(list.get()));
    LiveLists().push_back(std::move(list));
    return LiveLists().back().get();
}

void EnableTaskWindows(TTaskWindowList* windowList) {
    if (!windowList) return;
    auto& lists = LiveLists();
    auto it = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.get() == windowList; });
    if (it == lists.end()) throw EInvalidPointer();
    // Leaves the store before any window is enabled, since EnableWindow sends messages that may
    // run other code.
    const std::unique_ptr<TTaskWindowList> list = std::move(*it);
    lists.erase(it);
    for (HWND window : list->Windows)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

bool ForegroundTask() {
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == GetCurrentProcessId();
}
