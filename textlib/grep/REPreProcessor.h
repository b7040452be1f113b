#pragma once
#include <string>
#include <vector>

#include "textlib/grep/FuzzyCharDic.h"
#include "textlib/grep/REScanner.h"

// One token of the pattern and where it was written: the bytes [StartPos, EndPos) (1-based).
struct RETokenInfo_t {
    REToken_t Token = retk_End;
    WChar Char = 0;
    std::size_t StartPos = 0;
    std::size_t EndPos = 0;
};

// The text with a backslash before every metacharacter, so that it matches itself.
std::string QuoteMetaWChar(const std::string& text);

// Rewrites a pattern so that the members of a dictionary group match each other: each run of
// literal characters outside brackets that begins with a member is replaced by the alternation
// of the whole group. Synonym dictionaries are applied first, then the fuzzy-character ones. The
// dictionaries are not owned.
class TREPreProcessor {
public:
    explicit TREPreProcessor(std::string pattern);
    virtual ~TREPreProcessor() = default;

    const std::string& TargetRegExpStr() const { return FTargetRegExpStr; }
    void SetTargetRegExpStr(std::string pattern);

    // Raises the scanner's ERegExpParser for a pattern it cannot cut into tokens.
    void Run();
    const std::string& ProcessedRegExp() const { return FProcessedRegExp; }

    std::vector<const RECharDic*>& ListOfSynonymDic() { return FListOfSynonymDic; }
    std::vector<const RECharDic*>& ListOfFuzzyCharDic() { return FListOfFuzzyCharDic; }
    bool UseFuzzyCharDic = false;
    bool UseSynonymDic = false;

private:
    using FindFunc = int (TREPreProcessor::*)(std::size_t first, std::size_t end);
    void Process(FindFunc find);
    void MakeTokenList();
    void AppendToken(std::size_t index);
    int FindSynonym(std::size_t first, std::size_t end);
    int FindFuzzyWChar(std::size_t first, std::size_t end);
    int FindIn(const std::vector<const RECharDic*>& dics, std::size_t first, std::size_t end);
    int ReferToOneList(const RECharDic& dic, std::size_t first, std::size_t end);

    std::string FTargetRegExpStr;
    TREScanner FScanner;
    std::string FProcessedRegExp;
    std::vector<const RECharDic*> FListOfSynonymDic;
    std::vector<const RECharDic*> FListOfFuzzyCharDic;
    std::vector<RETokenInfo_t> FTokenList;
    std::string FReplacement;
};
