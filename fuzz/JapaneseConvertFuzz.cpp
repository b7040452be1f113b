// Any bytes through the JIS, EUC-JP and Shift-JIS converters and the line-end conversion: no
// crash, no read past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of the fuzzer's own buffer, so a read past the input is a read past the allocation.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    codes::jis2sjis(text);
    codes::jis2euc(text);
    codes::euc2sjis(text);
    codes::euc2jis83(text);
    codes::sjis2euc(text);
    codes::sjis2jis83(text);
    for (const int target : {codes::CODE_JIS83, codes::CODE_EUC, codes::CODE_SJIS}) codes::ConvertJCode(text, target);

    // Line ends: converting away and back restores a text whose line ends are all of one kind.
    const std::string lf = codes::ConvertReturnCode(text, codes::RC_LF);
    if (text.find('\r') == std::string_view::npos &&
        codes::ConvertReturnCode(codes::ConvertReturnCode(text, codes::RC_CRLF), codes::RC_LF) != text)
        std::abort();
    codes::StrictConvertReturnCode(lf, codes::RC_CR, codes::RC_CRLF);
    return 0;
}
