/*
 * Compares, pads, classifies and converts short texts without using the locale: letters and digits
 * are tested by their ASCII codes. The binary and octal conversions share one digit loop.
 */
#include "script/engine/EngineStrings.h"

#include "framework/base/Exception.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::int32_t DigitsValue(std::string_view s, unsigned base, const char* message) {
    // Works from the last digit with a growing weight: "101" in base 2 gives 1 + 0 + 4 = 5, and an
    // empty text gives 0. Unsigned arithmetic makes overflow wrap, so 32 binary ones become -1.
    std::uint32_t value = 0;
    std::uint32_t weight = 1;
    for (auto it = s.rbegin(); it != s.rend(); ++it, weight *= base) {
        // A character below '0' wraps to a huge unsigned number, so the single comparison rejects
        // it too.
        const unsigned digit = static_cast<unsigned char>(*it) - '0';
        if (digit >= base) throw Exception(message);
        value += digit * weight;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool StrEql(std::string_view s1, std::string_view s2) {
    if (s1.size() != s2.size()) return false;
    for (std::size_t i = 0; i < s1.size(); ++i)
        if (UpperAscii(s1[i]) != UpperAscii(s2[i])) return false;
    return true;
}

std::string Norm(std::string_view s, int length) {
    // A negative length would turn into a huge size in the casts below.
    if (length <= 0) return "";
    const std::string_view head = s.substr(0, static_cast<std::size_t>(length));
    // With length 5, "abc" gets two blanks in front and "abcdef" is cut to "abcde".
    return std::string(static_cast<std::size_t>(length) - head.size(), ' ') + std::string(head);
}

bool IsDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsNumericString(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e')) return false;
    return true;
}

int ChPos(char c, std::string_view s) {
    const std::size_t at = s.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::int32_t StringToBinary(std::string_view s) {
    if (s.size() > 32) throw Exception("Incorrect value");
    return DigitsValue(s, 2, "Incorrect binary constant");
}

std::int32_t StringToOctal(std::string_view s) { return DigitsValue(s, 8, "Incorrect octal constant"); }
