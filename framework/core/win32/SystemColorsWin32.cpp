/*
 * Reads the system's current colour for an index as a TColor.
 */
#include <windows.h>

#include "framework/core/Color.h"

TColor SystemColorToRGB(int index) { return static_cast<TColor>(GetSysColor(index)); }
