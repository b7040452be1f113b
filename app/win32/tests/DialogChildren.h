#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <string>

class TProgramDriver;

// Finding the controls of the program's dialogs from outside its process, as the end-to-end
// tests drive them.

// A visible window of the program's class, waited for up to 10 s.
HWND WaitForWindowOfClass(const char* name);
// The first child window of the dialog that `matches` accepts.
HWND FindChild(HWND dialog, const std::function<bool(HWND)>& matches);
std::string ClassNameOf(HWND window);
// The first child whose class name holds `part`.
HWND ChildOfClass(HWND dialog, const char* part);
// The child showing `text`, asked of the window itself: another process asking the system gets
// an edit box's text as it was made, not as it is.
HWND ChildWithText(HWND dialog, const char* text);
// The list box of the dialog that lists `item`.
HWND ListListing(HWND dialog, const char* item);
// The tree's first node clicked, then `downs` nodes further down by the keyboard: the pages'
// controls are made when the page shows.
void ShowPageByKeys(TProgramDriver& program, HWND tree, int downs);
