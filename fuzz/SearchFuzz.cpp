// Any bytes as a search: options, a start, a pattern and a text taken from the input, searched
// forward and backward. No crash, no read past the text, and a match always lies inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/SearchTables.h"
#include "editor/TextSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (search::InitSearchTables(), true);
    (void)ready;
    if (size < 4) return 0;
    const auto options = TSearchOptions::FromMask(data[0] | (data[1] & 0x03) << 8);
    const std::size_t patternLength = data[2] % 16;
    const int start = data[3];
    if (size < 4 + patternLength) return 0;
    const std::string_view pattern(reinterpret_cast<const char*>(data + 4), patternLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 4 + patternLength), size - 4 - patternLength);
    const auto textSize = static_cast<std::int64_t>(text.substr(0, text.find('\0')).size());
    for (int length : {0, 1, 3}) {
        TSearchInfo info{start % (static_cast<int>(textSize) + 2), length};
        if (SearchText(text, info, pattern, options) &&
            (info.Start < 0 || info.Length < 1 || info.Start + static_cast<std::int64_t>(info.Length) > textSize))
            std::abort();
    }
    return 0;
}
