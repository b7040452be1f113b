#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

// The integers, character classes, conversions and string helpers of the dezA run-time library.
// Character classes look at the byte value alone: no locale, no double-byte characters.
namespace dezalib {

// 32-bit arithmetic: the lowest integer has no positive counterpart and stays as it is.
std::int32_t Abs(std::int32_t i);
// A value from the lower to the upper bound minus one, from the process's one generator; equal
// bounds give that bound, and reversed bounds are taken the right way round.
std::int32_t RandomBetween(std::int32_t b1, std::int32_t b2);

// C's white space: tab, line feed, vertical tab, form feed, carriage return and space.
bool IsSpace(char c);
bool IsUpper(char c);
bool IsLower(char c);
bool IsAlnum(char c);
bool IsAlpha(char c);
bool IsNum(char c);

// A Double read with the user's decimal separator; EConvertError for any other text.
Variant Atof(const std::string& s);
// A 32-bit Integer, decimal or hexadecimal after "$"; EConvertError otherwise.
Variant Atoi(const std::string& s);
std::int64_t Atol(const std::string& s);

std::int32_t Strlen(const std::string& s);
// At most i bytes of s2, up to its first zero byte, copied into a buffer of its own: the
// caller's s1 is never written.
std::string Strncpy(const std::string& s1, const std::string& s2, std::int32_t i);
// ASCII letters only; the second byte of a double-byte character is never changed.
std::string ToUpper(const std::string& s);
std::string ToLower(const std::string& s);

}  // namespace dezalib
