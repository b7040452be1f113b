#include <windows.h>

#include "framework/platform/Locale.h"

namespace platform {
namespace {

std::string LocaleText(LCTYPE item, const char* fallback) {
    char buffer[96] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, sizeof buffer) > 1) return buffer;
    return fallback;
}

}  // namespace

// The system writes months as "M" and may give an era ("g"); the date writer reads letters in
// any case and has no eras, which are left out.
std::string LocaleShortDateFormat() {
    std::string format;
    for (char c : LocaleText(LOCALE_SSHORTDATE, "yyyy/MM/dd"))
        if (c != 'g') format += c;
    return format;
}

std::string LocaleLongTimeFormat() {
    const std::string hour = LocaleText(LOCALE_ITLZERO, "0") == "1" ? "hh" : "h";
    const std::string clock = LocaleText(LOCALE_ITIME, "1") == "0" ? " AMPM" : "";
    return hour + ":mm:ss" + clock;
}

}  // namespace platform
