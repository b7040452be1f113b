#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

// Quoted lines of depth 1 to 4 (lines that begin with quote marks, as in replies).
constexpr TTokenKind tokQuotation1 = 51;
constexpr TTokenKind tokQuotation4 = 54;

// Plain and mail-style text: quoted lines coloured by depth, comment lines, URLs, mail
// addresses and the character classes.
class TTextFountain : public TFountain {
    TESS_CLASS(TTextFountain)
public:
    explicit TTextFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(DBCS)
    TESS_FOUNTAIN_COLOR(Url)
    TESS_FOUNTAIN_COLOR(Quotation1)
    TESS_FOUNTAIN_COLOR(Quotation2)
    TESS_FOUNTAIN_COLOR(Quotation3)
    TESS_FOUNTAIN_COLOR(Quotation4)
    TESS_FOUNTAIN_COLOR(Comment)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Symbol)
};

// A quote mark (">", "》", "＞") or a comment mark ("#", "|", "｜") counts only at a line start:
// at offset 0 of the row with no token read before it on the row, so a row that continues a
// wrapped line, reached from the row before, never starts one.
//
// The class is final so its calls of its own procedures bind directly: NextToken takes the
// common token, one that continues nothing from the row above, without the generic chain of
// look-ups, and gives exactly the token TFountainParser::NextToken would.
class TTextFountainParser final : public TFountainParser {
    TESS_CLASS(TTextFountainParser)
public:
    explicit TTextFountainParser(TFountain* fountain);
    TTokenKind NextToken() override;
    // A row that ends its line and begins with nothing carried over from the row above leaves
    // the state as it found it when the fountain has no brackets: no token of this parser
    // reaches past the row's end or opens anything the next row continues. Such rows are not cut
    // into tokens at all (a long result page passes hundreds of thousands of them); the parser
    // is left as cutting them would leave it.
    void LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data) override;
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void CommenterProc() override;
    void DBSymbolProc() override;
    void NormalTokenProc() override;
    TTokenKinds IncludeTabToken() const override;
    TTokenKinds EolToken() const override;
    virtual void QuotationProc();

private:
    // The colour of a token that is no reserved word, by its kind.
    TFountainColor* KindColor() const;
};
