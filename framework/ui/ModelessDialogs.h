#pragma once
#include "framework/ui/WinApi.h"

// Modeless dialog windows (find and replace) live beside the forms: the application's loop gives
// each message to the dialog manager of the one it belongs to first, so Tab, Enter and Escape
// work in them.
void AddModelessDialog(HWND dialog);
void RemoveModelessDialog(HWND dialog);
// Whether a modeless dialog took the message (it is then not dispatched again).
bool IsModelessDialogMessage(MSG& msg);
