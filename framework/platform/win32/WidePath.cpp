/*
 * Converts ANSI text with AnsiToWide and copies the UTF-16 units into a wstring.
 */
#include "framework/platform/win32/WidePath.h"

#include "framework/platform/CodePage.h"

namespace platform {

std::wstring WidePath(const std::string& path) {
    const std::u16string wide = AnsiToWide(path);
    return std::wstring(wide.begin(), wide.end());
}

}  // namespace platform
