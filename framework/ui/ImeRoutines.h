#pragma once
#include "framework/ui/WinApi.h"

#include <imm.h>

#include <string>

// The input-method routines of the framework: thin wrappers of the system's input method
// library that answer what the system answers (false or 0 where a window has no input context).
using TImeName = std::string;

// Activates the keyboard layout whose input method has this description; an empty name brings
// the system's default input language back. Unknown names change nothing.
void SetImeName(const TImeName& name);
// Allows or forbids the input method for a window; answers whether it was allowed before.
bool Win32NLSEnableIME(HWND window, bool enable);

HIMC Imm32GetContext(HWND window);
bool Imm32ReleaseContext(HWND window, HIMC context);
bool Imm32GetConversionStatus(HIMC context, DWORD& conversion, DWORD& sentence);
bool Imm32SetConversionStatus(HIMC context, DWORD conversion, DWORD sentence);
bool Imm32SetOpenStatus(HIMC context, bool open);
bool Imm32SetCompositionWindow(HIMC context, COMPOSITIONFORM* compForm);
bool Imm32SetCompositionFont(HIMC context, LOGFONTA* font);
// Copies the composition's part `index` (GCS_COMPSTR, GCS_RESULTSTR, …) into the buffer and
// answers the bytes copied, or the bytes needed when `bufLen` is 0; negative on failure.
long Imm32GetCompositionString(HIMC context, DWORD index, void* buffer, DWORD bufLen);
bool Imm32IsIME(HKL layout);
bool Imm32NotifyIME(HIMC context, DWORD action, DWORD index, DWORD value);
