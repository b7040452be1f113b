#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

// SQL scripts of a client/server database dialect: a long keyword list, single-quoted strings,
// numbers and "/*" ... "*/" comments (a bracket, coloured by its item).
class TIBFountain : public TFountain {
    TESS_CLASS(TIBFountain)
public:
    explicit TIBFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(DBCS)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(Symbol)
};

class TIBFountainParser : public TFountainParser {
    TESS_CLASS(TIBFountainParser)
public:
    explicit TIBFountainParser(TFountain* fountain);
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
};
