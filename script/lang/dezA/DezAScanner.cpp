/*
 * Covers the scanning of "=" and "!" and of the words that dezA treats as operators.
 */
#include "script/lang/dezA/DezAScanner.h"

#include "framework/core/StringRoutines.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"

void TSCScanner::ScanComparison() {
    if (Ch == '=') ScanOperator(OP_ASSIGN, OP_EQ, 0);
    else ScanOperator(ID_LOGICAL_NOT, 0, OP_NE);
}

void TSCScanner::ScanWord() {
    ScanIdentifier();
    // These three are operators however they are written.
    if (StrEql(Token.Text, "in")) Token.ID = OP_IN;
    else if (StrEql(Token.Text, "instanceof")) Token.ID = OP_INSTANCEOF;
    else if (StrEql(Token.Text, "delete")) Token.ID = OP_DESTROY_OBJECT;
    else return;
    // As a special token, "in" after a bracketed value keeps Parse_Parenthesised from taking `(a)
    // in b` for a cast.
    Token.TokenClass = tcSpecial;
}

