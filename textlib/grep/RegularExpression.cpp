/*
 * Turns a pattern into a DFA and steps through it one character at a time. SetRegExp pre-processes
 * the pattern, looks the result up in the cache and calls Translate only on a miss. Translate
 * fills the entry FCurrentIndex points at, so the entry and the index must be set before the call.
 */
#include "textlib/grep/RegularExpression.h"

#include "textlib/grep/REParser.h"

TRegularExpression::TRegularExpression() : FPreProcessor("") {
    FCache.emplace_back(std::string(), nullptr);
    FCurrentIndex = 0;
    Translate("");
}

TRegularExpression::~TRegularExpression() = default;

void TRegularExpression::SetRegExp(const std::string& pattern) {
    try {
        FPreProcessor.SetTargetRegExpStr(pattern);
        FPreProcessor.Run();
        // The key is the processed text, so a dictionary setting that changes it leads to another
        // entry.
        const std::string& processed = FPreProcessor.ProcessedRegExp();
        std::size_t found = 0;
        while (found < FCache.size() && FCache[found].first != processed) ++found;
        if (found < FCache.size()) {
            FCurrentIndex = found;
        } else {
            // With 30 entries the last one goes before the insert at 1, so the size stays 30 and
            // entry 0 never moves.
            if (FCache.size() >= kCacheCapacity) FCache.pop_back();
            FCache.insert(FCache.begin() + 1, {processed, nullptr});
            FCurrentIndex = 1;
            Translate(processed);
        }
        FRegExp = pattern;
    } catch (...) {
        FCurrentIndex = 0;
        FRegExp.clear();
        throw;
    }
}

void TRegularExpression::Translate(const std::string& processed) {
    try {
        TREParser parser(processed);
        parser.Run();
        TRE_NFA nfa(parser, GetLineHeadWChar(), GetLineTailWChar());
        FLineHeadWChar = nfa.LineHeadWChar();
        FLineTailWChar = nfa.LineTailWChar();
        nfa.Run();
        auto dfa = std::make_unique<TRE_DFA>(nfa);
        dfa->Run();
        FCache[FCurrentIndex].second = std::move(dfa);
    } catch (...) {
        // The entry still holds a null automaton; if it stayed, a later lookup would find it and
        // CurrentDFA would dereference null.
        if (FCurrentIndex != 0) FCache.erase(FCache.begin() + static_cast<std::ptrdiff_t>(FCurrentIndex));
        FCurrentIndex = 0;
        throw;
    }
}

void TRegularExpression::SetUseFuzzyCharDic(bool use) {
    FPreProcessor.UseFuzzyCharDic = use;
    SetRegExp(FRegExp);
}

void TRegularExpression::SetUseSynonymDic(bool use) {
    FPreProcessor.UseSynonymDic = use;
    SetRegExp(FRegExp);
}

// Relies on Next being in ascending order: with ranges a-c and x-z, 'm' passes the first, lies
// below 'x' and ends the search.
RE_DFAState_t* TRegularExpression::NextDFAState(const RE_DFAState_t* state, WChar c) {
    for (const RE_DFAStateSub_t& t : state->Next) {
        if (c < t.CharClass.StartChar) return nullptr;
        if (c <= t.CharClass.EndChar) return t.TransitTo;
    }
    return nullptr;
}

std::vector<std::string> TRegularExpression::CachedRegExps() const {
    std::vector<std::string> patterns;
    for (const auto& entry : FCache) patterns.push_back(entry.first);
    return patterns;
}
