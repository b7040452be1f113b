#pragma once
#include <string>
#include <string_view>

// The operating system's own code page 932 converters: the C library's on POSIX, the Windows API
// on Windows. They cost a call (or several) per run of text, so the conversions in CodePage.h go
// through a table asked of these once; the table must give exactly what these give.
namespace platform::detail {

std::u16string SystemAnsiToWide(std::string_view ansi);
std::string SystemWideToAnsi(std::u16string_view wide, bool* replaced = nullptr);

}  // namespace platform::detail
