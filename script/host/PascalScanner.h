#pragma once
#include "script/lang/Scanner.h"

// The tokenizer of host declaration texts (routine headings, property declarations, uses
// clauses): Pascal tokens over the scanner base, with no keywords, every word an identifier.
class TPascalScanner : public TVOVScanner {
public:
    TPascalScanner() : TVOVScanner(nullptr) {}
    void ReadToken() override;

private:
    // "#" codes, each giving the character of that code, with a quoted string right after them.
    void ScanCharCodes();
    // "{" ... "}"; line breaks inside are counted.
    void SkipComment();
};
