#pragma once
#include <string>
#include <string_view>

// Positions in code page 932 texts, where a lead byte and its trail byte make one character.
// Byte and character indexes count from 1 except where a routine says otherwise.
enum class TMbcsByteType { mbSingleByte, mbLeadByte, mbTrailByte };

// What the byte at `index` is, reading the text from its start.
TMbcsByteType ByteType(std::string_view text, int index);
// The same with `index` counted from 0.
TMbcsByteType StrByteType(const char* text, int index);
// The characters in the first `maxLength` bytes (a lead byte at the end counts whole).
int ByteToCharLen(std::string_view text, int maxLength);
// The bytes of the first `maxLength` characters.
int CharToByteLen(std::string_view text, int maxLength);
// The character holding byte `index`, and the first byte of character `index`; 0 out of range.
int ByteToCharIndex(std::string_view text, int index);
int CharToByteIndex(std::string_view text, int index);

// Delimiters are single-byte characters: a trail byte is never one.
bool IsDelimiter(std::string_view delimiters, std::string_view text, int index);
bool IsPathDelimiter(std::string_view text, int index);
// The position of the last byte of `text` that is one of `delimiters`, or 0.
int LastDelimiter(std::string_view delimiters, std::string_view text);
std::string ExcludeTrailingBackslash(std::string_view name);
