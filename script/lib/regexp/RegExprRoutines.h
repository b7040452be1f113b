#pragma once
// Stand-alone routines over a temporary engine each, and the pattern-text helpers.
#include <string>

class TStrings;

bool ExecRegExpr(const std::string& expression, const std::string& text);
void SplitRegExpr(const std::string& expression, const std::string& text, TStrings& pieces);
std::string ReplaceRegExpr(const std::string& expression, const std::string& text, const std::string& replacement,
                           bool useSubstitution);
std::string QuoteRegExprMetaChars(const std::string& text);
// Lists the sub-expressions of a pattern text without compiling it: each entry holds the text
// inside a pair of parentheses and, as its object, position + length * 65536. 0 when the text is
// well formed; see the source for the other results.
int RegExprSubExpressions(const std::string& expression, TStrings& list, bool extendedSyntax);
