#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokCharCode = 50;     // "#" and decimal digits
constexpr TTokenKind tokCharCodeHex = 51;  // "#$" and hexadecimal digits
constexpr TTokenKind tokAsmBlock = 52;     // a word, number or symbol inside an asm block

// Pascal source: "{ }" and "(* *)" comments as brackets, "//" comments, single-quoted strings,
// character codes, "$" hexadecimal numbers, asm blocks and the context words of property
// declarations.
class TDelphiFountain : public TFountain {
    TESS_CLASS(TDelphiFountain)
public:
    explicit TDelphiFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(AsmBlock)
    TESS_FOUNTAIN_COLOR(Comment)
    TESS_FOUNTAIN_COLOR(DBCS)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(Symbol)
};

// Elements: 0 normal, 1 inside a property declaration, 2 inside an asm block.
class TDelphiFountainParser : public TFountainParser {
    TESS_CLASS(TDelphiFountainParser)
public:
    explicit TDelphiFountainParser(TFountain* fountain);
    bool IsReserveWord() override;
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void IntegerProc() override;
    void AnkProc() override;
    void SymbolProc() override;
    virtual void CharCodeProc();
    virtual void ControlCodeHexProc();
    virtual void ControlCodeProc();
    virtual void HexPrefixProc();
    virtual void PropertyCancelProc();
    virtual void SlashProc();
};
