#include <iconv.h>

#include <bit>
#include <cerrno>
#include <stdexcept>

#include "framework/platform/CodePage.h"
#include "framework/platform/CodePageRules.h"
#include "framework/platform/SystemCodePage.h"

// Code page 932 through the C library's converters. The C library's table and the Windows one
// differ in a handful of characters; the few lines below bring the C library to the Windows
// behaviour, so a text converts to the same bytes on both sides.
namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "UTF-16LE is used as the host's char16_t");

class Converter {
public:
    Converter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("the C library has no converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(FHandle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at a byte sequence it cannot convert, with
    // `in` left on it.
    bool Convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        char* source = const_cast<char*>(in);
        const size_t result = iconv(FHandle, &source, &inLeft, &out, &outLeft);
        in = source;
        if (result == static_cast<size_t>(-1) && errno == E2BIG)
            throw std::logic_error("code page conversion output buffer too small");
        return result != static_cast<size_t>(-1);
    }

private:
    iconv_t FHandle;
};

Converter& Decoder() {
    thread_local Converter decoder("UTF-16LE", "CP932");
    return decoder;
}

Converter& Encoder() {
    thread_local Converter encoder("CP932", "UTF-16LE");
    return encoder;
}

// Windows decodes 0x80 as U+0080; the C library does not know it.
constexpr unsigned char kWindowsOnlyByte = 0x80;

// Characters the C library maps into the code page that Windows does not map without best fit.
bool IsCLibraryOnlyMapping(char16_t c) {
    switch (c) {
    case 0x00A2: case 0x00A3: case 0x00A5: case 0x00AC: case 0x2014:
    case 0x2016: case 0x203E: case 0x2212: case 0x301C:
        return true;
    default:
        return false;
    }
}

// The private-use characters Windows writes as the single bytes A0, FD, FE and FF.
int WindowsPrivateUseByte(char16_t c) {
    switch (c) {
    case 0xF8F0: return 0xA0;
    case 0xF8F1: return 0xFD;
    case 0xF8F2: return 0xFE;
    case 0xF8F3: return 0xFF;
    default: return -1;
    }
}

bool NeedsSpecialEncoding(char16_t c) {
    return (c >= 0xD800 && c <= 0xDFFF) || c == kWindowsOnlyByte || IsCLibraryOnlyMapping(c) ||
           WindowsPrivateUseByte(c) >= 0;
}

// Encodes a run of characters that needs no special handling; an unmappable one becomes "?".
void EncodeRun(std::u16string_view run, std::string& out, size_t& length, bool& replaced) {
    const char* in = reinterpret_cast<const char*>(run.data());
    size_t inLeft = run.size() * sizeof(char16_t);
    while (inLeft > 0) {
        char* target = out.data() + length;
        size_t outLeft = out.size() - length;
        const bool done = Encoder().Convert(in, inLeft, target, outLeft);
        length = out.size() - outLeft;
        if (done) break;
        out[length++] = kUnmappableAnsiChar;
        replaced = true;
        in += sizeof(char16_t);
        inLeft -= sizeof(char16_t);
    }
}

}  // namespace

unsigned AnsiCodePage() { return kShiftJisCodePage; }

// The lead bytes of code page 932 are fixed; asking the C library would load its conversion
// modules in every process that only splits text into characters, such as a grep.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::u16string detail::SystemAnsiToWide(std::string_view ansi) {
    std::u16string out(ansi.size(), u'\0');
    size_t length = 0;
    size_t pos = 0;
    while (pos < ansi.size()) {
        const char* in = ansi.data() + pos;
        size_t inLeft = ansi.size() - pos;
        char* target = reinterpret_cast<char*>(out.data() + length);
        size_t outLeft = (out.size() - length) * sizeof(char16_t);
        const bool done = Decoder().Convert(in, inLeft, target, outLeft);
        length = out.size() - outLeft / sizeof(char16_t);
        pos = static_cast<size_t>(in - ansi.data());
        if (done) break;
        const unsigned char byte = static_cast<unsigned char>(ansi[pos]);
        if (byte == kWindowsOnlyByte) {
            out[length++] = kWindowsOnlyByte;
            ++pos;
        } else {
            out[length++] = kUndecodableAnsiChar;
            pos += detail::UndecodableLength(ansi, pos, IsLeadByte(byte));
        }
    }
    out.resize(length);
    return out;
}

std::string detail::SystemWideToAnsi(std::u16string_view wide, bool* replaced) {
    std::string out(wide.size() * 2, '\0');
    size_t length = 0;
    bool unmapped = false;
    size_t pos = 0;
    while (pos < wide.size()) {
        size_t end = pos;
        while (end < wide.size() && !NeedsSpecialEncoding(wide[end])) ++end;
        EncodeRun(wide.substr(pos, end - pos), out, length, unmapped);
        if (end == wide.size()) break;
        const char16_t c = wide[end];
        if (c == kWindowsOnlyByte) {
            out[length++] = static_cast<char>(kWindowsOnlyByte);
        } else if (const int byte = WindowsPrivateUseByte(c); byte >= 0) {
            out[length++] = static_cast<char>(byte);
        } else {
            out[length++] = kUnmappableAnsiChar;
            unmapped = true;
        }
        pos = end + detail::WideCharLength(wide, end);
    }
    out.resize(length);
    if (replaced) *replaced = unmapped;
    return out;
}

}  // namespace platform
