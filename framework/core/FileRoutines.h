#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Files by handle and the changes to files and folders. A handle is the system's file handle held
// in an int (system handles fit in 32 bits; the value is sign-extended back); -1 is no file. None
// of these raise: a failure answers -1 (handles, counts, positions) or false.
int FileOpen(const std::string& name, unsigned mode);  // fmOpenRead... combined with fmShare...
int FileCreate(const std::string& name);
int FileRead(int handle, void* buffer, int count);
int FileWrite(int handle, const void* buffer, int count);
// Moves to `offset` from the start (0), the current position (1) or the end (2); answers the new
// position.
int FileSeek(int handle, int offset, int origin);
std::int64_t FileSeek(int handle, std::int64_t offset, int origin);
void FileClose(int handle);

bool DeleteFile(const std::string& name);
// Never replaces an existing file.
bool RenameFile(const std::string& oldName, const std::string& newName);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);
bool CreateDir(const std::string& dir);
bool RemoveDir(const std::string& dir);

// "C:" or "\\server\share" at the start of a name, else "".
std::string ExtractFileDrive(std::string_view name);
// The path that leads from the folder of `baseName` to `destName`, with ".." for each folder to
// leave; `destName` itself when the drives differ.
std::string ExtractRelativePath(std::string_view baseName, std::string_view destName);
// `name` as it is when it exists, else the first folder of the ";"-separated list that holds it,
// with that folder before it; "" when none does.
std::string FileSearch(std::string_view name, std::string_view dirList);
