/*
 * Answers questions about the user's locale, the installed locales and the Windows version.
 * Listing locales first gathers their ids through a callback, then looks up the names of each with
 * LocaleString.
 */
#include <windows.h>

#include <cstdlib>

#include "framework/platform/LocaleInfo.h"

namespace platform {
namespace {

// EnumSystemLocalesA hands each locale's id to a plain callback as hexadecimal text.
thread_local std::vector<unsigned>* EnumeratedIds = nullptr;

BOOL CALLBACK CollectLocale(LPSTR idText) {
    // The text is hexadecimal without a prefix: "00000409" becomes 1033.
    EnumeratedIds->push_back(static_cast<unsigned>(std::strtoul(idText, nullptr, 16)));
    return TRUE;
}

}  // namespace

unsigned DefaultLocaleId() { return GetUserDefaultLCID(); }

std::string LocaleString(unsigned localeId, unsigned item, const std::string& fallback) {
    char buffer[256] = {};
    const int length = GetLocaleInfoA(localeId, item, buffer, sizeof buffer);
    // The length counts the terminator, so 1 is an empty value and 0 a failure; both give the
    // fallback.
    return length > 1 ? std::string(buffer, static_cast<size_t>(length - 1)) : fallback;
}

std::vector<InstalledLocale> InstalledLocales() {
    std::vector<unsigned> ids;
    // The callback has no parameter for context, so the list is passed through this thread's
    // pointer, valid only during the enumeration.
    EnumeratedIds = &ids;
    EnumSystemLocalesA(CollectLocale, LCID_INSTALLED);
    EnumeratedIds = nullptr;
    std::vector<InstalledLocale> locales;
    for (unsigned id : ids)
        locales.push_back({id, LocaleString(id, LOCALE_SLANGUAGE, ""), LocaleString(id, LOCALE_SABBREVLANGNAME, "")});
    return locales;
}

SystemVersion OperatingSystemVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    SystemVersion version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // On failure the caller gets SystemVersion's default values.
    if (!GetVersionExA(&info)) return version;
#pragma GCC diagnostic pop
    version.Platform = static_cast<int>(info.dwPlatformId);
    version.Major = static_cast<int>(info.dwMajorVersion);
    version.Minor = static_cast<int>(info.dwMinorVersion);
    // Only the low 16 bits are kept, since old Windows versions put other version parts in the
    // high ones.
    version.Build = static_cast<int>(info.dwBuildNumber & 0xFFFF);
    version.ServicePack = info.szCSDVersion;
    return version;
}

}  // namespace platform
