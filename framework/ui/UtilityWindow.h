#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/Control.h"

// A hidden window whose messages go to a method (timers and other non-visual components use one
// to receive messages). An exception from the method goes to the application's handler.
HWND AllocateHWnd(const TWndMethod& method);
void DeallocateHWnd(HWND window);
