#include "textlib/codes/UnicodeConvert.h"

#include <bit>
#include <cstring>

#include "framework/base/Exception.h"
#include "framework/core/MemoryStream.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/Utf8.h"

namespace codes {
namespace {

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

static_assert(std::endian::native == std::endian::little, "char16_t units are written as UTF-16LE bytes");

char16_t Swapped(char16_t unit) {
    return static_cast<char16_t>(unit << 8 | unit >> 8);
}

// Units up to the first zero unit; a final odd byte becomes U+FFFD.
std::u16string ReadUnits(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    if (bigEndian)
        for (char16_t& unit : units) unit = Swapped(unit);
    const size_t zero = units.find(u'\0');
    if (zero != std::u16string::npos) units.resize(zero);
    else if (bytes.size() % 2) units.push_back(platform::kReplacementChar);
    return units;
}

// The private-use characters the code page writes as the single bytes A0, FD, FE and FF: those
// bytes read back as another character, so the text would not save back as it was read.
bool HasOneWayCharacter(std::u16string_view wide) {
    for (const char16_t unit : wide)
        if (unit >= 0xF8F0 && unit <= 0xF8F3) return true;
    return false;
}

// The same characters in UTF-8 are EF A3 B0..B3. EF never continues another sequence, and these
// three bytes always make one whole character, so finding the bytes is finding the character,
// malformed text around them or not.
bool HasOneWayCharacter(std::string_view utf8) {
    for (size_t at = utf8.find("\xEF\xA3"); at != std::string_view::npos; at = utf8.find("\xEF\xA3", at + 1)) {
        const unsigned char third = at + 2 < utf8.size() ? static_cast<unsigned char>(utf8[at + 2]) : 0;
        if (third >= 0xB0 && third <= 0xB3) return true;
    }
    return false;
}

std::string WideToSjis(std::u16string_view wide, bool* replaced) {
    bool unmapped = false;
    std::string ansi = platform::WideToAnsi(wide, &unmapped);
    if (replaced) *replaced = unmapped || HasOneWayCharacter(wide);
    return ansi;
}

void WriteUnits(TMemoryStream* stream, std::string_view text, bool bigEndian) {
    if (!stream) throw Exception("\x96\xb3\x8c\xf8\x82\xc8MemoryStream.");  // 無効なMemoryStream.
    std::u16string wide = platform::AnsiToWide(UpToNul(text));
    if (bigEndian)
        for (char16_t& unit : wide) unit = Swapped(unit);
    stream->WriteBuffer(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    stream->WriteBuffer(wide.data(), static_cast<std::int64_t>(wide.size() * 2));
}

}  // namespace

std::string uniLETosjis(std::string_view units, bool* replaced) {
    return WideToSjis(ReadUnits(units, false), replaced);
}

std::string uniBETosjis(std::string_view units, bool* replaced) {
    return WideToSjis(ReadUnits(units, true), replaced);
}

void sjisToUniLE(TMemoryStream* stream, std::string_view text) {
    WriteUnits(stream, text, false);
}

void sjisToUniBE(TMemoryStream* stream, std::string_view text) {
    WriteUnits(stream, text, true);
}

std::string Utf8NTosjis(std::string_view text, bool* replaced) {
    text = UpToNul(text);
    bool unmapped = false;
    std::string ansi = platform::Utf8ToAnsi(text, &unmapped);
    if (replaced) *replaced = unmapped || HasOneWayCharacter(text);
    return ansi;
}

std::string Utf8Tosjis(std::string_view text, bool* replaced) {
    return Utf8NTosjis(text.substr(text.size() < 3 ? text.size() : 3), replaced);
}

std::string sjisToUtf8N(std::string_view text) {
    return platform::AnsiToUtf8(UpToNul(text));
}

std::string sjisToUtf8(std::string_view text) {
    return "\xEF\xBB\xBF" + sjisToUtf8N(text);
}

}  // namespace codes
