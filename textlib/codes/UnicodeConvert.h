#pragma once
#include <string>
#include <string_view>

class TMemoryStream;

// The editor's text (ANSI code page 932) to and from UTF-16 and UTF-8. Every conversion treats
// the text as zero-terminated: a NUL byte or zero unit ends it. The readers set `replaced` when a
// character had no form in the code page, or the input was malformed, and was written as "?",
// and when a character's form reads back as another character.
namespace codes {

// `units`: the UTF-16 bytes after the byte-order mark. A final odd byte is an incomplete unit.
std::string uniLETosjis(std::string_view units, bool* replaced = nullptr);
std::string uniBETosjis(std::string_view units, bool* replaced = nullptr);

// Write the byte-order mark and the units at the stream's position and leave the position after
// them. A null stream raises Exception "無効なMemoryStream." and writes nothing.
void sjisToUniLE(TMemoryStream* stream, std::string_view text);
void sjisToUniBE(TMemoryStream* stream, std::string_view text);

// Utf8Tosjis drops the first three bytes (the byte-order mark) without looking at them.
std::string Utf8Tosjis(std::string_view text, bool* replaced = nullptr);
std::string Utf8NTosjis(std::string_view text, bool* replaced = nullptr);
// The same within the text's own buffer, for a whole file's text.
void Utf8TosjisInPlace(std::string& text, bool* replaced = nullptr);
void Utf8NTosjisInPlace(std::string& text, bool* replaced = nullptr);

std::string sjisToUtf8(std::string_view text);   // EF BB BF and the UTF-8 form
std::string sjisToUtf8N(std::string_view text);  // the UTF-8 form alone

}  // namespace codes
