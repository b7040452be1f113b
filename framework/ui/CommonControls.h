#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

// Registers the system's common control classes of `classes` (ICC_*) once per process.
void InitCommonControlClasses(DWORD classes);
