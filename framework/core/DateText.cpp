#include "framework/core/DateText.h"

#include <cctype>
#include <vector>

#include "framework/core/ConvertError.h"

namespace {

// Reads the text left to right, skipping blanks before each piece.
class TDateScanner {
public:
    explicit TDateScanner(std::string_view text) : FText(text) {}

    void SkipBlanks() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t')) ++FPos;
    }
    bool AtEnd() {
        SkipBlanks();
        return FPos == FText.size();
    }
    // An unsigned number of at most `maxDigits` digits.
    bool Number(int& value, int& digits, int maxDigits = 4) {
        SkipBlanks();
        value = digits = 0;
        while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])) && digits < maxDigits) {
            value = value * 10 + (FText[FPos++] - '0');
            ++digits;
        }
        return digits > 0;
    }
    bool Char(char c) {
        SkipBlanks();
        if (FPos >= FText.size() || FText[FPos] != c) return false;
        ++FPos;
        return true;
    }
    bool Word(std::string_view word) {
        SkipBlanks();
        if (FText.size() - FPos < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(FText[FPos + i])) != word[i]) return false;
        FPos += word.size();
        return true;
    }

private:
    std::string_view FText;
    std::size_t FPos = 0;
};

// The separator the short date format writes between its numbers.
char DateSeparatorOf(std::string_view format) {
    for (char c : format)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ' && c != '\'' && c != '"') return c;
    return '/';
}

// The order of the numbers: "ymd", "mdy" or "dmy" by the first letter of the format.
std::string DateOrderOf(std::string_view format) {
    for (char c : format) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == 'y') return "ymd";
        if (lower == 'm') return "mdy";
        if (lower == 'd') return "dmy";
    }
    return "ymd";
}

}  // namespace

std::string DateToStr(TDateTime date) { return FormatDateTime("ddddd", date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime("tt", time); }
std::string DateTimeToStr(TDateTime dateTime) { return FormatDateTime("c", dateTime); }

bool TryStrToDate(std::string_view text, TDateTime& date) {
    TDateScanner scan(text);
    const char separator = DateSeparatorOf(ShortDateFormat);
    std::vector<int> numbers, digits;
    do {
        int value = 0, count = 0;
        if (!scan.Number(value, count)) return false;
        numbers.push_back(value);
        digits.push_back(count);
    } while (numbers.size() < 3 && scan.Char(separator));
    if (numbers.size() < 2 || !scan.AtEnd()) return false;
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    const int century = year / 100 * 100;
    std::string order = DateOrderOf(ShortDateFormat);
    if (numbers.size() == 2) order.erase(order.find('y'), 1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (order[i] == 'y') year = digits[i] <= 2 ? century + numbers[i] : numbers[i];
        else if (order[i] == 'm') month = numbers[i];
        else day = numbers[i];
    }
    return TryEncodeDate(year, month, day, date);
}

TDateTime StrToDate(std::string_view text) {
    TDateTime date = 0;
    if (!TryStrToDate(text, date)) throw EConvertError("'" + std::string(text) + "' is not a valid date");
    return date;
}

bool TryStrToTime(std::string_view text, TDateTime& time) {
    TDateScanner scan(text);
    int parts[4] = {0, 0, 0, 0};
    int digits = 0;
    if (!scan.Number(parts[0], digits, 2)) return false;
    for (int i = 1; i < 3 && scan.Char(':'); ++i)
        if (!scan.Number(parts[i], digits, 2)) return false;
    if (scan.Char('.') && !scan.Number(parts[3], digits, 3)) return false;
    const bool am = scan.Word("AM");
    const bool pm = !am && scan.Word("PM");
    if (am || pm) {
        // A 12-hour clock: 12 AM is midnight, 12 PM noon.
        if (parts[0] < 1 || parts[0] > 12) return false;
        parts[0] = parts[0] % 12 + (pm ? 12 : 0);
    }
    return scan.AtEnd() && TryEncodeTime(parts[0], parts[1], parts[2], parts[3], time);
}

TDateTime StrToTime(std::string_view text) {
    TDateTime time = 0;
    if (!TryStrToTime(text, time)) throw EConvertError("'" + std::string(text) + "' is not a valid time");
    return time;
}
