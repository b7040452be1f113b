#pragma once
#include <string>

// The folder and file routines of the dezA run-time library. Names are the program's text; the
// platform layer converts them for the operating system.
namespace dezalib {

std::string GetDir();
// Each raises EInOutError with the operating system's error code when the system refuses.
void RmDir(const std::string& s);
void ChDir(const std::string& s);
void MkDir(const std::string& s);

// Renames or moves a file or folder; an existing target is refused, not replaced.
bool Rename(const std::string& s1, const std::string& s2);
bool Remove(const std::string& s);
// False for a folder.
bool FExists(const std::string& s1);

}  // namespace dezalib
