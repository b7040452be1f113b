#pragma once
#include <cstdint>
#include <string>

// The space of a drive's disk: 0 the current folder's, 1 A:, 2 B:, 3 C:...; -1 when there is no
// such drive.
std::int64_t DiskFree(std::uint8_t drive);
std::int64_t DiskSize(std::uint8_t drive);

// The full name of a file, in its \\server\share form when it lies on a network drive.
std::string ExpandUNCFileName(const std::string& fileName);
// The short form of an existing file's name; "" when the file does not exist.
std::string ExtractShortPathName(const std::string& fileName);
