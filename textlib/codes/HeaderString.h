#pragma once
#include <string>
#include <string_view>

// Japanese text in mail headers as MIME encoded words in ISO-2022-JP.
namespace codes {

// Each run of double-byte characters and half-width katakana becomes one encoded word
// "=?ISO-2022-JP?B?...?=" whose JIS text returns to ASCII at its end; the rest is copied.
std::string CreateHeaderString(std::string_view sjis);

// Replaces every encoded word (prefix matched without regard to case) with its decoded JIS text
// followed by ESC ( J. The result is JIS text.
std::string DecodeHeaderString(std::string_view header);

}  // namespace codes
