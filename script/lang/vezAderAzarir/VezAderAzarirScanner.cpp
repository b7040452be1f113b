#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"



namespace {

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void IllegalCharacter() { throw TZOVOrovuzFailure("Illegal character"); }

}  // namespace

void TvezAderAzarirScanner::ReadToken() {
    TVOVScanner::ReadToken();
    for (;;) {
        if (TakePendingToken()) return;
        GetNextChar();
        Token.TokenClass = tcNone;
        if (IsEOF()) {
            ScanEOF();
        } else {
            ScanCharacter();
        }
        if (Token.TokenClass != tcNone) return;
    }
}

void TvezAderAzarirScanner::ScanCharacter() {
    switch (Ch) {
    case 8: case 9: case 10: case 13: case 32: ScanWhiteSpace(); return;
    case '"': case '\'': ScanString(Ch); return;
    case '$': ScanHexDigits(); return;
    case '/': ScanSlash(); return;
    case '#': ScanHash(); return;
    case '<': ScanLess(); return;
    case '?':
    case '%': ScanClosingTag(); return;
    case '>': ScanGreater(); return;
    case '=': ScanComparison(OP_ASSIGN, OP_EQ, OP_ID); return;
    case '!': ScanComparison(vez::ID_LOGICAL_NOT, OP_NE, OP_NI); return;
    case '+': ScanOperator(OP_PLUS, vez::ID_INCREMENT, vez::ID_PLUS_ASSIGN); return;
    case '-': ScanOperator(OP_MINUS, vez::ID_DECREMENT, vez::ID_MINUS_ASSIGN); return;
    case '*': ScanOperator(OP_MULT, 0, vez::ID_MULT_ASSIGN); return;
    case '&': ScanOperator(vez::ID_BIT_AND, vez::ID_LOGICAL_AND, vez::ID_AND_ASSIGN); return;
    case '|': ScanOperator(vez::ID_BIT_OR, vez::ID_LOGICAL_OR, vez::ID_OR_ASSIGN); return;
    case '~': ScanSpecial(vez::ID_BIT_NOT); return;
    case '^': ScanSpecial(vez::ID_BIT_XOR); return;  // there is no "^="
    case '(': ScanLeftRoundBracket(); return;
    case ')': ScanRightRoundBracket(); return;
    case '[': ScanLeftBracket(); return;
    case ']': ScanRightBracket(); return;
    case '{': ScanLeftBrace(); return;
    case '}': ScanRightBrace(); return;
    case ':': ScanColon(); return;
    case ';': ScanSemiColon(); return;
    case ',': ScanComma(); return;
    case '.': ScanPoint(); return;
    default: break;
    }
    if (IsLetter(Ch) || Ch == '_') ScanWord();
    else if (IsDigit(Ch)) ScanDigits();
    else IllegalCharacter();  // "\", "`", control characters and every byte from 0x80 up
}

void TvezAderAzarirScanner::ScanWord() {
    ScanIdentifier();
    // These four are operators however they are written; the text stays as written.
    if (StrEql(Token.Text, "in")) Token.ID = OP_IN;
    else if (StrEql(Token.Text, "instanceof")) Token.ID = OP_INSTANCEOF;
    else if (StrEql(Token.Text, "typeof")) Token.ID = OP_TYPEOF;
    else if (StrEql(Token.Text, "delete")) Token.ID = OP_DESTROY_OBJECT;
    else return;
    Token.TokenClass = tcSpecial;
}

void TvezAderAzarirScanner::ScanSlash() {
    if (LA(1) == '*' && !IsEndAt(1)) ScanBlockComment();
    else if (LA(1) == '/' && !IsEndAt(1)) ScanLineComment();
    else ScanOperator(OP_DIV, 0, vez::ID_DIV_ASSIGN);
}

void TvezAderAzarirScanner::ScanBlockComment() {
    GetNextChar();  // the "*"
    while (!IsEndAt(1)) {
        GetNextChar();
        if (Ch == '*' && LA(1) == '/' && !IsEndAt(1)) {
            GetNextChar();
            return;
        }
        if (Ch == '\r' || Ch == '\n') {
            TakeLineBreak();
        } else if (platform::IsLeadByte(Ch)) {
            std::string skipped;
            TakeDoubleByte(skipped);
        }
    }
}

void TvezAderAzarirScanner::ScanLineComment() {
    // The line break stays: it is the next token.
    while (!IsEndAt(1) && LA(1) != '\r' && LA(1) != '\n') GetNextChar();
}

void TvezAderAzarirScanner::ScanHash() {
    // A look-ahead carries out no directive: it reads past the line. Conditional directives are
    // followed, though (the look-ahead restores their stack), or the token shown would come
    // from a region that is skipped.
    if (LookingAhead && !StartsConditionalDirective()) {
        ScanLineComment();
        return;
    }
    ScanCondDir('#', IdentifierChars());
    // The directive word took the line break that ended it (and counted it): the break still
    // starts a new line for the rows.
    if (Ch == '\r' || Ch == '\n') {
        Token.Text.clear();
        Token.TokenClass = tcSeparator;
        Token.ID = LineNumber;
    }
}

bool TvezAderAzarirScanner::StartsConditionalDirective() const {
    std::string word;
    for (int n = 1; !IsEndAt(n) && IdentifierChars().test(LA(n)); ++n) word += static_cast<char>(LA(n));
    for (const char* conditional : {"ifdef", "ifndef", "else", "endif"})
        if (StrEql(word, conditional)) return true;
    return false;
}

void TvezAderAzarirScanner::ScanLess() {
    if (ScannerState == scanText) {
        ScanOpeningTag();
        return;
    }
    if (LA(1) == '<' && !IsEndAt(1)) {
        ScanSpecial(OP_LEFT_SHIFT);
        Extend(OP_LEFT_SHIFT);
        if (LA(1) == '=' && !IsEndAt(1)) Extend(vez::ID_LEFT_SHIFT_ASSIGN);
    } else {
        ScanOperator(OP_LT, 0, OP_LE);
    }
}

void TvezAderAzarirScanner::ScanOpeningTag() {
    const unsigned char next = IsEndAt(1) ? 0 : LA(1);
    if (next == '?') {
        GetNextChar();
        // The word starts right after the "?" and is trimmed: one blank before it is allowed.
        GetNextChar();
        if (IsEOF()) IllegalCharacter();
        std::string word(1, static_cast<char>(Ch));
        if (Ch == '\r' || Ch == '\n') TakeLineBreak();
        while (!IsEndAt(1) && IdentifierChars().test(LA(1))) word += static_cast<char>(GetNextChar());
        if (!StrEql(Trim(word), "vov")) IllegalCharacter();
        SetScannerState(scanProg);
    } else if (next == '%') {
        GetNextChar();
        SetScannerState(scanProg);
        if (LA(1) == '=' && !IsEndAt(1)) {
            GetNextChar();
            PendingToken = TVOVToken();
            PendingToken.Text = "print";
            PendingToken.Position = Position;
        }
    } else if (IsLetter(next)) {
        ScanHtmlString("<");
    } else {
        IllegalCharacter();
    }
}

void TvezAderAzarirScanner::ScanClosingTag() {
    if (ScannerState == scanText) IllegalCharacter();
    if (LA(1) == '>' && !IsEndAt(1)) {
        GetNextChar();
        SetScannerState(scanText);
        ScanHtmlString("");
    } else if (Ch == '?') {
        ScanSpecial(vez::ID_CONDITIONAL);
    } else {
        ScanOperator(OP_MOD, 0, vez::ID_MOD_ASSIGN);
    }
}

void TvezAderAzarirScanner::ScanGreater() {
    if (LA(1) != '>' || IsEndAt(1)) {
        ScanOperator(OP_GT, 0, OP_GE);
        return;
    }
    ScanSpecial(OP_RIGHT_SHIFT);
    Extend(OP_RIGHT_SHIFT);
    std::int32_t assigning = vez::ID_RIGHT_SHIFT_ASSIGN;
    if (LA(1) == '>' && !IsEndAt(1)) {
        Extend(OP_UNSIGNED_RIGHT_SHIFT);
        assigning = vez::ID_UNSIGNED_RIGHT_SHIFT_ASSIGN;
    }
    if (LA(1) == '=' && !IsEndAt(1)) Extend(assigning);
}

void TvezAderAzarirScanner::ScanComparison(std::int32_t single, std::int32_t withEqual,
                                           std::int32_t withTwoEquals) {
    ScanSpecial(single);
    if (IsEndAt(1) || LA(1) != '=') return;
    Extend(withEqual);
    if (!IsEndAt(1) && LA(1) == '=') Extend(withTwoEquals);
}

void TvezAderAzarirScanner::ScanOperator(std::int32_t single, std::int32_t doubled, std::int32_t assigning) {
    const unsigned char first = Ch;
    ScanSpecial(single);
    if (IsEndAt(1)) return;
    if (doubled != 0 && LA(1) == first) Extend(doubled);
    else if (assigning != 0 && LA(1) == '=') Extend(assigning);
}

void TvezAderAzarirScanner::Extend(std::int32_t id) {
    Token.Text += static_cast<char>(GetNextChar());
    Token.ID = id;
}

bool TvezAderAzarirScanner::TextAt(int n, const std::string& s) const {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (IsEndAt(n + static_cast<int>(i)) || LA(n + static_cast<int>(i)) != static_cast<unsigned char>(s[i]))
            return false;
    return true;
}

bool TvezAderAzarirScanner::UsesIdent(const std::string& s) const {
    if (s.empty()) return false;
    enum { code, quoted, blockComment } state = code;
    unsigned char quote = 0;
    int depth = 0;
    for (int n = 0; !IsEndAt(n); ++n) {
        const unsigned char c = LA(n);
        if (c == static_cast<unsigned char>(s[0]) && TextAt(n, s)) return true;
        if (platform::IsLeadByte(c)) {
            ++n;  // the trail byte may look like "}" or "\"
            continue;
        }
        switch (state) {
        case quoted:
            if (c == '\\') ++n;
            else if (c == quote) state = code;
            break;
        case blockComment:
            if (c == '*' && TextAt(n + 1, "/")) {
                ++n;
                state = code;
            }
            break;
        case code:
            if (c == '"' || c == '\'') {
                state = quoted;
                quote = c;
            } else if (c == '/' && TextAt(n + 1, "*")) {
                ++n;
                state = blockComment;
            } else if (c == '/' && TextAt(n + 1, "/")) {
                while (!IsEndAt(n + 1) && LA(n + 1) != '\r' && LA(n + 1) != '\n') ++n;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (depth <= 1) return false;
                --depth;
            }
            break;
        }
    }
    return false;
}
