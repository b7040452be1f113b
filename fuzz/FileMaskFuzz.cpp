// Any bytes as a mask and a file name (split at the first NUL): no crash, no read past either,
// and a failure is EMaskException.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/FileMask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    const std::string_view mask = bytes.substr(0, split);
    const std::string_view name = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);
    try {
        MatchesMask(name, mask);
    } catch (const EMaskException&) {
    }
    return 0;
}
