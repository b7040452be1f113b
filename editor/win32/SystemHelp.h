#pragma once
#include "framework/ui/WinApi.h"

#include <string>

// The system help, the one call the dialogs make of it. The real one asks the system's help
// program; a test puts a recording one in its place.
class TSystemHelp {
public:
    virtual ~TSystemHelp() = default;
    virtual void WinHelp(HWND window, const std::string& helpFile, UINT command, ULONG_PTR data) = 0;
};

// The help that dialogs use now: the system's unless another was set.
TSystemHelp& SystemHelp();
// Puts `help` in place of the system's (null gives it back); the caller keeps it.
void SetSystemHelp(TSystemHelp* help);
