/*
 * Declares the Java fountain and its parser, which work as a pair: the fountain names the parser
 * class, and the parser reads its colours back from the fountain.
 */
#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

// The HTML header gives the same number to another kind, so the value has a meaning just within
// the Java parser.
constexpr TTokenKind tokJavaHex = 50;  // "0x" and hexadecimal digits

// Java source: block and line comments, strings, hexadecimal numbers.
class TJavaFountain : public TFountain {
    TESS_CLASS(TJavaFountain)
public:
    explicit TJavaFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(Comment)
    TESS_FOUNTAIN_COLOR(DBCS)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(Symbol)
};

class TJavaFountainParser : public TFountainParser {
    TESS_CLASS(TJavaFountainParser)
public:
    explicit TJavaFountainParser(TFountain* fountain);
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    virtual void ZeroProc();
    virtual void JavaHexProc();
    virtual void SlashProc();
};
