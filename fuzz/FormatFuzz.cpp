// Any bytes as a format (scripts pass their own): no crash, and a failure is EConvertError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/ConvertError.h"
#include "framework/core/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string format(reinterpret_cast<const char*>(data), size);
    try {
        Format(format, {42, std::int64_t(-7), 2.5, "text\x95\x5c", 'c', static_cast<const void*>(data), 3, -1e300});
    } catch (const EConvertError&) {
    }
    return 0;
}
