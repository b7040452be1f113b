/*
 * Turns the text of a script or template page into tokens, one for each read. ReadToken loops
 * until a token has a class, because blanks and comments leave it without one, and ScanCharacter
 * picks the routine by the current character. The scanner state separates page text from program
 * text and decides whether "<" opens an island or is an operator. Closing an island may take two
 * reads: the first gives a ":" and leaves the closing tag in PendingToken, the second returns to
 * page text.
 */
#include "script/lang/zodOvavo/ZodOvavoScanner.h"

#include "framework/core/StringRoutines.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"

namespace {

// The closing tag queued after the ":" that ends an island's last statement: the next read
// closes the island. Kept in the pending token, so that a look-ahead leaves it as it found it.
constexpr const char* kQueuedClose = "?>";

// Only ASCII letters count, whatever the locale, so a name cannot start with a byte from 0x80 up.
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TZODOvavoScanner::ReadToken() {
    TVOVScanner::ReadToken();
    for (;;) {
        // Tested before TakePendingToken, which would otherwise hand the queued tag out as a
        // token. The scanner still stands on the "?" or "%", as CloseIsland expects.
        if (PendingToken.TokenClass == tcNone && PendingToken.Text == kQueuedClose) {
            PendingToken = TVOVToken();
            Token.TokenClass = tcNone;
            CloseIsland();
        } else if (TakePendingToken()) {
            return;
        } else {
            GetNextChar();
            Token.TokenClass = tcNone;
            Token.ID = 0;
            if (IsEOF()) ScanEOF();
            else ScanCharacter();
        }
        if (Token.TokenClass != tcNone) return;
    }
}

void TZODOvavoScanner::ScanCharacter() {
    switch (Ch) {
    case 8: case 9: case 10: case 13: case 32: ScanWhiteSpace(); return;
    case '"': ScanString('"'); return;
    case '#': ScanHashDirective(); return;
    case '$': ScanHexDigits(); return;
    case '\'': ScanLineComment(); return;
    // "%" is no operator in this language, where the remainder is written "mod"; it matters only
    // as the start of "%>".
    case '%':
    case '?': ScanIslandEnd(); return;
    case '&': ScanOperator(ID_ZOD_CONCAT, ID_ZOD_CONCAT_ASSIGN); return;
    case '*': ScanOperator(OP_MULT, ID_ZOD_MULT_ASSIGN); return;
    case '+': ScanOperator(OP_PLUS, ID_ZOD_PLUS_ASSIGN); return;
    case '-': ScanOperator(OP_MINUS, ID_ZOD_MINUS_ASSIGN); return;
    case '/': ScanOperator(OP_DIV, ID_ZOD_DIV_ASSIGN); return;
    case '\\': ScanOperator(OP_INT_DIV, ID_ZOD_INT_DIV_ASSIGN); return;
    case '^': ScanOperator(OP_POWER, ID_ZOD_POWER_ASSIGN); return;
    case '(': ScanLeftRoundBracket(); return;
    case ')': ScanRightRoundBracket(); return;
    case '[': ScanLeftBracket(); return;
    case ']': ScanRightBracket(); return;
    case ',': ScanComma(); return;
    case '.': ScanPoint(); return;
    case ':': ScanColon(); return;
    case '=': ScanEQ(); return;
    case '<': ScanLess(); return;
    case '>': ScanGreater(); return;
    default: break;
    }
    if (IsLetter(Ch) || Ch == '_') ScanWord();
    else if (IsDigit(Ch)) ScanDigits();
    else IllegalCharacter();  // ";", "{", "}", "!", "~", "|", control characters, bytes from 0x80 up
}

void TZODOvavoScanner::ScanWord() {
    ScanIdentifier();
    struct TWordOperator {
        const char* Word;
        std::int32_t ID;
    };
    // The operation codes are set at start-up: the table is made when it is used.
    const TWordOperator words[] = {{"mod", OP_MOD}, {"and", OP_AND}, {"in", OP_IN_SET}, {"or", OP_OR},
                                   {"xor", OP_XOR}, {"not", OP_NOT}, {"imp", ID_ZOD_IMP}};
    // The whole word is compared, so "order" stays a name. A match becomes a special token, and as
    // the parser looks up keywords for name tokens only, "And" or "Not" reaches it as an operator
    // although both are in its keyword list.
    for (const TWordOperator& word : words)
        if (StrEql(Token.Text, word.Word)) {
            // The text stays as written.
            Token.TokenClass = tcSpecial;
            Token.ID = word.ID;
            return;
        }
}

void TZODOvavoScanner::ScanOperator(std::int32_t single, std::int32_t assigning) {
    ScanSpecial(single);
    // The "=" must follow directly: "+=" is one token with the assigning id, while "+ =" gives
    // two. The end test keeps the look-ahead inside the text.
    if (!IsEndAt(1) && LA(1) == '=') {
        Token.Text += static_cast<char>(GetNextChar());
        Token.ID = assigning;
    }
}

void TZODOvavoScanner::ScanLess() {
    if (ScannerState == scanText) {
        ScanOpeningTag();
        return;
    }
    ScanLT();
    if (IsEndAt(1)) return;
    if (LA(1) == '=' || LA(1) == '>') {
        const unsigned char next = GetNextChar();
        Token.Text += static_cast<char>(next);
        Token.ID = next == '=' ? OP_LE : OP_NE;
    }
}

void TZODOvavoScanner::ScanGreater() {
    ScanGT();
    if (!IsEndAt(1) && LA(1) == '=') {
        Token.Text += static_cast<char>(GetNextChar());
        Token.ID = OP_GE;
    }
}

void TZODOvavoScanner::ScanIslandEnd() {
    if (ScannerState == scanText) IllegalCharacter();
    // Anywhere else in program text the character means nothing.
    if (IsEndAt(1) || LA(1) != '>') return;
    // After "x = 1 ?>" the statement is still open, so a ":" is produced first. When the tag
    // stands on a line of its own, the line break has already ended the statement and the island
    // closes at once.
    if (StatementEndedBefore()) {
        CloseIsland();
        return;
    }
    // The ":" stands where the tag starts; the tag itself is read next.
    ScanColon();
    // Set by hand, since the character at this position is "?" or "%".
    Token.Text = ":";
    PendingToken = TVOVToken();
    PendingToken.Text = kQueuedClose;
}

bool TZODOvavoScanner::StatementEndedBefore() const {
    // Walks back from the character before the tag; positions count from 1. If only blanks lie
    // before it, the answer is false and a ":" is produced.
    for (int n = -1; Position + n >= 1; --n) {
        const unsigned char c = LA(n);
        if (c == ' ' || c == '\t' || c == 8) continue;
        return c == '\r' || c == '\n' || c == ':';
    }
    return false;
}

void TZODOvavoScanner::CloseIsland() {
    GetNextChar();  // the ">"
    // The state changes before the text is scanned, so that a later "<" is read as an opening tag.
    SetScannerState(scanText);
    ScanHtmlString("");
}
