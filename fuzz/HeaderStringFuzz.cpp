// Any bytes through the mail-header decoder and encoder: no crash, no read past the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textlib/codes/HeaderString.h"
#include "textlib/codes/JapaneseConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    codes::jis2sjis(codes::DecodeHeaderString(bytes));
    codes::CreateHeaderString(bytes);
    return 0;
}
