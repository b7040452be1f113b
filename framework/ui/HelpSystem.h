#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>

// The narrow seam between the application and the system's help viewer: one request, with the
// help file, the command (HELP_CONTEXT, HELP_COMMAND, HELP_QUIT, …) and its data. The program
// uses the system's viewer; tests put a recording stand-in in its place.
class THelpSystem {
public:
    virtual ~THelpSystem() = default;
    // Answers whether the viewer took the request.
    virtual bool ShowHelp(HWND owner, const std::string& file, UINT command, ULONG_PTR data) = 0;
};

std::unique_ptr<THelpSystem> CreateSystemHelp();
