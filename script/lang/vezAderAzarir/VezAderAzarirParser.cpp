/*
 * Adapts the base parser to JavaScript-like source at three points: reading a token, expecting a
 * semicolon and emitting a row. The constructor installs the scanner, flags and keywords that the
 * other methods count on. Tokens come in through Call_SCANNER, Match can slip a made-up semicolon
 * in front of the current one, and rows go out through Gen with their operation exchanged.
 */
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"

#include <memory>
#include <string>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

namespace {

constexpr const char* kKeywords[] = {
    "base",      "break",   "case",     "catch",   "class",  "continue", "delete",  "do",      "else",
    "false",     "finally", "for",      "function", "get",   "goto",     "if",      "in",      "instanceof",
    "namespace", "new",     "out",      "public",  "private", "reduced", "ref",     "return",  "set",
    "static",    "structure", "switch", "throw",   "true",   "try",      "typeof",  "var",     "void",
    "using",     "while",   "with",     "print",   "println", "property"};

}  // namespace

TVezAderAzarirParser::TVezAderAzarirParser() {
    Scanner = std::make_unique<TvezAderAzarirScanner>(this);
    UpCase = false;
    JavaScriptOperators = true;
    FinallyAlone = true;
    Keywords = TKeywordList();
    for (const char* keyword : kKeywords) Keywords.Add(keyword);
}

TvezAderAzarirScanner& TVezAderAzarirParser::VezScanner() const {
    // Valid because the constructor puts a scanner of this type into Scanner; a scanner of another
    // type there would break the cast.
    return static_cast<TvezAderAzarirScanner&>(*Scanner);
}

void TVezAderAzarirParser::Call_SCANNER() {
    const std::int32_t line = Scanner->LineNumber;
    // The plain binding: dezA's type words are names here.
    TVOVParser::Call_SCANNER();
    NewLineBefore = Scanner->LineNumber > line;
    if (CurrToken.TokenClass == tcId && CurrToken.Text == "null") CurrToken.ID = UndefinedID();
}

void TVezAderAzarirParser::Match(const std::string& text) {
    if (text != ";" || IsCurrText(";")) {
        TVOVParser::Match(text);
        return;
    }
    // The scanner's own token is queued, not the bound one: it is bound again when it is read.
    Scanner->PendingToken = Scanner->Token;
    // At "x = 1 }" the "}" is queued and ";" becomes current, so the next Call_SCANNER yields "}"
    // again.
    CurrToken = TVOVToken{std::string(1, ';'), ID_SEMICOLON, tcSpecial, Variant(), Scanner->Token.Position};
}

std::int32_t TVezAderAzarirParser::Gen(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    Code->RemoveNops();
    return TVOVParser::Gen(ScriptRuleTwin(op), arg1, arg2, res);
}
