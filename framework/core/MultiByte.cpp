/*
 * Converts between byte and character positions in texts that mix one-byte and two-byte
 * characters, and finds delimiters in them. A trail byte cannot be told by its value, so
 * ForEachChar walks from the start of the text, and a visitor ends the walk by returning false.
 * The position routines share this walk, so their cost grows with the distance covered.
 */
#include "framework/core/MultiByte.h"

#include <cstring>

#include "framework/core/StringRoutines.h"

namespace {

// Walks the characters of a text: each step gives a character's first byte and length.
template <typename Visit>
void ForEachChar(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = AnsiCharLength(text, i);
        if (!visit(i, length)) return;
        i += length;
    }
}

}  // namespace

TMbcsByteType ByteType(std::string_view text, int index) {
    TMbcsByteType type = TMbcsByteType::mbSingleByte;
    if (index < 1 || static_cast<std::size_t>(index) > text.size()) return type;
    const std::size_t at = static_cast<std::size_t>(index - 1);
    ForEachChar(text, [&](std::size_t start, std::size_t length) {
        // Passes over characters that end before the wanted byte. In a two-byte character followed
        // by 'a', indexes 1, 2 and 3 give lead, trail and single.
        if (at >= start + length) return true;
        type = length == 1 ? TMbcsByteType::mbSingleByte : (at == start ? TMbcsByteType::mbLeadByte : TMbcsByteType::mbTrailByte);
        return false;
    });
    return type;
}

TMbcsByteType StrByteType(const char* text, int index) { return ByteType(text ? text : "", index + 1); }

int ByteToCharLen(std::string_view text, int maxLength) {
    if (maxLength <= 0) return 0;
    // ByteToCharIndex answers 0 past the end, so a longer length is first cut to the text; an
    // empty text still gives 0.
    if (static_cast<std::size_t>(maxLength) > text.size()) maxLength = static_cast<int>(text.size());
    return ByteToCharIndex(text, maxLength);
}

int CharToByteLen(std::string_view text, int maxLength) {
    if (maxLength <= 0) return 0;
    int chars = 0, bytes = 0;
    ForEachChar(text, [&](std::size_t start, std::size_t length) {
        // Tested before counting, so `bytes` stays at the end of the last character taken: for a
        // two-byte character and 'a', lengths 1, 2 and 3 give 2, 3 and 3.
        if (chars == maxLength) return false;
        ++chars;
        bytes = static_cast<int>(start + length);
        return true;
    });
    return bytes;
}

int ByteToCharIndex(std::string_view text, int index) {
    if (index < 1 || static_cast<std::size_t>(index) > text.size()) return 0;
    const std::size_t at = static_cast<std::size_t>(index - 1);
    int chars = 0;
    ForEachChar(text, [&](std::size_t start, std::size_t length) {
        ++chars;
        return at >= start + length;
    });
    return chars;
}

int CharToByteIndex(std::string_view text, int index) {
    if (index < 1) return 0;
    int chars = 0, byte = 0;
    ForEachChar(text, [&](std::size_t start, std::size_t) {
        if (++chars < index) return true;
        byte = static_cast<int>(start) + 1;
        return false;
    });
    return byte;
}

bool IsDelimiter(std::string_view delimiters, std::string_view text, int index) {
    if (index < 1 || static_cast<std::size_t>(index) > text.size()) return false;
    // The byte 0x5C is a backslash alone but may also be a trail byte, so its kind is checked as
    // well as its value.
    return ByteType(text, index) == TMbcsByteType::mbSingleByte &&
           delimiters.find(text[static_cast<std::size_t>(index - 1)]) != std::string_view::npos;
}

bool IsPathDelimiter(std::string_view text, int index) { return IsDelimiter("\\", text, index); }

int LastDelimiter(std::string_view delimiters, std::string_view text) {
    int last = 0;
    ForEachChar(text, [&](std::size_t start, std::size_t length) {
        if (length == 1 && delimiters.find(text[start]) != std::string_view::npos) last = static_cast<int>(start) + 1;
        return true;
    });
    return last;
}

std::string ExcludeTrailingBackslash(std::string_view name) {
    if (IsPathDelimiter(name, static_cast<int>(name.size()))) name.remove_suffix(1);
    return std::string(name);
}
