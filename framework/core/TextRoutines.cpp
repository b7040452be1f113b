/*
 * Works on raw character buffers: finds where a line starts, cuts text into items for a string
 * list, and converts bytes to and from hexadecimal digits. The routines keep no state between
 * calls and rely on the caller's buffers being large enough.
 */
#include "framework/core/TextRoutines.h"

#include <string>

#include "framework/core/Strings.h"

namespace {

// Shift-JIS lead bytes start a two-byte character.
bool IsLeadByte(char c) {
    // A plain char may be signed, so the ranges are compared on the unsigned value.
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Looks only at the byte before, so a position on a line feed belongs to the line that feed ends.
const char* LineStart(const char* buffer, const char* position) {
    while (position > buffer && position[-1] != '\n') --position;
    return position;
}

int ExtractStrings(const TSysCharSet& separators, const TSysCharSet& whiteSpace, const char* content,
                   TStrings* strings) {
    if (!content || !*content) return 0;
    int count = 0;
    const char* tail = content;
    if (strings) strings->BeginUpdate();
    try {
        while (true) {
            while (*tail && (whiteSpace.Contains(*tail) || IsLineEnd(*tail))) ++tail;
            const char* head = tail;
            char quote = 0;
            // With "," as separator and a space as white space, "a, 'b,c',,d" gives a, 'b,c' and
            // d, so 3. An open quote also holds line ends, and one never closed runs to the end of
            // the text.
            while (*tail && (quote || (!separators.Contains(*tail) && !IsLineEnd(*tail)))) {
                if (IsQuote(*tail) && (!quote || quote == *tail)) quote = quote ? 0 : *tail;
                // A trail byte can equal a separator, so it is stepped over unseen; a lead byte
                // right before the NUL counts as one, keeping the scan inside the text.
                tail += IsLeadByte(*tail) && tail[1] ? 2 : 1;
            }
            if (tail != head) {
                if (strings) strings->Add(std::string(head, tail));
                ++count;
            }
            if (!*tail) break;
            ++tail;
        }
    } catch (...) {
        if (strings) strings->EndUpdate();
        throw;
    }
    if (strings) strings->EndUpdate();
    return count;
}

void BinToHex(const void* buffer, char* text, int count) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (int i = 0; i < count; ++i) {
        text[2 * i] = Digits[bytes[i] >> 4];
        text[2 * i + 1] = Digits[bytes[i] & 0x0F];
    }
}

int HexToBin(const char* text, void* buffer, int count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    int made = 0;
    while (made < count) {
        const int high = HexDigit(text[2 * made]);
        // The second character is read only after a valid first one, so a NUL in first place is
        // never passed. "1F2" makes one byte, 0x1F.
        const int low = high < 0 ? -1 : HexDigit(text[2 * made + 1]);
        if (low < 0) break;
        bytes[made++] = static_cast<unsigned char>(high << 4 | low);
    }
    return made;
}
