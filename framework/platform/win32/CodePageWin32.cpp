/*
 * Converts between Shift-JIS bytes and UTF-16 through the Windows conversion calls. Both
 * directions try the whole text in one strict pass and fall back to a loop over single characters
 * when something in it has no counterpart, so that each bad character gives one replacement and
 * the rest survives. The fixed Shift-JIS code page is used whatever the system's own code page is.
 */
#include <windows.h>

#include "framework/platform/CodePage.h"
#include "framework/platform/CodePageRules.h"
#include "framework/platform/SystemCodePage.h"

namespace platform {
namespace {

// The casts below depend on this: they only view the same units under another type.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

// Decodes exactly one unit of `length` bytes; false when the code page does not define it.
bool DecodeUnit(const char* bytes, int length, char16_t& result) {
    wchar_t unit[2];
    const int n = MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes, length, unit, 2);
    // Zero means the bytes are not defined; more than one unit is refused as well, since the
    // caller stores a single one.
    if (n != 1) return false;
    result = static_cast<char16_t>(unit[0]);
    return true;
}

// The slow path for text with undecodable bytes: one character at a time.
std::u16string DecodeCharByChar(std::string_view ansi) {
    std::u16string out;
    out.reserve(ansi.size());
    size_t pos = 0;
    while (pos < ansi.size()) {
        const bool lead = IsLeadByte(static_cast<unsigned char>(ansi[pos]));
        const size_t length = lead ? detail::UndecodableLength(ansi, pos, true) : 1;
        char16_t c;
        // A lead byte whose length comes back as 1 has no usable second byte, so it is replaced
        // without a decoding attempt. Both branches move on by the same length.
        if (length == (lead ? 2u : 1u) && DecodeUnit(ansi.data() + pos, static_cast<int>(length), c)) {
            out.push_back(c);
            pos += length;
        } else {
            out.push_back(kUndecodableAnsiChar);
            pos += length;
        }
    }
    return out;
}

// Encodes without best-fit look-alikes; reports whether the default character was used.
std::string EncodeStrict(std::u16string_view wide, bool& usedDefault) {
    BOOL used = FALSE;
    const int size = static_cast<int>(wide.size());
    // The first call only measures. It sets the flag too, so the flag is cleared before the call
    // that writes.
    const int needed = WideCharToMultiByte(kShiftJisCodePage, WC_NO_BEST_FIT_CHARS, Wide(wide.data()), size,
                                           nullptr, 0, "?", &used);
    std::string out(static_cast<size_t>(needed), '\0');
    used = FALSE;
    WideCharToMultiByte(kShiftJisCodePage, WC_NO_BEST_FIT_CHARS, Wide(wide.data()), size, out.data(), needed,
                        "?", &used);
    usedDefault = used != FALSE;
    return out;
}

// The slow path for text with unmappable characters: one character at a time, a surrogate pair
// or an unpaired surrogate giving one "?".
std::string EncodeCharByChar(std::u16string_view wide) {
    std::string out;
    out.reserve(wide.size() * 2);
    size_t pos = 0;
    while (pos < wide.size()) {
        const size_t length = detail::WideCharLength(wide, pos);
        const char16_t c = wide[pos];
        bool used = false;
        // Surrogates skip the encoder and leave the bytes empty, which the next step turns into
        // one replacement. "A" followed by a surrogate pair gives two bytes in all.
        std::string bytes = length == 1 && !(c >= 0xD800 && c <= 0xDFFF) ? EncodeStrict(wide.substr(pos, 1), used)
                                                                           : std::string();
        if (bytes.empty() || used) bytes.assign(1, kUnmappableAnsiChar);
        out += bytes;
        pos += length;
    }
    return out;
}

}  // namespace

unsigned AnsiCodePage() { return GetACP(); }

bool IsLeadByte(unsigned char byte) { return IsDBCSLeadByteEx(kShiftJisCodePage, byte) != FALSE; }

std::u16string detail::SystemAnsiToWide(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    // Shift-JIS gives no more than one UTF-16 unit per byte, so this is enough room. The two bytes
    // 93 FA become one unit, and the resize drops the other.
    std::u16string out(ansi.size(), u'\0');
    // The strict flag makes the call fail on any undefined byte instead of replacing it silently.
    const int n = MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, ansi.data(), size, Wide(out.data()),
                                      size);
    if (n <= 0) return DecodeCharByChar(ansi);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string detail::SystemWideToAnsi(std::u16string_view wide, bool* replaced) {
    bool used = false;
    std::string out = wide.empty() ? std::string() : EncodeStrict(wide, used);
    // A "?" already in the text does not set the flag, so only real replacements lead to the slow
    // path and are reported.
    if (used) out = EncodeCharByChar(wide);
    if (replaced) *replaced = used;
    return out;
}

}  // namespace platform
