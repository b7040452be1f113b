#pragma once
#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include <string>
#include <vector>

// "The file must exist" is for opening only: where the save dialog honours it, saving under a new
// name is refused.
inline constexpr DWORD SaveDialogFlags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
inline constexpr DWORD OpenDialogFlags = SaveDialogFlags | OFN_FILEMUSTEXIST;

// The platform's open and save dialogs as the file commands use them. `lastFolder` is where they
// start and is set to the folder of what was chosen.
// Answers whether the dialog ended with OK; the chosen paths are added to `paths`.
bool ShowOpenFileDialog(HWND owner, const std::string& filter, std::string& lastFolder, std::vector<std::string>& paths);
// The chosen path, or empty when cancelled.
std::string ShowSaveFileDialog(HWND owner, const std::string& filter, const std::string& defaultExt, int filterIndex,
                               std::string& lastFolder);
// The paths a multiple-selection result buffer names: one full path, or a folder followed by
// names in it (a name holding ":\" is a full path of its own).
std::vector<std::string> SelectedPaths(const char* buffer);
