// Any bytes through the UTF-16 and UTF-8 readers: no crash, no read past the input, and a text
// read without a replaced character writes back to the same UTF-8 (up to its first NUL).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "textlib/codes/UnicodeConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    codes::uniLETosjis(bytes);
    codes::uniBETosjis(bytes);
    codes::Utf8Tosjis(bytes);
    bool replaced = false;
    const std::string ansi = codes::Utf8NTosjis(bytes, &replaced);
    if (!replaced && codes::sjisToUtf8N(ansi) != bytes.substr(0, bytes.find('\0'))) std::abort();
    return 0;
}
