#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The engine's character: a single byte b is b, a double-byte character is lead * 256 + trail.
// Code 0 marks the end of a text; 0xFFFF never stands for a character.
using WChar = std::uint16_t;

// Reads the character at the 1-based byte position and moves past it; 0 when the position is
// before the text or past its end. A lead byte at the very end is taken alone.
WChar GetWChar(std::string_view text, std::size_t& position);

// Reads the character at `p` in zero-terminated text and moves past it; 0 at the terminating NUL,
// without moving. A lead byte right before the NUL is taken alone, so nothing past the NUL is read.
WChar PCharGetWChar(const char*& p);

// The character's bytes: two when its high byte is a lead byte, else the low byte alone.
std::string WCharToStr(WChar c);

// The digit's value, or -1 when the character is not a digit of that base.
int HexWCharToInt(WChar c);
int OctWCharToInt(WChar c);

// The value of up to `maxDigits` hexadecimal or octal digits at the position, which moves past them.
// `digits` receives how many were read.
long HexStrToInt(std::string_view text, std::size_t& position, int maxDigits, int& digits);
long OctStrToInt(std::string_view text, std::size_t& position, int maxDigits, int& digits);

// The character an escape stands for; `position` is just after the backslash and moves past the
// escape. Raises ERegExpParser for a backslash at the end and for malformed numeric escapes.
WChar GetQuotedWChar(std::string_view text, std::size_t& position);

// Whether each byte is a lead byte of the code page: the inner loops look it up rather than call.
const std::array<bool, 256>& LeadByteTable();
