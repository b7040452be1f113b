#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Decoding rules both implementations share, so malformed text comes out the same on each side.
namespace platform::detail {

inline bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The length of the undecodable unit starting at `pos`: a lead byte with a following trail-range
// byte is one undefined pair, anything else is one byte.
inline size_t UndecodableLength(std::string_view ansi, size_t pos, bool lead) {
    return lead && pos + 1 < ansi.size() && IsTrailByte(static_cast<unsigned char>(ansi[pos + 1])) ? 2 : 1;
}

// Where the character at `pos` of an UTF-16 text ends: a surrogate pair is one character.
inline size_t WideCharLength(std::u16string_view wide, size_t pos) {
    const char16_t unit = wide[pos];
    return unit >= 0xD800 && unit <= 0xDBFF && pos + 1 < wide.size() && wide[pos + 1] >= 0xDC00 &&
                   wide[pos + 1] <= 0xDFFF
               ? 2
               : 1;
}

}  // namespace platform::detail
