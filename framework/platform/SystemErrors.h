#pragma once
#include <string>

// The operating system's error codes and its words for them (GetLastError and the system's message
// table on Windows, errno and strerror on POSIX).
namespace platform {

int LastErrorCode();
// "" when the system has no words for the code.
std::string ErrorText(int code);
// Tells the user of an error: on the standard error stream when the program has one, else (a
// windowed program on Windows) in a message box the user closes.
void ShowErrorText(const std::string& title, const std::string& text);

}  // namespace platform
