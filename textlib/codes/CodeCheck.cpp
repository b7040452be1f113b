#include "textlib/codes/CodeCheck.h"

#include <algorithm>
#include <cstddef>

namespace codes {

int STRICT_CHECK_LEN = 512;

namespace {

bool In(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

unsigned char At(std::string_view text, size_t pos) {
    return static_cast<unsigned char>(text[pos]);
}

bool IsBinaryByte(unsigned char c) {
    return c < 0x08 || c == 0xFF;
}

// The last byte is not examined.
bool HasBinaryStart(std::string_view text) {
    const size_t limit = std::min(static_cast<size_t>(std::max(STRICT_CHECK_LEN, 0)),
                                  text.empty() ? 0 : text.size() - 1);
    for (size_t i = 0; i < limit; ++i)
        if (IsBinaryByte(At(text, i))) return true;
    return false;
}

// The second byte of a double-byte character starting with 0xA1-0xDF. `pos` is on that byte and
// is left on the last byte looked at.
int CheckAfterEucOrKanaLead(std::string_view text, size_t& pos) {
    const unsigned char d = At(text, pos);
    if (In(d, 0xF0, 0xFE)) return CODE_EUC;
    if (In(d, 0xA1, 0xDF)) return CODE_EUC_OR_SJIS;
    if (In(d, 0xE0, 0xEF)) {
        // Both codes are still possible: the run of high bytes that follows may decide it. The
        // byte below 0x40 that ends the run is stepped over untested.
        int result = CODE_EUC_OR_SJIS;
        while (pos + 1 < text.size() && result == CODE_EUC_OR_SJIS) {
            const unsigned char c = At(text, ++pos);
            if (c < 0x40) break;
            if (In(c, 0x81, 0x8D) || In(c, 0x8F, 0x9C)) result = CODE_SJIS;
            else if (c == 0xFD || c == 0xFE) result = CODE_EUC;
        }
        return result;
    }
    if (d <= 0x9F) return CODE_SJIS;
    return CODE_ASCII;  // 0xA0 or 0xFF decide nothing
}

// Applies the rule for the byte at `pos`, leaving `pos` on the last byte it took. Returns the new
// result, or CODE_ASCII when the byte decides nothing.
int CheckCharacter(std::string_view text, size_t& pos) {
    const unsigned char c = At(text, pos);
    if (c == 0x1B) {
        ++pos;
        if (At(text, pos) != 0x24 || pos + 1 >= text.size()) return CODE_ASCII;
        const unsigned char set = At(text, ++pos);
        if (set == 0x42) return CODE_JIS83;
        if (set == 0x40) return CODE_JIS78;
        return CODE_ASCII;
    }
    if (IsBinaryByte(c)) return CODE_BINARY;
    if (c <= 0x7F) return CODE_ASCII;
    if (In(c, 0x81, 0x8D) || In(c, 0x8F, 0x9F)) return CODE_SJIS;
    if (c == 0x8E) {
        const unsigned char d = At(text, ++pos);
        if (In(d, 0x40, 0x7E) || In(d, 0x80, 0xA0) || In(d, 0xE0, 0xFC)) return CODE_SJIS;
        if (In(d, 0xA1, 0xDF)) return CODE_EUC_OR_SJIS;
        return CODE_ASCII;
    }
    if (In(c, 0xA1, 0xDF)) {
        ++pos;
        return CheckAfterEucOrKanaLead(text, pos);
    }
    if (In(c, 0xF0, 0xFE)) return CODE_EUC;
    if (In(c, 0xE0, 0xEF)) {
        const unsigned char d = At(text, ++pos);
        if (In(d, 0x40, 0x7E) || In(d, 0x80, 0xA0)) return CODE_SJIS;
        if (d == 0xFD || d == 0xFE) return CODE_EUC;
        if (In(d, 0xA1, 0xFC)) return CODE_EUC_OR_SJIS;
        return CODE_ASCII;
    }
    return CODE_ASCII;  // 0x80, 0xA0
}

// The length of the well-formed UTF-8 sequence at `pos`, 0 when it is malformed. A sequence cut
// off by the end of the text is well-formed so far: its length reaches past the end.
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
    const unsigned char c = At(text, pos);
    size_t length;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (In(c, 0xC2, 0xDF)) {
        length = 2;
    } else if (In(c, 0xE0, 0xEF)) {
        length = 3;
        if (c == 0xE0) secondLow = 0xA0;
        if (c == 0xED) secondHigh = 0x9F;  // no surrogates
    } else if (In(c, 0xF0, 0xF4)) {
        length = 4;
        if (c == 0xF0) secondLow = 0x90;
        if (c == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return length;
        const unsigned char next = At(text, pos + i);
        if (i == 1 ? !In(next, secondLow, secondHigh) : !In(next, 0x80, 0xBF)) return 0;
    }
    return length;
}

// UTF-8 without a mark: every sequence that starts within STRICT_CHECK_LEN bytes of the first
// byte above 0x7F is well-formed, and one of them is complete. ASCII before that byte says
// nothing either way; a text cut off inside its last character still counts.
bool LooksLikeUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && At(text, pos) < 0x80) ++pos;
    if (pos == text.size() || STRICT_CHECK_LEN <= 0) return false;
    const size_t end = std::min(text.size(), pos + static_cast<size_t>(STRICT_CHECK_LEN));
    bool complete = false;
    while (pos < end) {
        if (At(text, pos) < 0x80) {
            ++pos;
            continue;
        }
        const size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) return false;
        pos += length;
        complete = complete || pos <= text.size();
    }
    return complete;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

int InCodeCheck(std::string_view text) {
    if (HasBinaryStart(text)) return CODE_BINARY;

    // A control byte past the binary test's window (a BEL in a page's formatting macros, say)
    // makes the text binary only when no Japanese byte after it decides the code: it used to end
    // the pass, and a Shift-JIS page whose first Japanese comes after such a byte was taken for
    // binary data.
    int result = CODE_ASCII;
    bool binaryByte = false;
    for (size_t pos = 0; (result == CODE_ASCII || result == CODE_EUC_OR_SJIS) && pos + 1 < text.size(); ++pos) {
        const int found = CheckCharacter(text, pos);
        if (found == CODE_BINARY) binaryByte = true;
        else if (found != CODE_ASCII) result = found;
    }
    if (binaryByte && (result == CODE_ASCII || result == CODE_EUC_OR_SJIS)) return CODE_BINARY;
    return result;
}

int InCodeCheckEx(std::string_view text) {
    if (text.empty()) return CODE_BINARY;
    if (StartsWith(text, "\xFF\xFE")) return CODE_UTF16LE;
    if (StartsWith(text, "\xFE\xFF")) return CODE_UTF16BE;
    // Three bytes suffice: the mark alone is an empty UTF-8 text, as the UTF-8 writer saves it.
    if (StartsWith(text, "\xEF\xBB\xBF")) return CODE_UTF8;
    if (LooksLikeUtf8(text)) return CODE_UTF8N;
    return InCodeCheck(text);
}

}  // namespace codes
