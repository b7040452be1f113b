/*
 * Converts between bytes and WChar codes and decodes the escapes of patterns. The readers take
 * their position by reference and move it past what they read, so calls can follow one another.
 * GetQuotedWChar builds on the rest: it takes one character with GetWChar and leaves numeric
 * escapes to HexStrToInt or OctStrToInt, which share ReadDigits.
 */
#include "textlib/grep/WChar.h"

#include "framework/platform/CodePage.h"
#include "textlib/grep/RegExpErrors.h"

WChar GetWChar(std::string_view text, std::size_t& position) {
    if (position < 1 || position > text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[position - 1]);
    // As the position is 1-based, text[position] is already the byte after the lead. The trail
    // byte's value is not checked.
    if (platform::IsLeadByte(lead) && position < text.size()) {
        const auto trail = static_cast<unsigned char>(text[position]);
        position += 2;
        return static_cast<WChar>(lead << 8 | trail);
    }
    position += 1;
    return lead;
}

WChar PCharGetWChar(const char*& p) {
    const auto lead = static_cast<unsigned char>(*p);
    if (lead == 0) return 0;
    if (platform::IsLeadByte(lead) && p[1] != '\0') {
        const auto trail = static_cast<unsigned char>(p[1]);
        p += 2;
        return static_cast<WChar>(lead << 8 | trail);
    }
    p += 1;
    return lead;
}

std::string WCharToStr(WChar c) {
    const auto high = static_cast<unsigned char>(c >> 8);
    // A high byte that is no lead byte is dropped: if 0x01 is none, 0x0141 gives just "A".
    if (platform::IsLeadByte(high)) return {static_cast<char>(high), static_cast<char>(c & 0xFF)};
    return std::string(1, static_cast<char>(c & 0xFF));
}

int HexWCharToInt(WChar c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int OctWCharToInt(WChar c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

namespace {

// Reads ahead with a copy of the position, so the character that ends the number stays unread. In
// base 16, "1F5G" goes 1, 31, 501 and stops at G with three digits; the end of the text reads as
// 0, which is no digit.
long ReadDigits(std::string_view text, std::size_t& position, int maxDigits, int& digits, int base,
                int (*digitValue)(WChar)) {
    long value = 0;
    digits = 0;
    while (digits < maxDigits) {
        std::size_t next = position;
        const int d = digitValue(GetWChar(text, next));
        if (d < 0) break;
        value = value * base + d;
        position = next;
        ++digits;
    }
    return value;
}

}  // namespace

long HexStrToInt(std::string_view text, std::size_t& position, int maxDigits, int& digits) {
    return ReadDigits(text, position, maxDigits, digits, 16, HexWCharToInt);
}

long OctStrToInt(std::string_view text, std::size_t& position, int maxDigits, int& digits) {
    return ReadDigits(text, position, maxDigits, digits, 8, OctWCharToInt);
}

WChar GetQuotedWChar(std::string_view text, std::size_t& position) {
    const std::size_t escapeAt = position;
    const WChar c = GetWChar(text, position);
    int digits = 0;
    switch (c) {
    case 0:
        throw ERegExpParser(remsg::kNeedCharAfterBackslash, position);
    case 'b': return 0x08;
    case 'n': return 0x0A;
    case 'r': return 0x0D;
    case 't': return 0x09;
    case 'x': {
        const long value = HexStrToInt(text, position, 4, digits);
        if (digits == 0) throw ERegExpParser(remsg::kBadHex, position);
        // Four hexadecimal digits reach at most 0xFFFF, so the cast loses nothing.
        return static_cast<WChar>(value);
    }
    default:
        if (OctWCharToInt(c) < 0) return c;
        // The first digit has already been read as c; going back makes it count, so "101" gives
        // 65.
        position = escapeAt;
        const long value = OctStrToInt(text, position, 6, digits);
        // Six octal digits can exceed a WChar: 177777 is 65535 and passes, 200000 is 65536 and
        // raises.
        if (value > 0xFFFF) throw ERegExpParser(remsg::kBadOctal, position);
        return static_cast<WChar>(value);
    }
}

const std::array<bool, 256>& LeadByteTable() {
    // Filled on the first call and kept, so later calls return the same table.
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = platform::IsLeadByte(static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}
