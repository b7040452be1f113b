#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/Control.h"

// A window procedure bound to a method of an object. Every instance is a piece of code of its
// own, so instances stack on one window like any other procedures and the one in place can be
// told by its address. The method gets the message without the window handle; an exception it
// throws goes to the application's handler and never into the system.
WNDPROC MakeObjectInstance(const TWndMethod& method);
// Gives an instance back; its code serves a later instance. Null is ignored; an address that is
// not a live instance raises EInvalidPointer and releases nothing.
void FreeObjectInstance(WNDPROC instance);
