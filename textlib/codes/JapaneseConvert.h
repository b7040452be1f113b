#pragma once
#include <string>
#include <string_view>

// Whole texts between 7-bit JIS, EUC-JP and Shift-JIS. JIS output switches with ESC $ B and
// ESC ( J only; half-width katakana become full width where the target has no half-width form.
// A character cut off by the end of the text is copied as the bytes it has.
namespace codes {

std::string jis2sjis(std::string_view text);
std::string jis2euc(std::string_view text);
std::string euc2sjis(std::string_view text);
std::string euc2jis83(std::string_view text);
std::string sjis2euc(std::string_view text);
std::string sjis2jis83(std::string_view text);

// Converts from the detected code (InCodeCheck) to `target`: 2 JIS, 4 EUC-JP or 5 Shift-JIS.
// Text whose code is unknown, undecided or already the target comes back unchanged.
std::string ConvertJCode(std::string_view text, int target);

// The same with the source code given.
std::string StrictConvertJCode(std::string_view text, int source, int target);

}  // namespace codes
