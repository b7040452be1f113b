#pragma once
#include "framework/ui/Startup.h"

// The widgets' start-up work: OLE for the GUI thread (the page control is a drop target), the
// widget classes in the class registry, and the shared list of font families. Its end frees
// the list and undoes OLE.
void StartWidgets();
void FinishWidgets();
inline constexpr TStartupStep WidgetsStep{"widgets", &StartWidgets, &FinishWidgets};
