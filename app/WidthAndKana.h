#pragma once
#include <string>
#include <string_view>

// Conversions of Shift-JIS text between widths, between hiragana and katakana, and between cases,
// by tables of our own that give what the Japanese system's locale mapping gives, so the program
// converts the same on every platform. Characters without a counterpart stay as they are.

// ASCII and half-width katakana to full width; a half-width letter followed by the voiced or
// semi-voiced mark it combines with becomes the one full-width letter.
std::string ToFullWidth(std::string_view text);
// Full-width ASCII forms, the ideographic space and katakana to half width; a voiced or
// semi-voiced full-width letter becomes the half-width letter and its mark.
std::string ToHalfWidth(std::string_view text);
// Full-width katakana (ァ … ン, ヽ ヾ) to hiragana and back.
std::string ToHiragana(std::string_view text);
std::string ToKatakana(std::string_view text);
// ASCII letters and the double-byte letters with a case (full-width Latin, Greek, Cyrillic,
// roman numerals).
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
