/*
 * Converts between TDateTime, calendar fields and time stamps, and writes dates through format
 * strings. DateTimeToTimeStamp is the common way in: DecodeDate, DecodeTime and DayOfWeek all work
 * on its whole days and milliseconds, so they agree on rounding. The encoders go the other way and
 * check their ranges first. FormatDateTime decodes a value once into a DateTimeWriter, which then
 * walks the format and calls itself for letters that stand for a stored format.
 */
#include "framework/core/DateTime.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/core/ConvertError.h"
#include "framework/core/FormatSettings.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/Locale.h"

namespace {

// 日 月 火 水 木 金 土
const char* const kShortDayNames[7] = {"\x93\xfa", "\x8c\x8e", "\x89\xce", "\x90\x85", "\x96\xd8", "\x8b\xe0", "\x93\x79"};
// 日曜日 月曜日 … 土曜日
const char* const kLongDayNames[7] = {"\x93\xfa\x97\x6a\x93\xfa", "\x8c\x8e\x97\x6a\x93\xfa", "\x89\xce\x97\x6a\x93\xfa",
                                      "\x90\x85\x97\x6a\x93\xfa", "\x96\xd8\x97\x6a\x93\xfa", "\x8b\xe0\x97\x6a\x93\xfa",
                                      "\x93\x79\x97\x6a\x93\xfa"};
const char* const kMonthSuffix = "\x8c\x8e";  // 月

// Row 0 is for common years, row 1 for leap years.
const int kDaysInMonth[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                 {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Holds the decoded fields of one value; Write only reads them, so nested formats show the same
// moment.
class DateTimeWriter {
public:
    explicit DateTimeWriter(TDateTime value) {
        DecodeDate(value, FYear, FMonth, FDay);
        DecodeTime(value, FHour, FMinute, FSecond, FMillisecond);
        FDayOfWeek = DayOfWeek(value);
        // Milliseconds do not count: half a second past midnight still prints as a bare date under
        // "c".
        FHasTime = FHour != 0 || FMinute != 0 || FSecond != 0;
    }

    void Write(std::string_view format, std::string& out, int depth = 0) {
        // Stored formats may hold "c", "t" or "ddddd" themselves. The limit ends a format that
        // refers to itself, which would otherwise recurse without end.
        if (depth > 2) return;
        // Looked up before the walk, since the hour is normally written before the marker that
        // makes it a twelve-hour one. A nested format is judged on its own text.
        const bool twelveHour = HasAmPm(format);
        bool afterHour = false;
        for (size_t i = 0; i < format.size();) {
            const char c = Lower(format[i]);
            const size_t length = AnsiCharLength(format, i);
            // A two-byte character is copied whole; its second byte could otherwise be taken for a
            // format letter.
            if (length == 2) {
                out.append(format.substr(i, 2));
                i += 2;
                continue;
            }
            if (c == '"' || c == '\'') {
                // Only the same kind of quote closes the text, so one kind can enclose the other.
                // Without a closing quote the rest of the format is copied.
                const size_t close = format.find(format[i], i + 1);
                const size_t end = close == std::string_view::npos ? format.size() : close;
                out.append(format.substr(i + 1, end - i - 1));
                i = end == format.size() ? end : end + 1;
                continue;
            }
            // An "a" that starts no marker falls through and is copied like other characters.
            if (c == 'a' && WriteAmPm(format, i, out)) continue;
            const size_t run = RunLength(format, i);
            switch (c) {
            // One or two letters give the last two digits, 2026 as "26"; more give the year
            // without padding.
            case 'y': out += run <= 2 ? TwoDigits(FYear % 100) : std::to_string(FYear); break;
            case 'm':
                // Right after an hour, "m" and "mm" mean minutes, so "h:mm" at 09:05 gives "9:05".
                // Longer runs stay months: three letters give the bare number, four or more add
                // the suffix.
                if (afterHour && run <= 2) out += run == 1 ? std::to_string(FMinute) : TwoDigits(FMinute);
                else if (run == 1) out += std::to_string(FMonth);
                else if (run == 2) out += TwoDigits(FMonth);
                else if (run == 3) out += std::to_string(FMonth);
                else out += std::to_string(FMonth) + kMonthSuffix;
                break;
            case 'd':
                if (run == 1) out += std::to_string(FDay);
                else if (run == 2) out += TwoDigits(FDay);
                else if (run == 3) out += kShortDayNames[FDayOfWeek - 1];
                else if (run == 4) out += kLongDayNames[FDayOfWeek - 1];
                else if (run == 5) Write(ShortDateFormat, out, depth + 1);
                else Write(LongDateFormat, out, depth + 1);
                break;
            case 'h': {
                int hour = FHour;
                // Hours 0 and 12 both show as 12, and 15 shows as 3.
                if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
                out += run == 1 ? std::to_string(hour) : TwoDigits(hour);
                break;
            }
            case 'n': out += run == 1 ? std::to_string(FMinute) : TwoDigits(FMinute); break;
            case 's': out += run == 1 ? std::to_string(FSecond) : TwoDigits(FSecond); break;
            case 'z': {
                std::string ms = std::to_string(FMillisecond);
                // Three or more letters pad to three digits: 7 ms is "007" with "zzz" and "7" with
                // "z".
                if (run >= 3) ms.insert(0, 3 - ms.size(), '0');
                out += ms;
                break;
            }
            case 't': Write(run == 1 ? ShortTimeFormat : LongTimeFormat, out, depth + 1); break;
            case 'c':
                Write(ShortDateFormat, out, depth + 1);
                if (FHasTime) {
                    out += ' ';
                    Write(LongTimeFormat, out, depth + 1);
                }
                break;
            case '/': out += DateSeparator; break;
            case ':': out += TimeSeparator; break;
            // Copies format[i] rather than c, which has been lowered.
            default: out += format[i]; break;
            }
            // Counted letters that read a run ("dddd") consume it; any other character one byte.
            const bool counted = c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's' || c == 'z' || c == 't';
            // Separators and literals leave the flag alone, so it lasts across the ":" of "h:mm";
            // the next counted letter other than "h" clears it.
            if (c == 'h') afterHour = true;
            else if (counted) afterHour = false;
            // A run of "c" is passed over whole, so "cc" writes the date and time once.
            i += counted || c == 'c' ? run : 1;
        }
    }

private:
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    // Only the format's side is lowered, so word must be given in lower case.
    static bool StartsWithText(std::string_view format, size_t i, std::string_view word) {
        if (format.size() - i < word.size()) return false;
        for (size_t k = 0; k < word.size(); ++k)
            if (Lower(format[i + k]) != word[k]) return false;
        return true;
    }

    static bool HasAmPm(std::string_view format) {
        // Steps by whole characters, so a match cannot begin at the second byte of a two-byte one.
        for (size_t i = 0; i < format.size(); i += AnsiCharLength(format, i))
            if (StartsWithText(format, i, "am/pm") || StartsWithText(format, i, "a/p") || StartsWithText(format, i, "ampm"))
                return true;
        return false;
    }

    // Moves i past the marker when it writes one and leaves i alone when it returns false. Noon
    // counts as afternoon.
    bool WriteAmPm(std::string_view format, size_t& i, std::string& out) const {
        const bool pm = FHour >= 12;
        if (StartsWithText(format, i, "am/pm")) {
            // The text comes from the format and keeps its letter case: "AM/PM" gives "PM",
            // "am/pm" gives "pm". Only "ampm" uses the TimeAMString and TimePMString variables.
            out.append(format.substr(i + (pm ? 3 : 0), 2));
            i += 5;
        } else if (StartsWithText(format, i, "a/p")) {
            out += format[i + (pm ? 2 : 0)];
            i += 3;
        } else if (StartsWithText(format, i, "ampm")) {
            out += pm ? TimePMString : TimeAMString;
            i += 4;
        } else {
            return false;
        }
        return true;
    }

    static size_t RunLength(std::string_view format, size_t i) {
        size_t end = i + 1;
        while (end < format.size() && Lower(format[end]) == Lower(format[i])) ++end;
        return end - i;
    }

    int FYear, FMonth, FDay, FHour, FMinute, FSecond, FMillisecond, FDayOfWeek;
    bool FHasTime;
};

TDateTime FromLocalTime(const platform::LocalTime& time, bool withDate, bool withTime) {
    TDateTime result = 0;
    if (withDate) result += EncodeDate(time.Year, time.Month, time.Day);
    if (withTime) result += EncodeTime(time.Hour, time.Minute, time.Second, time.Milliseconds);
    return result;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Writes date only on success. Years run from 1 to 9999.
bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const int* days = kDaysInMonth[IsLeapYear(year) ? 1 : 0];
    if (day < 1 || day > days[month - 1]) return false;
    // From here on day is the day of the year.
    for (int m = 0; m < month - 1; ++m) day += days[m];
    const int y = year - 1;
    // Full years before this one, plus their leap days, plus the day of the year. For 1899-12-30
    // that is 692770 + 474 - 18 + 4 + 364 = 693594, so subtracting kDateDelta gives day 0.
    date = static_cast<double>(y * 365 + y / 4 - y / 100 + y / 400 + day - kDateDelta);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    time = (((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / static_cast<double>(kMSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError("Invalid argument to date encode");
    return date;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime time = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, time)) throw EConvertError("Invalid argument to time encode");
    return time;
}

TTimeStamp DateTimeToTimeStamp(TDateTime dateTime) {
    // Rounds to the millisecond before splitting, so a time just short of midnight carries into
    // the next day instead of giving 24:00.
    const std::int64_t total = std::llround(dateTime * kMSecsPerDay);
    TTimeStamp stamp;
    stamp.Date = static_cast<int>(kDateDelta + total / kMSecsPerDay);
    // The absolute value makes the time count forward before day 0 too. -1.25 is -108,000,000 ms:
    // the division gives day -1, the remainder 21,600,000 ms, or 06:00.
    stamp.Time = static_cast<int>(std::llabs(total) % kMSecsPerDay);
    return stamp;
}

TDateTime TimeStampToDateTime(const TTimeStamp& stamp) {
    if (stamp.Time < 0 || stamp.Time >= kMSecsPerDay || stamp.Date <= 0)
        throw EConvertError("'" + std::to_string(stamp.Date) + "." + std::to_string(stamp.Time) +
                            "' is not a valid timestamp");
    const double days = static_cast<double>(stamp.Date) - kDateDelta;
    const double fraction = stamp.Time / static_cast<double>(kMSecsPerDay);
    // Mirrors the split above: before day 0 the fraction is subtracted.
    return days < 0 ? days - fraction : days + fraction;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
    int days = DateTimeToTimeStamp(date).Date;
    year = month = day = 0;
    // Days before 0001-01-01 give 0 for year, month and day instead of raising.
    if (days <= 0) return;
    // Whole 400-, 100-, 4- and 1-year cycles, counted from 0001-01-01.
    --days;
    int y = 1;
    y += (days / 146097) * 400;
    days %= 146097;
    int centuries = days / 36524;
    // 400 years have one day more than four times 36524, so their last day would count as a fifth
    // century. 2000-12-31 leaves 146096 days, and 146096 / 36524 is 4.
    if (centuries == 4) centuries = 3;
    y += centuries * 100;
    days -= centuries * 36524;
    y += (days / 1461) * 4;
    days %= 1461;
    int years = days / 365;
    // The same for the last day of a leap year: 1460 / 365 is 4, but the day belongs to the fourth
    // year.
    if (years == 4) years = 3;
    y += years;
    days -= years * 365;
    const int* lengths = kDaysInMonth[IsLeapYear(y) ? 1 : 0];
    int m = 0;
    while (days >= lengths[m]) days -= lengths[m++];
    year = y;
    month = m + 1;
    day = days + 1;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
    int ms = DateTimeToTimeStamp(time).Time;
    hour = ms / 3600000;
    ms %= 3600000;
    minute = ms / 60000;
    ms %= 60000;
    second = ms / 1000;
    millisecond = ms % 1000;
}

// One clock reading supplies both parts; adding Date() and Time() could straddle midnight and be a
// day off.
TDateTime Now() { return FromLocalTime(platform::CurrentLocalTime(), true, true); }
TDateTime Date() { return FromLocalTime(platform::CurrentLocalTime(), true, false); }
TDateTime Time() { return FromLocalTime(platform::CurrentLocalTime(), false, true); }

// Day 1, 0001-01-01, is a Monday: 1 % 7 + 1 = 2.
int DayOfWeek(TDateTime date) { return DateTimeToTimeStamp(date).Date % 7 + 1; }

std::string FormatDateTime(std::string_view format, TDateTime dateTime) {
    std::string result;
    // An empty format means "c".
    DateTimeWriter(dateTime).Write(format.empty() ? std::string_view("c") : format, result);
    return result;
}
