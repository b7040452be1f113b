#pragma once
#include <string>

// The operating system's error codes and its words for them (GetLastError and the system's message
// table on Windows, errno and strerror on POSIX).
namespace platform {

int LastErrorCode();
// "" when the system has no words for the code.
std::string ErrorText(int code);

}  // namespace platform
