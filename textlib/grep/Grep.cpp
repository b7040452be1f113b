#include "textlib/grep/Grep.h"

#include <cstring>

#include "textlib/grep/DFATable.h"
#include "textlib/grep/GrepScan.h"

TGrep::TGrep() {
    ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic());
    SetRegExp("");
}

void TGrep::SetRegExp(const std::string& pattern) {
    FUseLiteral = false;
    FLiteral.clear();
    TRegularExpression::SetRegExp(pattern);
    FUseLiteral = RegExpIsSimple();
    // The literal's characters are read off the automaton itself: its text form would lose the
    // high byte of a code that is no double-byte character.
    for (const RE_DFAState_t* state = pInitialDFAState(); FUseLiteral && !state->Next.empty();
         state = state->Next.front().TransitTo)
        FLiteral.push_back(state->Next.front().CharClass.StartChar);
}

void TGrep::GrepProc(const std::string& fileName) {
    if (!OnMatch) return;
    if (Cancel) throw EGrepCancel();
    if (FUseLiteral) GrepByStr(fileName);
    else GrepByRegExp(fileName);
}

void TGrep::Report(const std::string& line, int lineNo) {
    OnMatch(*this, RE_LineInfo_t{line, lineNo});
}

void TGrep::GrepByStr(const std::string& fileName) {
    if (FLiteral.empty()) return;  // the empty pattern reports nothing
    std::string bytes;
    for (WChar c : FLiteral) {
        if (c > 0xFF) bytes += static_cast<char>(c >> 8);
        bytes += static_cast<char>(c & 0xFF);
    }
    TTxtFile file(fileName, Cancel, OnProcessMessages);
    GrepScan scan(file);
    const auto find = [&](std::size_t from) -> std::size_t {
        const std::string& buffer = scan.Buffer();
        if (buffer.size() < bytes.size()) return GrepScan::npos;
        const std::size_t last = buffer.size() - bytes.size();
        while (from <= last) {
            const void* hit = std::memchr(buffer.data() + from, bytes[0], last - from + 1);
            if (!hit) break;
            const std::size_t at = static_cast<const char*>(hit) - buffer.data();
            if (std::memcmp(buffer.data() + at, bytes.data(), bytes.size()) == 0) return at;
            from = at + 1;
        }
        return GrepScan::npos;
    };
    // Equal bytes at a character start are the same characters, save where a code of the pattern
    // is no character of the text; comparing characters settles that.
    const auto startsMatch = [&](std::size_t offset) {
        for (WChar expected : FLiteral) {
            WChar c;
            if (!scan.ReadChar(offset, c) || c != expected) return false;
        }
        return true;
    };
    scan.Run(find, bytes.size() - 1, startsMatch, [this](const std::string& line, int no) { Report(line, no); });
}

void TGrep::GrepByRegExp(const std::string& fileName) {
    const DFATable& table = CurrentDFA().Table();
    const std::array<bool, 256>& firstBytes = table.FirstBytes();
    int firstByteCount = 0;
    char onlyFirstByte = 0;
    for (int b = 0; b < 256; ++b) {
        if (firstBytes[b]) {
            ++firstByteCount;
            onlyFirstByte = static_cast<char>(b);
        }
    }
    if (firstByteCount == 0) return;  // nothing can start a match of one character or more

    TTxtFile file(fileName, Cancel, OnProcessMessages);
    GrepScan scan(file);
    const auto find = [&](std::size_t from) -> std::size_t {
        const std::string& buffer = scan.Buffer();
        if (from >= buffer.size()) return GrepScan::npos;
        if (firstByteCount == 1) {
            const void* hit = std::memchr(buffer.data() + from, onlyFirstByte, buffer.size() - from);
            return hit ? static_cast<const char*>(hit) - buffer.data() : GrepScan::npos;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (std::size_t i = from; i < buffer.size(); ++i)
            if (firstBytes[bytes[i]]) return i;
        return GrepScan::npos;
    };
    // The initial state's own acceptance is not tested: only matches of one character or more count.
    const auto startsMatch = [&](std::size_t offset) {
        std::int32_t state = table.Initial();
        WChar c;
        while (scan.ReadChar(offset, c)) {
            state = table.Next(state, c);
            if (state == DFATable::kDead) return false;
            if (table.Accepted(state)) return true;
        }
        return false;
    };
    scan.Run(find, 0, startsMatch, [this](const std::string& line, int no) { Report(line, no); });
}
