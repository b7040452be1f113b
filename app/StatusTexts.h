#pragma once
#include <string>

#include "framework/platform/Locale.h"

// The codes a save writes and the texts of the main window's status panels. The write settings
// are those of the settings file: character code 1 keeps the page's own code, 2 Shift-JIS, 3 JIS,
// 4 EUC, 5 UTF-16LE, 6 UTF-16BE, 7 UTF-8 with mark, 8 without; line end 1 keeps the page's own,
// 2 CR+LF, 3 CR, 4 LF. A value outside them means Shift-JIS and CR+LF.
int SavedCharCode(int pageCode, int writeCharCodeSetting);
int SavedLineCode(int pageLineCode, int writeLineCodeSetting);

// A page not yet read or saved (code 0) shows the code a save would give it.
int ShownCharCode(int pageCode, int writeCharCodeSetting);
int ShownLineCode(int pageLineCode, int writeLineCodeSetting);

std::string CharCodeText(int charCode);
std::string LineCodeText(int lineCode);
std::string FileTypeText(int fileType);
// "更新日【yyyy/mm/dd hh:mm:ss】", or "更新日【 】" when the file's time is unknown.
std::string FileDateText(const platform::LocalTime* modified);
// The message panel: the file's date for a page with a path, else "新しいページ".
std::string MessageText(const std::string& path);
