#include "framework/platform/Utf8.h"

#include "framework/platform/Utf8Rules.h"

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
        char32_t cp;
        size_t used;
        if (detail::ReadUtf8(reinterpret_cast<const unsigned char*>(utf8.data()), n, i, cp, used)) {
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
            next = detail::PutUtf8(next, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(wide[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            next = detail::PutUtf8(next, kReplacementChar);
        } else {
            next = detail::PutUtf8(next, unit);
        }
    }
    out.resize(static_cast<size_t>(next - out.data()));
    return out;
}

}  // namespace platform
