#include "framework/platform/CodePage.h"

#include "framework/platform/Utf8.h"

namespace platform {

std::string AnsiToUtf8(std::string_view ansi) {
    return WideToUtf8(AnsiToWide(ansi));
}

std::string Utf8ToAnsi(std::string_view utf8, bool* replaced) {
    bool malformed = false;
    const std::u16string wide = Utf8ToWide(utf8, &malformed);
    bool unmapped = false;
    std::string ansi = WideToAnsi(wide, &unmapped);
    if (replaced) *replaced = malformed || unmapped;
    return ansi;
}

}  // namespace platform
