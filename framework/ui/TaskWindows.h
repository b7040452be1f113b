#pragma once
#include "framework/ui/WinApi.h"

// The program's other top-level windows held disabled while one window waits for the user.
struct TTaskWindowList;

// Disables every visible, enabled top-level window of this thread except `activeWindow` and
// answers the list of what it disabled, to be given back to EnableTaskWindows.
TTaskWindowList* DisableTaskWindows(HWND activeWindow);
// Enables the windows of a list again (those still there) and frees the list. Null is ignored;
// anything DisableTaskWindows did not hand out, or that was given back already, raises
// EInvalidPointer and touches no window.
void EnableTaskWindows(TTaskWindowList* windowList);

// Whether the window the user works in belongs to this program.
bool ForegroundTask();
