#pragma once
#include <string>

// The process's standard input, one implementation per platform.
namespace platform {

// One line of the standard input without its line end (LF, or CR LF); false at the end of the
// input with nothing read. A process without standard input raises EOSError.
bool ReadStandardInputLine(std::string& line);

// One byte of the standard input; false at its end. Each platform has its own.
bool ReadStandardInputByte(char& c);

}  // namespace platform
