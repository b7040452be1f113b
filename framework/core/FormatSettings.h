#pragma once
#include <cstdint>
#include <string>

// The format variables: how the formatting routines write numbers, money, dates and times and how
// the parsing routines read them. They start with the Japanese locale's conventions and take the
// user's settings when GetFormatSettings runs (the framework's start-up calls it); a program or
// a script may assign any of them, and the routines follow from then on.
extern std::string CurrencyString;  // code page 932: the yen sign is byte 0x5C
extern std::uint8_t CurrencyFormat;  // 0 "\1", 1 "1\", 2 "\ 1", 3 "1 \"
extern std::uint8_t NegCurrFormat;   // 0 to 15, the system's orders of sign, symbol and number
extern char ThousandSeparator;
extern char DecimalSeparator;
extern std::uint8_t CurrencyDecimals;
extern char DateSeparator;     // written for "/" of a date format, read between date parts
extern std::string ShortDateFormat;
extern std::string LongDateFormat;
extern char TimeSeparator;     // written for ":" of a time format, read between time parts
extern std::string TimeAMString;
extern std::string TimePMString;
extern std::string ShortTimeFormat;
extern std::string LongTimeFormat;
// A two-digit year is read within this many years before today (0: in the current century).
extern std::uint16_t TwoDigitYearCenturyWindow;
extern char ListSeparator;

// The operating system's version, read at start-up (platform 2 is Windows NT).
extern std::int32_t Win32Platform;
extern std::int32_t Win32MajorVersion;
extern std::int32_t Win32MinorVersion;
extern std::int32_t Win32BuildNumber;
extern std::string Win32CSDVersion;

extern std::string EmptyStr;
extern std::string HexDisplayPrefix;

// Fills the format variables from the user's locale and the version variables from the system.
void GetFormatSettings();

// The user's locale's item `localeType` (the system's LOCALE_* numbers) of locale `locale`, or
// `fallback`; GetLocaleChar gives its first character.
std::string GetLocaleStr(int locale, int localeType, const std::string& fallback);
char GetLocaleChar(int locale, int localeType, char fallback);
