#pragma once
#include <string>

#include "textlib/grep/REParseTree.h"
#include "textlib/grep/REScanner.h"

// Recursive-descent parser of a pattern into a parse tree whose leaves are disjoint ranges.
//   Regexp  = term { "|" term }
//   term    = { factor }             (empty before "|", ")" and the end)
//   factor  = primary [ "*" | "+" | "?" ]
//   primary = char | "(" Regexp ")" | "[" class "]" | "[^" class "]" | "." | "^" | "$"
class TREParser {
public:
    explicit TREParser(std::string pattern);
    virtual ~TREParser() = default;

    // Builds the tree; raises ERegExpParser on a syntax error.
    void Run();

    TREParseTree& ParseTree() { return FParseTree; }
    const TREScanner& Scanner() const { return FScanner; }

private:
    RENode_t* Regexp();
    RENode_t* Term();
    RENode_t* Factor();
    RENode_t* Primary();
    RENode_t* CharacterClass(TREParseTree& tree);
    RENode_t* NegativeCharacterClass();
    [[noreturn]] void Fail(const char* message) const;

    TREScanner FScanner;
    TREParseTree FParseTree;
    int FDepth = 0;
};
