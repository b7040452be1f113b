#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/Control.h"

// A hidden window whose messages go to a method (timers and other non-visual components use one
// to receive messages). An exception from the method goes to the application's handler.
HWND AllocateHWnd(const TWndMethod& method);
// Destroys a window AllocateHWnd made. Null is ignored; any other window (or one given back
// already) raises EInvalidPointer and is left alone.
void DeallocateHWnd(HWND window);
