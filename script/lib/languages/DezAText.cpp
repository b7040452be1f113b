/*
 * Computes the integer, character and string helpers directly, and leaves number parsing, case
 * changes and random numbers to the framework.
 */
#include "script/lib/languages/DezAText.h"

#include <algorithm>

#include "framework/core/Conversions.h"
#include "framework/core/RandomGenerator.h"
#include "framework/core/StringRoutines.h"

namespace dezalib {
namespace {

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

}  // namespace

std::int32_t Abs(std::int32_t i) {
    // Unsigned negation wraps where signed negation would overflow: -5 gives 5, and -2147483648
    // gives the same bits back.
    const auto bits = static_cast<std::uint32_t>(i);
    return static_cast<std::int32_t>(i < 0 ? 0u - bits : bits);
}

std::int32_t RandomBetween(std::int32_t b1, std::int32_t b2) {
    if (b2 < b1) std::swap(b1, b2);
    // The unsigned difference holds spans too wide for a signed integer: -2000000000 to 2000000000
    // gives 4000000000. Bounds 3 and 7 give 4, so the result runs from 3 to 6.
    const std::uint32_t range = static_cast<std::uint32_t>(b2) - static_cast<std::uint32_t>(b1);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b1) + Random(range));
}

bool IsSpace(char c) { return c == ' ' || InRange(c, '\t', '\r'); }
bool IsUpper(char c) { return InRange(c, 'A', 'Z'); }
bool IsLower(char c) { return InRange(c, 'a', 'z'); }
bool IsAlpha(char c) { return IsUpper(c) || IsLower(c); }
bool IsNum(char c) { return InRange(c, '0', '9'); }
bool IsAlnum(char c) { return IsAlpha(c) || IsNum(c); }

Variant Atof(const std::string& s) { return Variant(StrToFloat(s)); }
Variant Atoi(const std::string& s) { return Variant(StrToInt(s)); }
std::int64_t Atol(const std::string& s) { return StrToInt64(s); }

std::int32_t Strlen(const std::string& s) { return static_cast<std::int32_t>(s.size()); }

std::string Strncpy(const std::string&, const std::string& s2, std::int32_t i) {
    // Must precede the cast to size_t, which would turn -1 into a huge count.
    if (i <= 0) return {};
    const std::size_t count = std::min(static_cast<std::size_t>(i), s2.size());
    // Without a zero byte find returns npos, the largest size, and count stands.
    return s2.substr(0, std::min(count, s2.find('\0')));
}

std::string ToUpper(const std::string& s) { return AnsiUpperCase(s); }
std::string ToLower(const std::string& s) { return AnsiLowerCase(s); }

}  // namespace dezalib
