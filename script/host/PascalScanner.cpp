/*
 * Turns host declaration texts into Pascal tokens. ReadToken dispatches on the first character to
 * a scan routine, mostly from the scanner base, and repeats until one of them sets
 * Token.TokenClass. A routine that leaves it at tcNone, as SkipComment does, is passed over
 * without the caller seeing it.
 */
#include "script/host/PascalScanner.h"

#include "script/engine/EngineFailure.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

void TPascalScanner::ReadToken() {
    TVOVScanner::ReadToken();
    do {
        GetNextChar();
        Token.TokenClass = tcNone;
        if (IsEOF()) {
            ScanEOF();
            // In a do-while, continue still tests the condition, so the loop ends here only
            // through the class ScanEOF sets.
            continue;
        }
        switch (Ch) {
        case 8: case 9: case 10: case 13: case 32: ScanWhiteSpace(); break;
        case '#': ScanCharCodes(); break;
        case '$': ScanHexDigits(); break;
        case '\'': ScanString('\''); break;
        case '(': ScanLeftRoundBracket(); break;
        case ')': ScanRightRoundBracket(); break;
        case '+': ScanPlus(); break;
        case ',': ScanComma(); break;
        case '-': ScanMinus(); break;
        case ':': ScanColon(); break;
        case ';': ScanSemiColon(); break;
        case '=': ScanEQ(); break;
        case '[': ScanLeftBracket(); break;
        case ']': ScanRightBracket(); break;
        case '{': SkipComment(); break;
        default:
            if (IsDigit(Ch)) ScanDigits();
            else if (IsLetter(Ch)) ScanIdentifier();
            else throw TZOVOrovuzFailure("Illegal character");
        }
    } while (Token.TokenClass == tcNone);
}

void TPascalScanner::ScanCharCodes() {
    const std::int32_t start = Position;
    std::string text;
    while (Ch == '#') {
        // Ch is a "#" at the start of each round. #65#66'c' gives "ABc", and #321 gives 321 - 256
        // = 65, "A".
        unsigned code = 0;
        // A code beyond one byte keeps its low byte: the text is a byte string.
        while (!IsEndAt(1) && IsDigit(LA(1))) code = (code * 10 + (GetNextChar() - '0')) & 0xFFFFu;
        text += static_cast<char>(code & 0xFFu);
        if (!IsEndAt(1) && LA(1) == '#') GetNextChar();
        else break;
    }
    if (!IsEndAt(1) && LA(1) == '\'') {
        GetNextChar();
        ScanString('\'');
        text += Token.Text;
    }
    Token.Text = text;
    Token.Value = Variant(text);
    // ScanString works on the same Token, so every field is set again for the whole run of codes
    // and quoted text.
    Token.Position = start;
    Token.TokenClass = tcStringConst;
    ScannerState = scanProg;
}

// The first "}" closes the comment, whatever "{" came before it; an unclosed one runs to the end
// of the text.
void TPascalScanner::SkipComment() {
    while (!IsEndAt(1)) {
        GetNextChar();
        if (Ch == '}') return;
        if (Ch == '\r' || Ch == '\n') TakeLineBreak();
    }
}
