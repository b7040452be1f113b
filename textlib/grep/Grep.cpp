#include "textlib/grep/Grep.h"

#include <memory>

#include "framework/core/LineBreakScan.h"
#include "textlib/grep/ByteScan.h"
#include "textlib/grep/DFATable.h"
#include "textlib/grep/GrepScan.h"
#include "textlib/grep/LiteralSearch.h"
#include "textlib/grep/REParser.h"
#include "textlib/grep/RequiredLiterals.h"

TGrep::TGrep() {
    ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic());
    SetRegExp("");
}

TGrep::~TGrep() = default;

void TGrep::SetRegExp(const std::string& pattern) {
    FUseLiteral = false;
    FLiteral.clear();
    FRequired.clear();
    FCrossesLines = false;
    FLineSearch.reset();
    TRegularExpression::SetRegExp(pattern);
    // A literal with a line end in it goes through the automaton, which reads CR LF as one LF.
    FUseLiteral = RegExpIsSimple() && SimpleRegExp().find('\n') == std::string::npos;
    // The literal's characters are read off the automaton itself: its text form would lose the
    // high byte of a code that is no double-byte character.
    for (const RE_DFAState_t* state = pInitialDFAState(); FUseLiteral && !state->Next.empty();
         state = state->Next.front().TransitTo)
        FLiteral.push_back(state->Next.front().CharClass.StartChar);
    if (!FUseLiteral) {
        TREParser parser(ProcessedRegExp());
        parser.Run();
        FRequired = RequiredLiterals(parser.ParseTree().Root, FCrossesLines, FRequiredBeginsMatch);
        if (FCrossesLines) FRequired.clear();
    }
}

void TGrep::GrepProc(const std::string& fileName) {
    if (!OnMatch) return;
    if (Cancel) throw EGrepCancel();
    if (FUseLiteral) GrepByStr(fileName);
    else if (FCrossesLines) GrepByRegExp(fileName);
    else GrepByLine(fileName);
}

void TGrep::Report(const RE_LineInfo_t& lineInfo) {
    OnMatch(*this, lineInfo);
}

void TGrep::GrepByStr(const std::string& fileName) {
    if (FLiteral.empty()) return;  // the empty pattern reports nothing
    std::string bytes;
    for (WChar c : FLiteral) {
        if (c > 0xFF) bytes += static_cast<char>(c >> 8);
        bytes += static_cast<char>(c & 0xFF);
    }
    LiteralSearch search({bytes});
    TTxtFile file(fileName, FBuffer, Cancel, OnProcessMessages);
    GrepScan scan(file);
    std::size_t discarded = 0;
    const auto find = [&](std::size_t from, std::size_t& resume) {
        if (scan.Discarded() != discarded) {
            discarded = scan.Discarded();
            search.Forget();
        }
        return search.Find(scan.Buffer(), scan.AtEnd(), from, resume);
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
    scan.Run(find, startsMatch, [this](const RE_LineInfo_t& info) { Report(info); });
}

namespace {

// Offsets in [from, to) whose byte can begin a match.
class FirstByteScan {
public:
    explicit FirstByteScan(const std::array<bool, 256>& firstBytes) : FFirstBytes(firstBytes) {
        for (int b = 0; b < 256; ++b) {
            if (!firstBytes[b]) continue;
            ++FCount;
            FOnly = static_cast<char>(b);
        }
        FUseRanges = FRanges.Assign(firstBytes);
    }
    bool Empty() const { return FCount == 0; }

    std::size_t Find(std::string_view buffer, std::size_t from, std::size_t to) const {
        if (from >= to) return GrepScan::npos;
        if (FCount == 1) {
            const char* const end = buffer.data() + to;
            const char* const hit = textscan::FindByte(buffer.data() + from, end, FOnly);
            return hit != end ? static_cast<std::size_t>(hit - buffer.data()) : GrepScan::npos;
        }
        if (FUseRanges) {
            const char* const end = buffer.data() + to;
            const char* const hit = FRanges.Find(buffer.data() + from, end);
            return hit == end ? GrepScan::npos : static_cast<std::size_t>(hit - buffer.data());
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (std::size_t i = from; i < to; ++i)
            if (FFirstBytes[bytes[i]]) return i;
        return GrepScan::npos;
    }

    // The first offset that can begin a match in the line of `at`, up to `at`: from the last LF in
    // (from, at], or from `from` when there is none.
    std::size_t FindInLineUpTo(std::string_view buffer, std::size_t from, std::size_t at) const;

private:
    const std::array<bool, 256>& FFirstBytes;
    int FCount = 0;
    char FOnly = 0;
    ByteRanges FRanges;
    bool FUseRanges = false;
};

// The offset of the last LF in [from, at], or `from` when there is none.
std::size_t LineHeadBefore(std::string_view buffer, std::size_t from, std::size_t at) {
    if (at <= from) return from;
    const char* const lf = FindLastByte(buffer.data() + from + 1, buffer.data() + at + 1, '\n');
    return lf ? static_cast<std::size_t>(lf - buffer.data()) : from;
}

std::size_t FirstByteScan::FindInLineUpTo(std::string_view buffer, std::size_t from, std::size_t at) const {
    if (!FUseRanges) return Find(buffer, LineHeadBefore(buffer, from, at), at + 1);
    const char* const end = buffer.data() + at + 1;
    const char* const hit = FRanges.FindAfterLast(buffer.data() + from, end, '\n');
    return hit == end ? GrepScan::npos : static_cast<std::size_t>(hit - buffer.data());
}

}  // namespace

void TGrep::GrepByRegExp(const std::string& fileName) {
    const DFATable& table = CurrentDFA().Table();
    const FirstByteScan firstBytes(table.FirstBytes());
    if (firstBytes.Empty()) return;  // nothing can start a match of one character or more

    TTxtFile file(fileName, FBuffer, Cancel, OnProcessMessages);
    GrepScan scan(file);
    const auto findAnyStart = [&](std::size_t from, std::size_t& resume) {
        const std::size_t hit = firstBytes.Find(scan.Buffer(), from, scan.Buffer().size());
        resume = scan.Buffer().size();
        return hit;
    };
    // Every match holds one of the required strings and lies within one line, so only the part
    // of a line up to such a string can hold its start.
    const std::unique_ptr<LiteralSearch> required = FRequired.empty() ? nullptr : std::make_unique<LiteralSearch>(FRequired);
    std::size_t discarded = 0;
    const auto findStartBeforeRequired = [&](std::size_t from, std::size_t& resume) {
        if (scan.Discarded() != discarded) {
            discarded = scan.Discarded();
            required->Forget();
        }
        std::string_view buffer = scan.Buffer();
        for (std::size_t p = from;;) {
            std::size_t unsure;
            const std::size_t hit = required->Find(buffer, scan.AtEnd(), p, unsure);
            if (hit == GrepScan::npos) {
                resume = LineHeadBefore(buffer, p, std::min(unsure, buffer.size() - 1));
                return GrepScan::npos;
            }
            if (FRequiredBeginsMatch) return hit;
            const std::size_t start = firstBytes.FindInLineUpTo(buffer, p, hit);
            if (start != GrepScan::npos) return start;
            p = hit + 1;
        }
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
    const auto report = [this](const RE_LineInfo_t& info) { Report(info); };
    if (required) scan.Run(findStartBeforeRequired, startsMatch, report);
    else scan.Run(findAnyStart, startsMatch, report);
}

// Each line that may hold a match, by a byte that can begin one or a string every match holds,
// is run through the line automaton once, from its head.
void TGrep::GrepByLine(const std::string& fileName) {
    const DFATable& table = CurrentDFA().Table();
    const FirstByteScan firstBytes(table.FirstBytes());
    if (firstBytes.Empty()) return;  // nothing can start a match of one character or more
    if (!FLineSearch) FLineSearch = std::make_unique<LineSearchDFA>(CurrentDFA());

    TTxtFile file(fileName, FBuffer, Cancel, OnProcessMessages);
    GrepScan scan(file);
    const std::unique_ptr<LiteralSearch> required = FRequired.empty() ? nullptr : std::make_unique<LiteralSearch>(FRequired);
    std::size_t discarded = 0;
    const auto find = [&](std::size_t from, std::size_t& resume) {
        if (!required) {
            resume = scan.Buffer().size();
            return firstBytes.Find(scan.Buffer(), from, scan.Buffer().size());
        }
        if (scan.Discarded() != discarded) {
            discarded = scan.Discarded();
            required->Forget();
        }
        std::size_t unsure;
        const std::size_t hit = required->Find(scan.Buffer(), scan.AtEnd(), from, unsure);
        if (hit == GrepScan::npos) resume = unsure;
        return hit;
    };
    // A match may begin before a string it holds, over bytes a match can hold; before a byte that
    // can begin one, it cannot.
    const bool beforeRequired = required && !FRequiredBeginsMatch;
    const auto startBefore = [&](const unsigned char* head, const unsigned char* candidate) {
        return beforeRequired ? FLineSearch->EarliestStart(head, candidate) : candidate;
    };
    // Every match holds a required string. Past the candidate's, once no match is under way, the
    // line can match only by a later one: without one the line is done.
    const auto lineMatches = [&](const unsigned char* from, const unsigned char* candidate, const unsigned char* end) {
        const unsigned char* quietFrom = required ? candidate : end;
        bool bounded = false;
        for (;;) {
            const unsigned char* quietAt;
            if (FLineSearch->LineMatches(from, end, quietFrom, quietAt)) return true;
            if (!quietAt || bounded) return false;
            const auto* const data = reinterpret_cast<const unsigned char*>(scan.Buffer().data());
            const std::size_t last = required->LastStartBound(scan.Buffer(), static_cast<std::size_t>(quietAt + 1 - data),
                                                              static_cast<std::size_t>(end - data));
            if (last == LiteralSearch::npos) return false;
            from = quietAt + 1;
            quietFrom = data + last;
            bounded = true;
        }
    };
    scan.RunByLine(find, startBefore, lineMatches, [this](const RE_LineInfo_t& info) { Report(info); });
}
