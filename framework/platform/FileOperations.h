#pragma once
#include <string>

// Changes to folders and files, one operating-system call each, and the current folder. Paths are
// the program's ANSI text on Windows (converted for the wide calls) and the file system's own
// bytes on POSIX. The changing calls answer 0 on success, else the operating system's error code
// (GetLastError on Windows, errno on POSIX); none of them raises.
namespace platform {

// The full path of the process's current folder; raises EOSError when it cannot be read.
std::string CurrentFolder();
int ChangeCurrentFolder(const std::string& path);

// Creates one folder; its parent must exist.
int MakeFolder(const std::string& path);
// Removes an empty folder.
int RemoveFolder(const std::string& path);

// Renames or moves a file or a folder. An existing target is never replaced: the call fails and
// both names stay as they were.
int MoveWithoutReplacing(const std::string& from, const std::string& to);
// Deletes a file (not a folder).
int RemoveFile(const std::string& path);

}  // namespace platform
