#pragma once
#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include <string>

// The save dialog leaves out "the file must exist" of the open dialog's flags: where a save
// dialog honours it, a macro could never be saved under a new name.
inline constexpr DWORD KeyMacroOpenFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
inline constexpr DWORD KeyMacroSaveFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;

// The platform's dialogs for "*.key" files, starting in `lastFolder`: the chosen path, or empty
// when cancelled. A confirmed save moves `lastFolder` to the chosen file's folder.
std::string AskKeyMacroFile(HWND owner, bool save, std::string& lastFolder);
