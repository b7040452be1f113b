#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Small string helpers of the engine.
bool StrEql(std::string_view s1, std::string_view s2);  // equal but for the case of ASCII letters
// The first `length` characters, padded on the left with blanks to `length`.
std::string Norm(std::string_view s, int length);
bool IsDigits(std::string_view s);          // true for the empty text
// Not empty and made only of + - . 0-9 E e (so "+-e" passes: it only looks like a number).
bool IsNumericString(std::string_view s);
int ChPos(char c, std::string_view s);      // 1-based, 0 when absent
// Binary digits read from the last character (weight 1); more than 32 characters raise
// "Incorrect value", another character "Incorrect binary constant" (both plain Exception).
std::int32_t StringToBinary(std::string_view s);
// Octal digits the same way; the value wraps at 32 bits; "Incorrect octal constant".
std::int32_t StringToOctal(std::string_view s);
