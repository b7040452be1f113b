#pragma once
#include <string_view>

// Reads a decimal number the way the run-time library's Val does: blanks before it, a sign,
// digits with an optional "." and fraction, an optional exponent. Returns 0 when the whole text
// is that number (in `value`), else the 1-based position of the first byte that does not fit
// (one past the end when the text stops too early); `value` is then left alone.
int ReadDecimal(std::string_view text, double& value);
