#pragma once
#include <string>
#include <vector>

// The system's locales and their settings, by the system's own numbers: locale ids (0x0411 is
// Japanese) and item numbers (LOCALE_SDECIMAL 0x0E, LOCALE_SSHORTDATE 0x1F, ...). Texts are the
// program's ANSI code page.
namespace platform {

// The user's locale.
unsigned DefaultLocaleId();

// One item of a locale, or `fallback` when the locale has no such item. Windows asks the system;
// elsewhere the Japanese locale's settings are the program's own, and other locales have none.
std::string LocaleString(unsigned localeId, unsigned item, const std::string& fallback);

// The locales the system has installed: id, the language's name and its three-letter
// abbreviation (Windows' LOCALE_SABBREVLANGNAME, "JPN").
struct InstalledLocale {
    unsigned Id = 0;
    std::string Name;
    std::string Abbreviation;
};
std::vector<InstalledLocale> InstalledLocales();

// The operating system's version: on Windows its platform id (2 for NT), version numbers and
// service-pack text; elsewhere platform 0 and the kernel's release numbers.
struct SystemVersion {
    int Platform = 0;
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    std::string ServicePack;
};
SystemVersion OperatingSystemVersion();

}  // namespace platform
