#include "framework/platform/Utf8.h"

namespace platform {
namespace {

// Writes the UTF-16 form of a code point at `out` and returns the position after it.
char16_t* PutCodePoint(char16_t* out, char32_t cp) {
    if (cp < 0x10000) {
        *out++ = static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    return out;
}

// Writes the UTF-8 form of a code point at `out` and returns the position after it; the caller
// has room for four bytes.
char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The allowed range of the second byte after a given lead byte (Unicode table 3-7); the
// later continuation bytes are always 80..BF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
    }
}

int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u16string Utf8ToWide(std::string_view utf8, bool* malformed) {
    // A UTF-8 text never has more UTF-16 units than bytes: size once, cut back at the end.
    std::u16string out(utf8.size(), u'\0');
    char16_t* next = out.data();
    bool bad = false;
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            *next++ = lead;
            ++i;
            continue;
        }
        const int length = SequenceLength(lead);
        char32_t cp = lead & (0x7F >> length);
        size_t used = 1;
        bool complete = length != 0;
        for (int k = 1; complete && k < length; ++k) {
            if (i + k >= n) { complete = false; break; }
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            const bool fits = k == 1 ? SecondByteFits(lead, next) : (next >= 0x80 && next <= 0xBF);
            if (!fits) { complete = false; break; }
            cp = (cp << 6) | (next & 0x3F);
            ++used;
        }
        if (complete) {
            next = PutCodePoint(next, cp);
        } else {
            *next++ = kReplacementChar;  // one replacement for the maximal ill-formed part
            bad = true;
        }
        i += used;
    }
    out.resize(static_cast<size_t>(next - out.data()));
    if (malformed) *malformed = bad;
    return out;
}

std::string WideToUtf8(std::u16string_view wide) {
    // Sized for the longest form (three bytes a unit) and cut back once, so the loop never grows it.
    std::string out(wide.size() * 3, '\0');
    char* next = out.data();
    const size_t n = wide.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t unit = wide[i];
        if (unit < 0x80) {
            *next++ = static_cast<char>(unit);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            next = PutUtf8(next, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(wide[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            next = PutUtf8(next, kReplacementChar);
        } else {
            next = PutUtf8(next, unit);
        }
    }
    out.resize(static_cast<size_t>(next - out.data()));
    return out;
}

}  // namespace platform
