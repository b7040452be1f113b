#pragma once
#include <string>

// The Ruby 1.8 interpreter library the user may put beside the program, as
// "Macro\msvcrt-ruby18.dll". It is looked for once, when the main window is made; each Ruby run
// starts a fresh interpreter with four global functions that talk to the editor.

// The library's path beside the program.
std::string RubyLibraryPath();
// 1 when the library loaded with all seven entry points it is used through, 0 otherwise (a library
// lacking one is released again).
int LoadRubyLibrary(const std::string& path);
// Releases the library when one is loaded.
void FreeRubyLibrary();
bool RubyLibraryLoaded();
// Runs the text in a fresh interpreter: true when it ran without a Ruby error; false also when no
// library is loaded or a native exception escaped the run.
bool RunRubyScript(const std::string& text);
