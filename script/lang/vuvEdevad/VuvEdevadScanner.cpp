/*
 * Turns Pascal-style source text into tokens. ReadToken consumes one character at a time and
 * ScanCharacter picks a scan method by it, which fills the shared Token. When a scan method is
 * entered, Ch is its first character, already consumed, while NextIs and LA(1) look at the one
 * behind it. Methods that merely skip input leave TokenClass at tcNone, which sends ReadToken
 * round its loop again. ScannerState decides whether "<" opens a tag or is a comparison.
 */
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

#include "framework/core/Conversions.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"

namespace {

[[noreturn]] void IllegalPascalCharacter() { throw TZOVOrovuzFailure("Illegal character"); }

bool IsPascalLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsPascalDigit(unsigned char c) { return c >= '0' && c <= '9'; }

struct TPascalWordOperator {
    const char* Word;
    const std::int32_t* Op;
};

// The operation variables are set at start-up: the table holds their addresses.
const TPascalWordOperator kPascalWordOperators[] = {
    {"mod", &OP_MOD},          {"div", &OP_INT_DIV},        {"and", &OP_AND},      {"or", &OP_OR},
    {"xor", &OP_XOR},          {"not", &OP_NOT},            {"shl", &OP_LEFT_SHIFT}, {"shr", &OP_RIGHT_SHIFT},
    {"in", &OP_IN_SET},        {"as", &OP_TYPE_CAST}};

}  // namespace

void TVUVEdevadScanner::ReadToken() {
    TVOVScanner::ReadToken();
    for (;;) {
        // Checked on every turn, so that a token which became pending during the last scan goes
        // out before another character is consumed.
        if (TakePendingToken()) return;
        GetNextChar();
        // The reset is what makes the test at the end of the loop work: a class left from the
        // previous token would end the loop on a comment.
        Token.TokenClass = tcNone;
        Token.ID = 0;
        if (IsEOF()) ScanEOF();
        else ScanCharacter();
        if (Token.TokenClass != tcNone) return;
    }
}

void TVUVEdevadScanner::ScanCharacter() {
    switch (Ch) {
    case 8: case 9: case 10: case 13: case 32: ScanWhiteSpace(); return;
    case '"': case '\'': ScanJoinedString(Ch); return;
    case '#': ScanHash(); return;
    case '$': ScanHexDigits(); return;
    case '%': case '?': ScanIslandEnd(); return;
    case '(': ScanLeftRoundBracket(); return;
    case ')': ScanRightRoundBracket(); return;
    case '[': ScanLeftBracket(); return;
    case ']': ScanRightBracket(); return;
    case ',': ScanComma(); return;
    case ';': ScanSemiColon(); return;
    case '=': ScanEQ(); return;
    case '*': ScanMult(); return;
    case '+': ScanPlus(); return;
    case '-': ScanMinus(); return;
    case '.': ScanPeriod(); return;
    case '/': ScanSlash(); return;
    case ':': ScanColon(); return;
    case '<': ScanLess(); return;
    case '>': ScanGreater(); return;
    case '@': ScanSpecial(ID_ADDRESS); return;
    case '^': ScanSpecial(OP_GET_TERMINAL); return;
    case '{': ScanBrace(); return;
    default: break;
    }
    if (IsPascalLetter(Ch) || Ch == '_') ScanWord();
    else if (IsPascalDigit(Ch)) ScanDigits();
    else IllegalPascalCharacter();  // "!", "&", "|", "~", a lone "}", control characters, bytes from 0x80
}

// Must follow the method that scanned the first character. For ":=", ScanColon has made the ":"
// token; this consumes "=", adds it to the text and replaces ID_COLON by OP_ASSIGN. The token
// class stays as it was.
void TVUVEdevadScanner::Extend(std::int32_t id) {
    Token.Text += static_cast<char>(GetNextChar());
    Token.ID = id;
}

// The whole identifier is read before the table is searched, so "model" is not taken for "mod". A
// match changes class and id but keeps the text as written.
void TVUVEdevadScanner::ScanWord() {
    ScanIdentifier();
    for (const TPascalWordOperator& word : kPascalWordOperators)
        if (StrEql(Token.Text, word.Word)) {
            Token.TokenClass = tcSpecial;
            Token.ID = *word.Op;
            return;
        }
}

void TVUVEdevadScanner::ScanLess() {
    if (ScannerState == scanText) {
        ScanOpeningTag();
        return;
    }
    ScanLT();
    if (NextIs('=')) Extend(OP_LE);
    else if (NextIs('>')) Extend(OP_NE);
}

void TVUVEdevadScanner::ScanGreater() {
    ScanGT();
    if (NextIs('=')) Extend(OP_GE);
}

void TVUVEdevadScanner::ScanColon() {
    ScanSpecial(ID_COLON);
    if (NextIs('=')) Extend(OP_ASSIGN);
}

void TVUVEdevadScanner::ScanPeriod() {
    ScanPoint();
    if (NextIs('.')) Extend(ID_RANGE);
}

// "//" makes no token, so ReadToken goes on with the line break that SkipLine leaves.
void TVUVEdevadScanner::ScanSlash() {
    if (NextIs('/')) SkipLine();
    else ScanDiv();
}

void TVUVEdevadScanner::SkipLine() {
    // The line break stays: it is the next token.
    while (!IsEndAt(1) && LA(1) != '\r' && LA(1) != '\n') GetNextChar();
}

void TVUVEdevadScanner::ScanHash() {
    // A script may start with a "#!" line naming its interpreter.
    if (NextIs('!')) {
        SkipLine();
        return;
    }
    Token.Position = Position;
    Token.Text.clear();
    TakeCharacterCodes(Token.Text);
    if (NextIs('\'') || NextIs('"')) {
        // ScanJoinedString replaces the token's text and position, so both are saved first. For
        // #65'bc' the codes give "A", the string gives "bc", and the token becomes "Abc" at the
        // position of "#".
        const std::string codes = Token.Text;
        const std::int32_t position = Token.Position;
        GetNextChar();
        ScanJoinedString(Ch);
        Token.Text = codes + Token.Text;
        Token.Position = position;
    }
    // Set again from the full text, because ScanJoinedString made a value without the leading
    // codes.
    Token.Value = Variant(Token.Text);
    Token.TokenClass = tcStringConst;
    ScannerState = scanProg;
}

// Expects the "#" to be consumed already, and consumes each further "#" itself, so every turn
// starts in the same place. #13#10 takes two turns and appends two characters.
void TVUVEdevadScanner::TakeCharacterCodes(std::string& text) {
    for (;;) {
        std::string number;
        if (NextIs('$')) number += static_cast<char>(GetNextChar());
        // The code runs on over letters too: #1G and #1A are no numbers and fail in the
        // conversion, with its own message.
        while (!IsEndAt(1) && IdentifierChars().test(LA(1))) number += static_cast<char>(GetNextChar());
        // Only the low byte is kept: #321 gives 321 & 0xFF = 65, the letter "A".
        text += static_cast<char>(StrToInt(number) & 0xFF);
        if (!NextIs('#')) return;
        GetNextChar();
    }
}

// Collects the parts in a local text, since each ScanString puts only its own part in Token.Text.
// For 'a'#9'b' the text grows from "a" by a tab and then by "b". Text, value and the position of
// the first quote are written back at the end.
void TVUVEdevadScanner::ScanJoinedString(unsigned char quote) {
    ScanString(quote);
    std::string text = Token.Text;
    const std::int32_t position = Token.Position;
    // 'a'#9'b': codes after a quoted string, and a quoted string after the codes, join it.
    while (NextIs('#')) {
        GetNextChar();
        TakeCharacterCodes(text);
        if (!NextIs('\'') && !NextIs('"')) break;
        GetNextChar();
        ScanString(Ch);
        text += Token.Text;
    }
    Token.Text = text;
    Token.Value = Variant(text);
    Token.Position = position;
}

// A "%" or "?" without ">" behind it yields no token and is passed over.
void TVUVEdevadScanner::ScanIslandEnd() {
    if (ScannerState == scanText) IllegalPascalCharacter();
    if (!NextIs('>')) return;
    GetNextChar();
    SetScannerState(scanText);
    ScanHtmlString("");
}

void TVUVEdevadScanner::ScanBrace() {
    // A look-ahead skips a directive as a comment: it is carried out when really read.
    if (NextIs('$') && !LookingAhead) ScanCondDir('{', CharSet("$"));
    else ScanComment();
}

// Comments do not nest: the first "}" ends one, and so does the end of the input. Line breaks
// inside still go through TakeLineBreak.
void TVUVEdevadScanner::ScanComment() {
    while (!IsEndAt(1)) {
        GetNextChar();
        if (Ch == '}') return;
        if (Ch == '\r' || Ch == '\n') {
            TakeLineBreak();
        } else if (platform::IsLeadByte(Ch)) {
            // A trail byte may be "}".
            std::string skipped;
            TakeDoubleByte(skipped);
        }
    }
}
