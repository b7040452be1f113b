// A pattern (up to the first LF) and the bytes of a file (the rest): the lines the file grep
// reports, with all its skipping ahead, must be those a plain walk of the automaton from every
// character finds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/platform/CodePage.h"
#include "textlib/grep/Grep.h"
#include "textlib/grep/RegExpErrors.h"

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

// The file as the grep reads it: NUL bytes become spaces, then characters (CR LF and a lone CR
// are LF, a lead byte takes the next byte unless that ends the line), after a leading LF and with
// a final LF.
struct Text {
    std::vector<WChar> Chars;
    std::vector<std::string> LineTexts;  // the text of line n at index n - 1
};

Text ReadAsTheGrepDoes(std::string bytes) {
    for (char& b : bytes)
        if (b == '\0') b = ' ';
    Text text;
    text.Chars.push_back('\n');
    std::string line;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' || b == '\n') {
            i += b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
            text.Chars.push_back('\n');
            text.LineTexts.push_back(line);
            line.clear();
            continue;
        }
        const bool pair = platform::IsLeadByte(b) && i + 1 < bytes.size() && bytes[i + 1] != '\r' && bytes[i + 1] != '\n';
        const unsigned char next = pair ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        text.Chars.push_back(pair ? static_cast<WChar>(b << 8 | next) : b);
        line.append(bytes, i, pair ? 2 : 1);
        i += pair ? 2 : 1;
    }
    if (text.Chars.back() != '\n') {
        text.Chars.push_back('\n');
        text.LineTexts.push_back(line);
    }
    return text;
}

Lines PlainWalk(const TGrep& grep, const Text& text) {
    Lines lines;
    int line = 0;
    for (std::size_t start = 0; start < text.Chars.size(); ++start) {
        if (text.Chars[start] == '\n') ++line;
        if (line > static_cast<int>(text.LineTexts.size())) break;
        if (!lines.empty() && lines.back().first == line) continue;
        const RE_DFAState_t* state = grep.pInitialDFAState();
        for (std::size_t i = start; i < text.Chars.size() && state; ++i) {
            state = TRegularExpression::NextDFAState(state, text.Chars[i]);
            if (state && state->Accepted) {
                lines.emplace_back(line, text.LineTexts[line - 1]);
                break;
            }
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    if (cut == std::string::npos || size - cut > 8192) return 0;
    const std::string pattern = input.substr(0, cut), bytes = input.substr(cut + 1);

    static TGrep grep;
    static Lines found;
    grep.OnMatch = [](TGrep&, const RE_LineInfo_t& info) { found.emplace_back(info.LineNo, info.Line); };
    try {
        grep.SetRegExp(pattern);
    } catch (const ERegExpParser&) {
        return 0;
    }
    static const std::string path = "/tmp/tess-file-grep-fuzz-" + std::to_string(getpid());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    found.clear();
    grep.GrepProc(path);
    const Lines expected = grep.SimpleRegExp().empty() && grep.RegExpIsSimple() ? Lines{} : PlainWalk(grep, ReadAsTheGrepDoes(bytes));
    if (found != expected) std::abort();
    return 0;
}
