#include "textlib/codes/UnicodeConvert.h"

#include <algorithm>

#include "framework/base/Exception.h"
#include "framework/core/LineBreakScan.h"
#include "framework/core/MemoryStream.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/CodePageInPlace.h"
#include "framework/platform/Utf8.h"

namespace codes {
namespace {

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The private-use characters the code page writes as the single bytes A0, FD, FE and FF read back
// as other characters, so a text holding them would not save back as it was read. In UTF-8 they
// are EF A3 B0..B3. EF never continues another sequence, and these three bytes always make one
// whole character, so finding the bytes is finding the character, malformed text around them or
// not.
bool HasOneWayCharacter(std::string_view utf8) {
    const char* const end = utf8.data() + utf8.size();
    for (const char* at = textscan::FindByte(utf8.data(), end, '\xEF'); at != end;
         at = textscan::FindByte(at + 1, end, '\xEF')) {
        const auto second = at + 1 < end ? static_cast<unsigned char>(at[1]) : 0;
        const auto third = at + 2 < end ? static_cast<unsigned char>(at[2]) : 0;
        if (second == 0xA3 && third >= 0xB0 && third <= 0xB3) return true;
    }
    return false;
}

// The text from byte `skip` on, up to its first zero byte, converted into its own place.
void ToSjisInPlace(std::string& text, std::size_t skip, bool* replaced) {
    skip = std::min(skip, text.size());
    text.resize(static_cast<std::size_t>(textscan::FindByte(text.data() + skip, text.data() + text.size(), '\0') - text.data()));
    const bool oneWay = replaced && HasOneWayCharacter(std::string_view(text).substr(skip));
    bool unmapped = false;
    platform::Utf8ToAnsiInPlace(text, skip, &unmapped);
    if (replaced) *replaced = unmapped || oneWay;
}

void WriteUnits(TMemoryStream* stream, std::string_view text, bool bigEndian) {
    if (!stream) throw Exception("\x96\xb3\x8c\xf8\x82\xc8MemoryStream.");  // 無効なMemoryStream.
    stream->WriteOwned(platform::AnsiToUtf16(UpToNul(text), bigEndian, true));
}

}  // namespace

std::string uniLETosjis(std::string_view units, bool* replaced) {
    return platform::Utf16ToAnsi(units, false, replaced);
}

std::string uniBETosjis(std::string_view units, bool* replaced) {
    return platform::Utf16ToAnsi(units, true, replaced);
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

void Utf8NTosjisInPlace(std::string& text, bool* replaced) {
    ToSjisInPlace(text, 0, replaced);
}

void Utf8TosjisInPlace(std::string& text, bool* replaced) {
    ToSjisInPlace(text, 3, replaced);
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
