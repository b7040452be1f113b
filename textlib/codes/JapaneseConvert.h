#pragma once
#include <string>
#include <string_view>

// Whole texts between 7-bit JIS, EUC-JP and Shift-JIS. JIS output switches with ESC $ B and
// ESC ( J only; half-width katakana become full width where the target has no half-width form.
// A character cut off by the end of the text is copied as the bytes it has, except into JIS and
// EUC from Shift-JIS: there every Shift-JIS character JIS X 0208 cannot hold (the vendor
// extensions at lead bytes ED-EE and FA-FC, the user-defined area F0-F9) and every byte that
// begins no character is written as the geta mark "〓", and `replaced` is set, so that nothing
// outside the target code is ever written.
namespace codes {

std::string jis2sjis(std::string_view text);
std::string jis2euc(std::string_view text);
std::string euc2sjis(std::string_view text);
// The same within the text's own buffer, as Shift-JIS is never longer: a whole file read needs no
// second one.
void euc2sjisInPlace(std::string& text);
std::string euc2jis83(std::string_view text);
std::string sjis2euc(std::string_view text, bool* replaced = nullptr);
std::string sjis2jis83(std::string_view text, bool* replaced = nullptr);

// Converts from the detected code (InCodeCheck) to `target`: 2 JIS, 4 EUC-JP or 5 Shift-JIS.
// Text whose code is unknown, undecided or already the target comes back unchanged.
std::string ConvertJCode(std::string_view text, int target, bool* replaced = nullptr);

// The same with the source code given.
std::string StrictConvertJCode(std::string_view text, int source, int target, bool* replaced = nullptr);

}  // namespace codes
