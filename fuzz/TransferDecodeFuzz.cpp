// Any bytes through the Base64, uuencode and BinHex decoders: no crash, no read past the input;
// and the same bytes as data encode and decode back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "textlib/codes/TransferEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    codes::DecodeBase64(bytes);
    codes::DecodeUU(bytes);
    codes::DecodeBinHex(bytes);
    if (codes::DecodeBase64(codes::EncodeBase64R(bytes, "\r\n")) != bytes) std::abort();
    if (codes::DecodeUU(codes::EncodeUU(bytes, "\n")) != bytes) std::abort();
    if (codes::DecodeBinHex(codes::EncodeBinHex(bytes, "\r\n")) != bytes) std::abort();
    return 0;
}
