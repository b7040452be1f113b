#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "textlib/grep/REPreProcessor.h"
#include "textlib/grep/RE_DFA.h"

// Compiles patterns (dictionary pre-processing, parse, NFA, DFA) and keeps the automata of the
// last 30 processed patterns, so that going back to a recent pattern costs nothing. Entry 0 of
// the cache always holds the empty pattern, which a failed compilation leaves current.
class TRegularExpression {
public:
    TRegularExpression();
    TRegularExpression(const TRegularExpression&) = delete;
    TRegularExpression& operator=(const TRegularExpression&) = delete;
    virtual ~TRegularExpression();

    // Selects the pattern, compiling it unless it is cached. Raises ERegExpParser for a bad
    // pattern, after making the empty pattern current.
    virtual void SetRegExp(const std::string& pattern);
    const std::string& RegExp() const { return FRegExp; }

    // The codes fed to the automaton at a line head and a line tail; they never occur in text.
    virtual WChar GetLineHeadWChar() const { return 0xFFFD; }
    virtual WChar GetLineTailWChar() const { return 0xFFFE; }

    static RE_DFAState_t* NextDFAState(const RE_DFAState_t* state, WChar c);

    const std::string& ProcessedRegExp() const { return FCache[FCurrentIndex].first; }
    const TRE_DFA& CurrentDFA() const { return *FCache[FCurrentIndex].second; }
    RE_DFAState_t* pInitialDFAState() const { return CurrentDFA().pInitialState(); }
    bool RegExpIsSimple() const { return CurrentDFA().RegExpIsSimple(); }
    const std::string& SimpleRegExp() const { return CurrentDFA().SimpleRegExp(); }
    bool HasLHead() const { return CurrentDFA().HasLHead(); }
    bool HasLTail() const { return CurrentDFA().HasLTail(); }
    WChar LineHeadWChar() const { return FLineHeadWChar; }
    WChar LineTailWChar() const { return FLineTailWChar; }

    std::vector<const RECharDic*>& ListOfFuzzyCharDic() { return FPreProcessor.ListOfFuzzyCharDic(); }
    std::vector<const RECharDic*>& ListOfSynonymDic() { return FPreProcessor.ListOfSynonymDic(); }
    bool UseFuzzyCharDic() const { return FPreProcessor.UseFuzzyCharDic; }
    bool UseSynonymDic() const { return FPreProcessor.UseSynonymDic; }
    // Changing a flag compiles the stored pattern again under the new setting.
    void SetUseFuzzyCharDic(bool use);
    void SetUseSynonymDic(bool use);

    static constexpr std::size_t kCacheCapacity = 30;
    // The processed patterns in the cache, most recent first after the permanent empty entry.
    std::vector<std::string> CachedRegExps() const;

protected:
    // Compiles the processed pattern into the current cache entry.
    virtual void Translate(const std::string& processed);

private:
    std::string FRegExp;
    WChar FLineHeadWChar = 0xFFFD;
    WChar FLineTailWChar = 0xFFFE;
    std::vector<std::pair<std::string, std::unique_ptr<TRE_DFA>>> FCache;
    std::size_t FCurrentIndex = 0;
    TREPreProcessor FPreProcessor;
};
