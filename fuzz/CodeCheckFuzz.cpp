// Any bytes through the character-code and line-end detectors: no crash, no read past the
// input, and only the defined numbers come back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/ReturnCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int code = codes::InCodeCheck(text);
    if (code < codes::CODE_ASCII || code > codes::CODE_EUC_OR_SJIS) std::abort();
    const int codeEx = codes::InCodeCheckEx(text);
    if (codeEx < codes::CODE_ASCII || codeEx > codes::CODE_UTF8N) std::abort();
    const int lineEnd = codes::ReturnCodeCheck(text);
    if (lineEnd < codes::RC_NONE || lineEnd > codes::RC_LF) std::abort();
    return 0;
}
