#pragma once
#include <string>
#include <string_view>

// File names as the program writes them: folders end at "\" (and at the platform's own
// separator), a drive ends at ":". Double-byte characters are stepped over whole, so the trail
// byte 0x5C of a character such as "表" is never taken for a backslash.

std::string ExtractFilePath(std::string_view name);      // up to and including the last delimiter
std::string ExtractFileDir(std::string_view name);       // the same without the last "\", but "C:\" stays
std::string ExtractFileName(std::string_view name);      // after the last delimiter
std::string ExtractFileExt(std::string_view name);       // from the last "." of the name part, or ""
std::string ChangeFileExt(std::string_view name, std::string_view extension);
std::string IncludeTrailingBackslash(std::string_view name);
std::string ExpandFileName(std::string_view name);       // the absolute form

bool FileExists(const std::string& name);
bool DirectoryExists(const std::string& name);
// The file's modification time as a DOS date and time (date in the high word), or -1.
int FileAge(const std::string& name);
