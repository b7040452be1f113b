#pragma once
#include <string>
#include <string_view>

// The program's text is ANSI code page 932 (Shift-JIS) bytes; these convert it at the edges that
// need UTF-16 or UTF-8. Both implementations behave the same way on malformed input:
//  - ANSI to UTF-16: a byte that does not begin a defined character becomes U+30FB (the code
//    page's own default character). A lead byte followed by a byte of the trail range is taken as
//    one undefined pair; a lead byte at the end of the text or before a byte outside the trail
//    range is taken alone and decoding goes on with the next byte.
//  - UTF-16 to ANSI: a character without a form in the code page, a character outside the basic
//    plane and an unpaired surrogate each become one "?", and `replaced` is set. No best-fit
//    look-alikes are substituted.
//  - UTF-8 input: each maximal ill-formed subsequence becomes U+FFFD (so "?" in ANSI).
namespace platform {

constexpr unsigned kShiftJisCodePage = 932;
constexpr char16_t kUndecodableAnsiChar = u'\u30FB';
constexpr char kUnmappableAnsiChar = '?';

// The ANSI code page the program runs with (GetACP on Windows; the POSIX side always uses 932).
unsigned AnsiCodePage();

// True when the byte begins a double-byte character of code page 932.
bool IsLeadByte(unsigned char byte);

std::u16string AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::u16string_view wide, bool* replaced = nullptr);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8, bool* replaced = nullptr);

// UTF-16 as a file holds it: bytes in either order, straight to and from ANSI in one pass.
// AnsiToUtf16 starts the result with the byte-order mark when asked. Utf16ToAnsi reads the units
// up to the first zero unit; a final odd byte is an incomplete unit and becomes "?". It sets
// `replaced` as WideToAnsi does, and also when a character is written as bytes that read back as
// another one (the private-use characters the code page writes as A0, FD, FE and FF), since such
// a text would not save back as it was read.
std::string AnsiToUtf16(std::string_view ansi, bool bigEndian, bool byteOrderMark);
std::string Utf16ToAnsi(std::string_view bytes, bool bigEndian, bool* replaced = nullptr);

}  // namespace platform
