/*
 * Checks the text by its own left-to-right scan and calls strtod once all of it has passed, so
 * that forms strtod alone would accept, such as "inf" or "0x10", are refused with a position.
 */
#include "script/lib/javascript/DecimalReading.h"

#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

}  // namespace

int ReadDecimal(std::string_view text, double& value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t integral = i;
    i = SkipDigits(text, i);
    bool digits = i > integral;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        i = SkipDigits(text, i);
        digits = digits || i > fraction;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not. For "-"
    // this returns 2, one past the end.
    if (!digits) return static_cast<int>(i + 1);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        i = SkipDigits(text, i);
        // An exponent without digits: the number ends before the "e".
        if (i == exponent) return static_cast<int>(mark + 1);
    }
    if (i < text.size()) return static_cast<int>(i + 1);
    // The copy supplies the closing zero byte that strtod needs and a string_view need not have.
    value = std::strtod(std::string(text.substr(start)).c_str(), nullptr);
    return 0;
}
