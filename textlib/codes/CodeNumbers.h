#pragma once

// The program's character-code and line-end numbers. Pages and the settings file store them, so
// the values never change.
namespace codes {

constexpr int CODE_ASCII = 0;         // no byte that belongs to a Japanese code
constexpr int CODE_BINARY = 1;        // a byte below 0x08 or 0xFF
constexpr int CODE_JIS83 = 2;         // 7-bit JIS, ESC $ B
constexpr int CODE_JIS78 = 3;         // 7-bit JIS, ESC $ @
constexpr int CODE_EUC = 4;
constexpr int CODE_SJIS = 5;
constexpr int CODE_EUC_OR_SJIS = 6;   // valid in both, undecided
constexpr int CODE_UTF16LE = 7;
constexpr int CODE_UTF16BE = 8;
constexpr int CODE_UTF8 = 9;          // with the byte-order mark EF BB BF
constexpr int CODE_UTF8N = 10;        // without it

constexpr int RC_NONE = 0;
constexpr int RC_CRLF = 1;
constexpr int RC_CR = 2;
constexpr int RC_LF = 3;

}  // namespace codes
