#pragma once
#include "editor/fountains/FountainParser.h"

// A parser without a fountain: it cuts text by the base parser's character classes alone (digit
// runs; runs of letters, digits and underscores; double-byte symbols, letters and kana; kanji;
// half-width kana signs and kana; tabs; other symbols; line ends) and colours nothing. The
// editor names and selects plain words with it.
class TTokenParser : public TFountainParser {
    TESS_CLASS(TTokenParser)
public:
    // A fountain passed by the class's factory is not used.
    explicit TTokenParser(TFountain* fountain = nullptr);
    TFountainColor* TokenToFountainColor() override { return nullptr; }
    bool IsReserveWord() override { return false; }

protected:
    bool IsBracketProc() override { return false; }
};
