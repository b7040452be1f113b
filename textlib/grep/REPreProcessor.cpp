/*
 * Rewrites a pattern by replacing dictionary words with alternations of their groups. Run makes up
 * to two passes through Process, which cuts the pattern into tokens, copies most of them byte for
 * byte and asks a find method about each position in a run of literals. The find methods answer
 * through ReferToOneList with the index of the token after the match, or -1, and leave the new
 * text in FReplacement, which must be used before the next search.
 */
#include "textlib/grep/REPreProcessor.h"

#include <cstring>
#include <utility>

namespace {
constexpr const char* kMetaChars = "^(|)+*?.[]$\\";
}  // namespace

std::string QuoteMetaWChar(const std::string& text) {
    std::string quoted;
    std::size_t position = 1;
    while (position <= text.size()) {
        const WChar c = GetWChar(text, position);
        // strchr also finds the terminating zero and cuts its argument to a char, so 0 and
        // double-byte codes are kept away from it; 0x815E would otherwise pass for "^".
        if (c < 0x80 && c != 0 && std::strchr(kMetaChars, c)) quoted += '\\';
        quoted += WCharToStr(c);
    }
    return quoted;
}

TREPreProcessor::TREPreProcessor(std::string pattern) : FTargetRegExpStr(pattern), FScanner(std::move(pattern)) {}

void TREPreProcessor::SetTargetRegExpStr(std::string pattern) {
    FTargetRegExpStr = pattern;
    FScanner.SetRegExpStr(std::move(pattern));
}

void TREPreProcessor::Run() {
    FScanner.SetRegExpStr(FTargetRegExpStr);
    // With both dictionaries switched off the result is the target itself.
    FProcessedRegExp = FTargetRegExpStr;
    if (UseSynonymDic) {
        Process(&TREPreProcessor::FindSynonym);
        // The second pass reads the output of the first, so fuzzy characters inside inserted
        // synonyms are expanded too.
        FScanner.SetRegExpStr(FProcessedRegExp);
    }
    if (UseFuzzyCharDic) Process(&TREPreProcessor::FindFuzzyWChar);
}

void TREPreProcessor::MakeTokenList() {
    FTokenList.clear();
    FScanner.SetRegExpStr(FScanner.RegExpStr());
    for (;;) {
        RETokenInfo_t info;
        info.StartPos = FScanner.Position();
        info.Token = FScanner.GetToken();
        if (info.Token == retk_End) break;
        info.Char = FScanner.Symbol();
        info.EndPos = FScanner.Position();
        FTokenList.push_back(info);
    }
    // The default entry has the token retk_End and stops the loops in Process without a bounds
    // check.
    FTokenList.push_back({});
}

void TREPreProcessor::AppendToken(std::size_t index) {
    const RETokenInfo_t& t = FTokenList[index];
    // Copies the source bytes rather than the decoded character, so an escape keeps its backslash.
    FProcessedRegExp.append(FScanner.RegExpStr(), t.StartPos - 1, t.EndPos - t.StartPos);
}

void TREPreProcessor::Process(FindFunc find) {
    MakeTokenList();
    FProcessedRegExp.clear();
    bool inBrackets = false;
    std::size_t i = 0;
    while (FTokenList[i].Token != retk_End) {
        const REToken_t token = FTokenList[i].Token;
        // Inside brackets "(" and "|" would be read as members, so nothing is replaced there.
        if (token != retk_Char || inBrackets) {
            if (token == retk_LBra || token == retk_LBraNeg) inBrackets = true;
            if (token == retk_RBra) inBrackets = false;
            AppendToken(i++);
            continue;
        }
        std::size_t runEnd = i;
        while (FTokenList[runEnd].Token == retk_Char) ++runEnd;
        while (i < runEnd) {
            const int r = (this->*find)(i, runEnd);
            if (r < 0) {
                AppendToken(i++);
            } else {
                FProcessedRegExp += FReplacement;
                i = static_cast<std::size_t>(r);
            }
        }
    }
}

int TREPreProcessor::FindSynonym(std::size_t first, std::size_t end) {
    return FindIn(FListOfSynonymDic, first, end);
}

int TREPreProcessor::FindFuzzyWChar(std::size_t first, std::size_t end) {
    return FindIn(FListOfFuzzyCharDic, first, end);
}

int TREPreProcessor::FindIn(const std::vector<const RECharDic*>& dics, std::size_t first, std::size_t end) {
    for (const RECharDic* dic : dics) {
        const int r = ReferToOneList(*dic, first, end);
        if (r >= 0) return r;
    }
    return -1;
}

// The first member of the first group, in table order, whose characters are those of the tokens
// from `first` on, ending before `end`.
int TREPreProcessor::ReferToOneList(const RECharDic& dic, std::size_t first, std::size_t end) {
    for (const RECharGroup& group : dic) {
        for (const std::string& member : group) {
            // An empty member would match without using up a token, and Process would never
            // advance.
            if (member.empty()) continue;
            std::size_t position = 1, token = first;
            bool same = true;
            while (position <= member.size()) {
                // Decoded characters are compared, so the pattern "xa\+" matches the member "a+"
                // from its second token. With the group "a+", "b" the result is "x(a\+|b)".
                if (token >= end || FTokenList[token].Char != GetWChar(member, position)) {
                    same = false;
                    break;
                }
                ++token;
            }
            if (!same) continue;
            FReplacement.assign(1, '(');
            for (std::size_t m = 0; m < group.size(); ++m) {
                if (m > 0) FReplacement += '|';
                FReplacement += QuoteMetaWChar(group[m]);
            }
            FReplacement += ')';
            return static_cast<int>(token);
        }
    }
    return -1;
}
