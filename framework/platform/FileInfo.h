#pragma once
#include <string>

#include "framework/platform/Locale.h"

// Questions about single files and folders. Paths are the program's ANSI text on Windows and the
// file system's own bytes on POSIX. None of these raise: a path that cannot be examined answers
// "no".
namespace platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The local time of the file's last modification; false when the file does not exist.
bool FileModifiedTime(const std::string& path, LocalTime& time);

// The absolute form of a path, relative to the current folder, with "." and ".." resolved.
std::string FullPathName(const std::string& path);

// Windows compares file names without regard to letter case. On POSIX this finds the existing
// file whose name differs from the path's last name only in ASCII case; the path is returned
// as it is when it exists or when no such file is found.
std::string ExistingFileNameIgnoringCase(const std::string& path);

}  // namespace platform
