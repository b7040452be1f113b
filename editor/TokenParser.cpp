/*
 * Gives the parser its class information and builds it without a fountain, whatever argument it is
 * passed.
 */
#include "editor/TokenParser.h"

#include "editor/fountains/Fountain.h"

const TClassInfo& TTokenParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTokenParser>("TTokenParser", &TFountainParser::StaticClass());
    return info;
}

TTokenParser::TTokenParser(TFountain*) : TFountainParser(TWithoutFountain{}) {}
