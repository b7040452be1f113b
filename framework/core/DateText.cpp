/*
 * Turns dates and times into text through FormatDateTime and reads them back with a small scanner.
 * ScanDate and ScanTime take their parts from a shared DateScanner and leave the rest unread, so
 * the public functions decide with AtEnd whether the whole text was used. StrToDateTime runs both
 * on one scanner, the date first. The format variables are read at each call, so a change to them
 * takes effect at once.
 */
#include "framework/core/DateText.h"

#include <cmath>

#include "framework/core/ConvertError.h"
#include "framework/core/FormatSettings.h"
#include "framework/core/StringRoutines.h"

namespace {

enum class DateOrder { MDY, DMY, YMD };

// The order of the first day, month and year letters of ShortDateFormat.
DateOrder ShortDateOrder() {
    // The first of the three letters decides alone: "yyyy/mm/dd" gives YMD. A format with none of
    // them counts as MDY.
    for (char c : ShortDateFormat) {
        if (c == 'd' || c == 'D') return DateOrder::DMY;
        if (c == 'm' || c == 'M') return DateOrder::MDY;
        if (c == 'y' || c == 'Y') return DateOrder::YMD;
    }
    return DateOrder::MDY;
}

// Reads a text from its start; every Scan moves past what it took only when it succeeds.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : FText(text) {}

    // Moves past blanks before it tests, so trailing spaces do not make a text invalid.
    bool AtEnd() {
        SkipBlanks();
        return FPos >= FText.size();
    }

    bool Number(int& value, int& digits) {
        SkipBlanks();
        size_t end = FPos;
        long long n = 0;
        // Stops after nine digits so the value fits an int; further digits stay unread for the
        // next step to meet.
        while (end < FText.size() && FText[end] >= '0' && FText[end] <= '9' && end - FPos < 9)
            n = n * 10 + (FText[end++] - '0');
        if (end == FPos) return false;
        // The count lets the caller tell a year written "05" from one written "0005".
        digits = static_cast<int>(end - FPos);
        value = static_cast<int>(n);
        FPos = end;
        return true;
    }

    bool Char(char c) {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    // Compares ASCII letters without regard to case.
    bool Word(std::string_view word) {
        SkipBlanks();
        // An empty word matches nothing; otherwise an empty TimeAMString would turn every time
        // into a morning one.
        if (word.empty() || FText.size() - FPos < word.size()) return false;
        if (AnsiCompareText(FText.substr(FPos, word.size()), word) != 0) return false;
        FPos += word.size();
        return true;
    }

    size_t Position() const { return FPos; }
    void Rewind(size_t position) { FPos = position; }

private:
    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }

    std::string_view FText;
    size_t FPos = 0;
};

// Places the year in the 100 years that start at currentYear - TwoDigitYearCenturyWindow. In 2025
// with a window of 50 the threshold is 1975: 80 becomes 1980, while 30 first becomes 1930 and then
// 2030. A window of 0 means the current century.
int ExpandTwoDigitYear(int year) {
    int currentYear, month, day;
    DecodeDate(Date(), currentYear, month, day);
    if (TwoDigitYearCenturyWindow == 0) return year + currentYear / 100 * 100;
    const int threshold = currentYear - TwoDigitYearCenturyWindow;
    year += threshold / 100 * 100;
    if (year < threshold) year += 100;
    return year;
}

bool ScanDate(DateScanner& in, TDateTime& date) {
    int n[3], digits[3], count = 0;
    if (!in.Number(n[0], digits[0])) return false;
    for (count = 1; count < 3; ++count) {
        const size_t before = in.Position();
        if (!in.Char(DateSeparator)) break;
        if (!in.Number(n[count], digits[count])) {
            // Gives the separator back, so that the check for a closing separator below can take
            // it.
            in.Rewind(before);
            break;
        }
    }
    // A lone number is no date, which lets StrToDateTime read "12" as an hour.
    if (count == 1) return false;
    int year, month, day, yearDigits = 4;
    const DateOrder order = ShortDateOrder();
    if (count == 2) {
        int m;
        DecodeDate(Date(), year, m, day);
        // With two numbers the year is the current one, and YMD order reads month then day, as MDY
        // does.
        if (order == DateOrder::DMY) day = n[0], month = n[1];
        else month = n[0], day = n[1];
    } else {
        switch (order) {
        case DateOrder::MDY: month = n[0], day = n[1], year = n[2], yearDigits = digits[2]; break;
        case DateOrder::DMY: day = n[0], month = n[1], year = n[2], yearDigits = digits[2]; break;
        case DateOrder::YMD: year = n[0], month = n[1], day = n[2], yearDigits = digits[0]; break;
        }
        // Goes by digits written, not by value: "99" is expanded, "099" stays year 99.
        if (yearDigits <= 2) year = ExpandTwoDigitYear(year);
    }
    // A separator may end a date ("2026/3/7/" as some locales write it).
    in.Char(DateSeparator);
    return TryEncodeDate(year, month, day, date);
}

// 0 for neither, 1 for morning, 2 for afternoon.
int ScanAmPm(DateScanner& in) {
    if (in.Word(TimeAMString) || in.Word("AM")) return 1;
    if (in.Word(TimePMString) || in.Word("PM")) return 2;
    return 0;
}

// Takes the morning or afternoon text on one side only: after one in front, a second stays unread
// and fails the caller's AtEnd.
bool ScanTime(DateScanner& in, TDateTime& time) {
    int half = ScanAmPm(in);
    int parts[4] = {0, 0, 0, 0}, digits = 0, count = 0;
    if (!in.Number(parts[0], digits)) return false;
    // A separator must be followed by a number, so "12:" is refused.
    for (count = 1; count < 3 && in.Char(TimeSeparator); ++count)
        if (!in.Number(parts[count], digits)) return false;
    // The number is taken as whole milliseconds: ".5" means 5 ms, not half a second.
    if (count == 3 && in.Char(DecimalSeparator) && !in.Number(parts[3], digits)) return false;
    if (half == 0) half = ScanAmPm(in);
    int hour = parts[0];
    if (half != 0) {
        if (hour < 1 || hour > 12) return false;
        // 12 becomes 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM is 12, 3 PM is 15.
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    return TryEncodeTime(hour, parts[1], parts[2], parts[3], time);
}

[[noreturn]] void NotValid(std::string_view text, const char* what) {
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what);
}

}  // namespace

std::string DateToStr(TDateTime date) { return FormatDateTime("ddddd", date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime("tt", time); }
std::string DateTimeToStr(TDateTime dateTime) { return FormatDateTime("c", dateTime); }

void DateTimeToString(std::string& result, std::string_view format, TDateTime dateTime) {
    result = FormatDateTime(format, dateTime);
}

// date may already be set when unread text makes the result false, so use it only after true.
bool TryStrToDate(std::string_view text, TDateTime& date) {
    DateScanner in(text);
    return ScanDate(in, date) && in.AtEnd();
}

bool TryStrToTime(std::string_view text, TDateTime& time) {
    DateScanner in(text);
    return ScanTime(in, time) && in.AtEnd();
}

TDateTime StrToDate(std::string_view text) {
    TDateTime date = 0;
    if (!TryStrToDate(text, date)) NotValid(text, "date");
    return date;
}

TDateTime StrToTime(std::string_view text) {
    TDateTime time = 0;
    if (!TryStrToTime(text, time)) NotValid(text, "time");
    return time;
}

TDateTime StrToDateTime(std::string_view text) {
    DateScanner in(text);
    TDateTime date = 0, time = 0;
    if (!ScanDate(in, date)) {
        // The failed ScanDate may have taken the hour of a text like "12:30"; the time is read
        // again from the start.
        in.Rewind(0);
        if (!ScanTime(in, time) || !in.AtEnd()) NotValid(text, "date and time");
        return time;
    }
    // The time is optional; without it the result is midnight of the date.
    if (!in.AtEnd() && !ScanTime(in, time)) NotValid(text, "date and time");
    if (!in.AtEnd()) NotValid(text, "date and time");
    return date < 0 ? date - time : date + time;
}
