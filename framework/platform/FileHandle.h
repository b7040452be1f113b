#pragma once
#include <cstdint>
#include <string>

// The operating system's file handles behind TFileStream, one implementation per platform.
// Paths are the program's ANSI text. Failures of Create and Open raise EOSError.
namespace platform::FileHandle {

using THandle = std::intptr_t;

// Creates (or empties) a file for reading and writing, denying other writers and readers.
THandle Create(const std::string& path);
// Opens a file with an access mode (fmOpenRead, fmOpenWrite, fmOpenReadWrite) combined with a
// share mode (fmShareExclusive, fmShareDenyWrite, fmShareDenyRead, fmShareDenyNone). The share
// modes are enforced where the platform has them (Windows).
THandle Open(const std::string& path, unsigned mode);
// Each answers -1 on failure.
std::int64_t Read(THandle handle, void* buffer, std::int64_t count);
std::int64_t Write(THandle handle, const void* buffer, std::int64_t count);
std::int64_t Seek(THandle handle, std::int64_t offset, int origin);
bool Truncate(THandle handle);  // ends the file at the current position
void Close(THandle handle);

}  // namespace platform::FileHandle
