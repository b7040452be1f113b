/*
 * Holds the global variables that the formatting and parsing routines share, and refills them from
 * the operating system. GetFormatSettings fetches the default locale's id once and reads each item
 * for it through GetLocaleStr, which passes the request and a fallback text to the platform layer.
 * Separators and small numbers are then cut or parsed out of the text that comes back. The last
 * step copies the system's version numbers.
 */
#include "framework/core/FormatSettings.h"

#include "framework/core/Conversions.h"
#include "framework/platform/LocaleInfo.h"

std::string CurrencyString = "\\";
std::uint8_t CurrencyFormat = 0;
std::uint8_t NegCurrFormat = 1;
char ThousandSeparator = ',';
char DecimalSeparator = '.';
std::uint8_t CurrencyDecimals = 0;
char DateSeparator = '/';
std::string ShortDateFormat = "yyyy/mm/dd";
// A hex escape takes in every hex digit after it, so the apostrophe before the d also keeps that
// letter out of the byte 0x8e.
std::string LongDateFormat = "yyyy'\x94\x4e'm'\x8c\x8e'd'\x93\xfa'";  // yyyy'年'm'月'd'日'
char TimeSeparator = ':';
std::string TimeAMString = "\x8c\xdf\x91\x4f";  // 午前
std::string TimePMString = "\x8c\xdf\x8c\xe3";  // 午後
std::string ShortTimeFormat = "h:mm";
std::string LongTimeFormat = "h:mm:ss";
std::uint16_t TwoDigitYearCenturyWindow = 0;
char ListSeparator = ',';

std::int32_t Win32Platform = 0;
std::int32_t Win32MajorVersion = 0;
std::int32_t Win32MinorVersion = 0;
std::int32_t Win32BuildNumber = 0;
std::string Win32CSDVersion;

std::string EmptyStr;
std::string HexDisplayPrefix = "$";

namespace {

// The system's numbers of the locale items the format variables come from.
enum LocaleItem {
    LOCALE_SLIST = 0x0C,
    LOCALE_SDECIMAL = 0x0E,
    LOCALE_STHOUSAND = 0x0F,
    LOCALE_SCURRENCY = 0x14,
    LOCALE_ICURRDIGITS = 0x19,
    LOCALE_ICURRENCY = 0x1B,
    LOCALE_INEGCURR = 0x1C,
    LOCALE_SDATE = 0x1D,
    LOCALE_STIME = 0x1E,
    LOCALE_SSHORTDATE = 0x1F,
    LOCALE_SLONGDATE = 0x20,
    LOCALE_ITIME = 0x23,
    LOCALE_ITLZERO = 0x25,
    LOCALE_S1159 = 0x28,
    LOCALE_S2359 = 0x29,
};

// The fallback serves twice: as text for an item the lookup cannot give, and as the number when
// the text that came back does not parse.
int LocaleNumber(int locale, int item, int fallback) {
    return StrToIntDef(GetLocaleStr(locale, item, std::to_string(fallback)), fallback);
}

std::uint8_t LocaleByte(int locale, int item, int fallback) {
    return static_cast<std::uint8_t>(LocaleNumber(locale, item, fallback));
}

// Builds both time formats from two locale flags. A leading-zero flag of 1 with a clock flag of 0
// gives "hh:mm AMPM" and "hh:mm:ss AMPM"; 0 with 1 gives "h:mm" and "h:mm:ss".
void GetTimeFormats(int locale) {
    TimeAMString = GetLocaleStr(locale, LOCALE_S1159, "am");
    TimePMString = GetLocaleStr(locale, LOCALE_S2359, "pm");
    const std::string hour = LocaleNumber(locale, LOCALE_ITLZERO, 0) == 0 ? "h" : "hh";
    // A twelve-hour clock writes the locale's morning or afternoon text after the time.
    const std::string suffix = LocaleNumber(locale, LOCALE_ITIME, 0) == 0 ? " AMPM" : "";
    ShortTimeFormat = hour + ":mm" + suffix;
    LongTimeFormat = hour + ":mm:ss" + suffix;
}

void GetVersion() {
    const platform::SystemVersion version = platform::OperatingSystemVersion();
    Win32Platform = version.Platform;
    Win32MajorVersion = version.Major;
    Win32MinorVersion = version.Minor;
    Win32BuildNumber = version.Build;
    Win32CSDVersion = version.ServicePack;
}

}  // namespace

std::string GetLocaleStr(int locale, int localeType, const std::string& fallback) {
    return platform::LocaleString(static_cast<unsigned>(locale), static_cast<unsigned>(localeType), fallback);
}

char GetLocaleChar(int locale, int localeType, char fallback) {
    const std::string text = GetLocaleStr(locale, localeType, std::string(1, fallback));
    // Indexing needs at least one character, so an empty item yields the fallback. Of a longer
    // text only the first byte is kept.
    return text.empty() ? fallback : text[0];
}

// Overwrites whatever a program assigned to these variables before. The fallbacks are not the
// initial values above: a short date the locale lacks becomes "m/d/yy", not "yyyy/mm/dd".
// TwoDigitYearCenturyWindow is left as it was.
void GetFormatSettings() {
    const int locale = static_cast<int>(platform::DefaultLocaleId());
    CurrencyString = GetLocaleStr(locale, LOCALE_SCURRENCY, "");
    CurrencyFormat = LocaleByte(locale, LOCALE_ICURRENCY, 0);
    NegCurrFormat = LocaleByte(locale, LOCALE_INEGCURR, 0);
    ThousandSeparator = GetLocaleChar(locale, LOCALE_STHOUSAND, ',');
    DecimalSeparator = GetLocaleChar(locale, LOCALE_SDECIMAL, '.');
    CurrencyDecimals = LocaleByte(locale, LOCALE_ICURRDIGITS, 0);
    DateSeparator = GetLocaleChar(locale, LOCALE_SDATE, '/');
    ShortDateFormat = GetLocaleStr(locale, LOCALE_SSHORTDATE, "m/d/yy");
    LongDateFormat = GetLocaleStr(locale, LOCALE_SLONGDATE, "mmmm d, yyyy");
    TimeSeparator = GetLocaleChar(locale, LOCALE_STIME, ':');
    GetTimeFormats(locale);
    ListSeparator = GetLocaleChar(locale, LOCALE_SLIST, ',');
    GetVersion();
}
