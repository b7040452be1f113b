#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the calculator reads and writes them. Every intermediate value is written back into the
// expression text, so these two directions must round-trip: values are written with 15 significant
// digits, in the "1.5E-7" form for very small or large values, and the readers accept it.

// FloatToStr, always with "." as the decimal point: the expression's own number syntax, whatever
// the user's decimal separator.
std::string CalcFloatToStr(double value);

// Reads an operand: "$" and hexadecimal digits (no ".") give a sign-extended 32-bit integer, anything
// else is read as a decimal number, blanks around it allowed. False when the text is no number; a
// decimal value beyond the range of a double raises EOverflow.
bool ParseCalcValue(std::string_view text, double& value);

// A decimal number with optional blanks around it, as typed by a user (no "$" form).
bool TextToFloat(std::string_view text, double& value);

// A whole number that fits in 32 bits: optional sign, then decimal digits or "$" and hex digits.
bool TextToInt(std::string_view text, std::int32_t& value);
