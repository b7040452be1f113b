// Any bytes through the code page and UTF-8 converters: no crash, no read past the input, and
// text that decodes without loss encodes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/platform/CodePage.h"
#include "framework/platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string wide = platform::AnsiToWide(bytes);
    bool replaced = false;
    const std::string back = platform::WideToAnsi(wide, &replaced);
    if (replaced) std::abort();  // whatever the decoder produced has a form in the code page

    bool malformed = false;
    const std::u16string fromUtf8 = platform::Utf8ToWide(bytes, &malformed);
    if (!malformed && platform::WideToUtf8(fromUtf8) != bytes) std::abort();
    platform::Utf8ToAnsi(bytes);
    return 0;
}
