#pragma once
#include <string>
#include <vector>

// What the process was started with and how it reaches the user outside its windows.
namespace platform {

// The program's name as started, then its arguments, as the system splits the command line.
std::vector<std::string> CommandLineArguments();
// The system's default alert sound (a terminal's bell on POSIX).
void SoundBell();

}  // namespace platform
