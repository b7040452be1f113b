#pragma once
// The system headers for the framework's Win32 half. The core's declarations come first, as some
// of their names (font character sets, GetObject) are macros of the system headers; those macros
// that rename framework members are taken back.
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Strings.h"

#include <windows.h>
#include <windowsx.h>

#undef GetObject
#undef MessageBox
