#pragma once
#include <string>
#include <vector>

#include "textlib/grep/MatchCore.h"

// The string functions of the AWK language over the matcher: match, sub, gsub and split.
// Positions are 1-based byte offsets.
class TAWKStr : public TMatchCORE {
public:
    TAWKStr();

    void SetRegExp(const std::string& pattern) override;

    // The start of the first match (0 when none); `start` and `length` receive it.
    int Match(const std::string& text, int& start, int& length) const;
    // Replaces the first match; false when there is none.
    bool Sub(const std::string& replacement, std::string& text) const;
    // Replaces every match; the number of replacements.
    int GSub(const std::string& replacement, std::string& text) const;
    // Cuts the text at every match; the number of fields.
    int Split(const std::string& text, std::vector<std::string>& strings) const;

    // The text with every backslash escape replaced by its character.
    static std::string ProcessEscSeq(const std::string& text);
    // The replacement with "&" standing for the matched text and "\&" for a literal "&".
    static std::string Substitute_MatchStr_For_ANDChar(const std::string& replacement, const std::string& matched);

private:
    void RunMatch(const char* text, const char*& start, const char*& end) const;
    bool FUseMatchEX = false;
};
