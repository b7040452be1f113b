#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The character classes of the expression language and the Shift-JIS-aware text helpers its
// scanners share. A double-byte character is always taken whole: its trail byte may look like
// "^", "|" or "~" but never acts as one.
namespace calcsyntax {

// % & * + - / ^ | ~
bool IsOperatorChar(char c);
// The operators and ( ) , : what may stand before a bracket or after its closing one.
bool IsBoundaryChar(char c);
// What cuts an expression into tokens: the boundary characters and the space.
bool IsDelimiter(char c);

// Bytes taken by the character at pos: 2 for a lead byte with a byte after it, else 1.
std::size_t CharLength(std::string_view text, std::size_t pos);

// Removes control characters and spaces from both ends.
std::string_view Trim(std::string_view text);

// True when the "+" or "-" that begins rest continues the number written so far in piece, as the
// exponent sign of "1E-6" or "2.5e+3".
bool IsExponentSign(std::string_view piece, std::string_view rest);

// The end of the last boundary character in text (0 when there is none): what follows it is the
// trailing name or number.
std::size_t TrailingOperandStart(std::string_view text);

// Comparison without regard to the case of single-byte letters.
std::string FoldCase(std::string_view text);
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// The name of a "name=value" line (the whole line when it holds no "=") and its value.
std::string_view LineName(std::string_view line);
std::string_view LineValue(std::string_view line);

}  // namespace calcsyntax
