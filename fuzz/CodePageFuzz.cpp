// Any bytes through the code page and UTF-8 converters: no crash, no read past the input, text
// that decodes without loss encodes back to itself, and the table the conversions use gives what
// the system converter gives.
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
