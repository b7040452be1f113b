#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokCppHex = 50;        // "0x" and hexadecimal digits
constexpr TTokenKind tokPreProcessor = 51;  // a preprocessor line up to a line comment

// C and C++ source: block and line comments, strings, preprocessor lines and the context words
// of property declarations.
class TCppFountain : public TFountain {
    TESS_CLASS(TCppFountain)
public:
    explicit TCppFountain(TComponent* owner);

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
    TESS_FOUNTAIN_COLOR(PreProcessor)
};

// Elements is 1 inside a property declaration (from "property" to ";" or an access word).
class TCppFountainParser : public TFountainParser {
    TESS_CLASS(TCppFountainParser)
public:
    explicit TCppFountainParser(TFountain* fountain);
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void AnkProc() override;
    virtual void ZeroProc();
    virtual void CppHexProc();
    virtual void PropertyCancelProc();
    virtual void SlashProc();
    virtual void PreProcessorProc();
};
