#pragma once
#include <cstddef>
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

// True when the "+" or "-" that begins rest continues the number written so far in piece, as the
// exponent sign of "1E-6" or "2.5e+3".
bool IsExponentSign(std::string_view piece, std::string_view rest);

// The end of the last boundary character in text (0 when there is none): what follows it is the
// trailing name or number.
std::size_t TrailingOperandStart(std::string_view text);

// The name of a "name=value" line (the whole line when it holds no "=") and its value.
std::string_view LineName(std::string_view line);
std::string_view LineValue(std::string_view line);

}  // namespace calcsyntax
