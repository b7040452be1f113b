// Any bytes through the code page and UTF-8 converters: no crash, no read past the input, text
// that decodes without loss encodes back to itself, and the table the conversions use gives what
// the system converter gives; the one-pass UTF-16 file forms agree with the conversions of units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/platform/CodePage.h"
#include "framework/platform/SystemCodePage.h"
#include "framework/platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string wide = platform::AnsiToWide(bytes);
    if (wide != platform::detail::SystemAnsiToWide(bytes)) std::abort();
    bool replaced = false;
    const std::string back = platform::WideToAnsi(wide, &replaced);
    if (replaced) std::abort();  // whatever the decoder produced has a form in the code page

    // The same bytes taken as UTF-16 units, which reaches surrogates and characters without a form.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    bool tableReplaced = false, systemReplaced = false;
    if (platform::WideToAnsi(units, &tableReplaced) != platform::detail::SystemWideToAnsi(units, &systemReplaced) ||
        tableReplaced != systemReplaced)
        std::abort();

    // The file forms of UTF-16 in one pass give what going through the units gives: little-endian
    // bytes are the host's units, up to the first zero unit, an odd final byte one "?".
    const std::string leBytes(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    if (platform::AnsiToUtf16(bytes, false, false) != leBytes) std::abort();
    const std::u16string upToZero = units.substr(0, units.find(u'\0'));
    const bool oddUnit = upToZero.size() == units.size() && size % 2;
    const std::string expected = platform::WideToAnsi(upToZero, &tableReplaced) + (oddUnit ? "?" : "");
    const bool oneWay = upToZero.find_first_of(u"\uF8F0\uF8F1\uF8F2\uF8F3") != std::u16string::npos;
    bool fileReplaced = false;
    if (platform::Utf16ToAnsi(bytes, false, &fileReplaced) != expected || fileReplaced != (tableReplaced || oneWay || oddUnit))
        std::abort();

    bool malformed = false;
    const std::u16string fromUtf8 = platform::Utf8ToWide(bytes, &malformed);
    if (!malformed && platform::WideToUtf8(fromUtf8) != bytes) std::abort();
    bool utf8Replaced = false;
    const std::string fromUtf8Ansi = platform::Utf8ToAnsi(bytes, &utf8Replaced);
    if (fromUtf8Ansi != platform::detail::SystemWideToAnsi(fromUtf8, &systemReplaced) ||
        utf8Replaced != (systemReplaced || malformed))
        std::abort();
    return 0;
}
