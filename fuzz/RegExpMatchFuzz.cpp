// A pattern (up to the first LF) and a text (the rest): every match found lies inside the text,
// and the string functions finish.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "textlib/grep/AWKStr.h"
#include "textlib/grep/RegExpErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    if (cut == std::string::npos) return 0;
    const std::string pattern = input.substr(0, cut);
    std::string text = input.substr(cut + 1);
    // With no NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));

    // Kept across inputs, so the pattern and the separator are both set again before each match.
    static TAWKStr awk;
    try {
        awk.SetRegExp(pattern);
    } catch (const ERegExpParser&) {
        return 0;
    }
    for (TMatchCORE_LineSeparator separator : {mcls_CRLF, mcls_LF}) {
        awk.LineSeparator = separator;
        int start, length;
        awk.Match(text, start, length);
        // Positions count from 1, and 0 with length 0 means no match. In "abc" a match of "c" is
        // start 3, length 1: 3 - 1 + 1 = 3, just within the size.
        if (start < 0 || length < 0 || (start == 0 && length != 0) ||
            (start > 0 && static_cast<std::size_t>(start - 1 + length) > text.size()))
            std::abort();
        // GSub edits its argument, so it gets a copy; Split and the second separator still need
        // the text unchanged.
        std::string replaced = text;
        const int count = awk.GSub("<&>", replaced);
        // The bound allows one replacement at each position, the end included: at most 3 for "ab".
        if (count < 0 || static_cast<std::size_t>(count) > text.size() + 1) std::abort();
        std::vector<std::string> fields;
        awk.Split(text, fields);
    }
    return 0;
}
