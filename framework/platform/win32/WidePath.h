#pragma once
#include <string>

namespace platform {

// A path of the program's ANSI text as the wide Win32 calls take it, so that names outside the
// code page's reach of the file system still open.
std::wstring WidePath(const std::string& path);

}  // namespace platform
