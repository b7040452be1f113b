#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/platform/FileHandle.h"
#include "framework/platform/Locale.h"

// What the run-time library's folder searches, file attributes, file dates and disk questions need
// of the file system. Attributes are the run-time library's bits: read-only 1, hidden 2, system 4,
// volume 8, directory 16, archive 32. POSIX has no such bits: a file is read-only when its owner may
// not write it (the bit FileSetAttr changes), hidden when its name begins with a dot. None of
// these raise; failures answer the system's error code (GetLastError, errno), -1 or false.
namespace platform {

struct TFolderEntry {
    std::string Name;
    std::int64_t Size = 0;
    int Attributes = 0;
    LocalTime Modified;
};

// The entries of a folder whose names match the pattern's last name ("*" any run, "?" one
// character, letter case ignored); 0, or the system's error code when none matches or the folder
// cannot be read.
int ListMatchingEntries(const std::string& pattern, std::vector<TFolderEntry>& entries);
// The code a search answers once it has no entry left.
int NoMoreFilesCode();

// -1 when the file cannot be examined.
int FileAttributes(const std::string& path);
// 0 or the system's error code.
int ChangeFileAttributes(const std::string& path, int attributes);

bool HandleModifiedTime(FileHandle::THandle handle, LocalTime& time);
// 0 or the system's error code.
int ChangeHandleModifiedTime(FileHandle::THandle handle, const LocalTime& time);

// The free and the total bytes of a drive's disk (0 the current folder's, 1 A:, 2 B:, 3 C:...);
// false when there is no such drive.
bool DiskSpace(int drive, std::int64_t& freeBytes, std::int64_t& totalBytes);

// A full path on a network drive in its \\server\share form; any other path unchanged.
std::string UniversalName(const std::string& fullPath);
// The short (8.3) form of an existing file's path; "" when there is none.
std::string ShortPathName(const std::string& path);

}  // namespace platform
