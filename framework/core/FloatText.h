#pragma once
#include <string>

// Floating-point values as text, as Format and FloatToStr write them.
enum class FloatFormat {
    General,   // shortest of fixed and scientific, at most `precision` significant digits
    Exponent,  // "-d.dddE+ddd": `precision` significant digits, at least `digits` exponent digits
    Fixed,     // "-ddd.dd" with `digits` decimals
    Number,    // as Fixed with thousands separators
    Currency,  // as Number with the currency sign
};

// `digits` is the minimum exponent width for General and Exponent and the number of decimals
// for the others. The separators and the currency's sign and order are the format variables.
std::string FloatToText(double value, FloatFormat format, int precision, int digits);
