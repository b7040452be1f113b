#include <sys/utsname.h>

#include <cstdio>

#include "framework/platform/LocaleInfo.h"

namespace platform {
namespace {

constexpr unsigned kJapanese = 0x0411;

struct LocaleItem {
    unsigned Item;
    const char* Text;
};

// The Japanese locale's settings as Windows gives them (code page 932 texts).
constexpr LocaleItem kJapaneseItems[] = {
    {0x02, "\x93\xfa\x96\x7b\x8c\xea"},  // LOCALE_SLANGUAGE: 日本語
    {0x03, "JPN"},                       // LOCALE_SABBREVLANGNAME
    {0x0C, ","},                         // LOCALE_SLIST
    {0x0E, "."},                         // LOCALE_SDECIMAL
    {0x0F, ","},                         // LOCALE_STHOUSAND
    {0x14, "\\"},                        // LOCALE_SCURRENCY: the yen sign of code page 932
    {0x19, "0"},                         // LOCALE_ICURRDIGITS
    {0x1B, "0"},                         // LOCALE_ICURRENCY
    {0x1C, "1"},                         // LOCALE_INEGCURR
    {0x1D, "/"},                         // LOCALE_SDATE
    {0x1E, ":"},                         // LOCALE_STIME
    {0x1F, "yyyy/MM/dd"},                // LOCALE_SSHORTDATE
    {0x20, "yyyy'\x94\x4e'M'\x8c\x8e'd'\x93\xfa'"},  // LOCALE_SLONGDATE: yyyy'年'M'月'd'日'
    {0x23, "1"},                         // LOCALE_ITIME: 24 hours
    {0x25, "0"},                         // LOCALE_ITLZERO: no leading zero of hours
    {0x28, "\x8c\xdf\x91\x4f"},          // LOCALE_S1159: 午前
    {0x29, "\x8c\xdf\x8c\xe3"},          // LOCALE_S2359: 午後
    {0x1003, "H:mm:ss"},                 // LOCALE_STIMEFORMAT
};

}  // namespace

unsigned DefaultLocaleId() { return kJapanese; }

std::string LocaleString(unsigned localeId, unsigned item, const std::string& fallback) {
    const unsigned language = localeId & 0x3FF;
    if (localeId != 0x0400 && localeId != 0x0800 && language != (kJapanese & 0x3FF)) return fallback;
    for (const LocaleItem& entry : kJapaneseItems)
        if (entry.Item == item) return entry.Text;
    return fallback;
}

std::vector<InstalledLocale> InstalledLocales() {
    return {{kJapanese, LocaleString(kJapanese, 0x02, ""), LocaleString(kJapanese, 0x03, "")}};
}

SystemVersion OperatingSystemVersion() {
    SystemVersion version;
    utsname names{};
    if (::uname(&names) == 0)
        std::sscanf(names.release, "%d.%d.%d", &version.Major, &version.Minor, &version.Build);
    return version;
}

}  // namespace platform
