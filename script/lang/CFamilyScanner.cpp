/*
 * Turns C-family source text into one token for each call of ReadToken. ReadToken loops over the
 * text and hands the current character to ScanCharacter, which picks a routine from that character
 * alone. The operator routines then look ahead to take the longest operator, building it up in the
 * shared Token through ScanOperator and Extend. ScannerState decides whether "<" starts a tag or
 * an operator, and a closing tag sets it back to page text.
 */
#include "script/lang/CFamilyScanner.h"

#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"

void TCFamilyScanner::ScanCharacter() {
    switch (Ch) {
    case 8: case 9: case 10: case 13: case 32: ScanWhiteSpace(); return;
    case '"': case '\'': ScanString(Ch); return;
    case '$': ScanHexDigits(); return;
    case '/': ScanSlash(); return;
    case '#': ScanHashDirective(); return;
    case '<': ScanLess(); return;
    // Both characters may be the first half of a closing tag, so they share a routine that becomes
    // an operator scan only when no ">" follows.
    case '?':
    case '%': ScanClosingTag(); return;
    case '>': ScanGreater(); return;
    case '=':
    case '!': ScanComparison(); return;
    case '+': ScanOperator(OP_PLUS, ID_INCREMENT, ID_PLUS_ASSIGN); return;
    case '-': ScanOperator(OP_MINUS, ID_DECREMENT, ID_MINUS_ASSIGN); return;
    case '*': ScanOperator(OP_MULT, 0, ID_MULT_ASSIGN); return;
    case '&': ScanOperator(ID_BIT_AND, ID_LOGICAL_AND, ID_AND_ASSIGN); return;
    case '|': ScanOperator(ID_BIT_OR, ID_LOGICAL_OR, ID_OR_ASSIGN); return;
    case '~': ScanSpecial(ID_BIT_NOT); return;
    case '^': ScanSpecial(ID_BIT_XOR); return;  // there is no "^="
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
    else IllegalCharacter();  // "\", "`", "@", control characters and every byte from 0x80 up
}

void TCFamilyScanner::ReadToken() {
    TVOVScanner::ReadToken();
    for (;;) {
        // A token already waiting goes out before another character is read, which keeps the
        // tokens in text order.
        if (TakePendingToken()) return;
        GetNextChar();
        Token.TokenClass = tcNone;
        if (IsEOF()) {
            ScanEOF();
        } else {
            ScanCharacter();
        }
        // White space and comments leave the class at tcNone, so the loop reads on until there is
        // a real token or the end of the text.
        if (Token.TokenClass != tcNone) return;
    }
}

void TCFamilyScanner::ScanSlash() {
    if (LA(1) == '*' && !IsEndAt(1)) ScanBlockComment();
    else if (LA(1) == '/' && !IsEndAt(1)) ScanLineComment();
    else ScanOperator(OP_DIV, 0, ID_DIV_ASSIGN);
}

void TCFamilyScanner::ScanBlockComment() {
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

void TCFamilyScanner::ScanLess() {
    if (ScannerState == scanText) {
        ScanOpeningTag();
        return;
    }
    if (LA(1) == '<' && !IsEndAt(1)) {
        // For "<<=" the token grows from "<" to "<<" and then "<<=", its id changing at each step.
        ScanSpecial(OP_LEFT_SHIFT);
        Extend(OP_LEFT_SHIFT);
        if (LA(1) == '=' && !IsEndAt(1)) Extend(ID_LEFT_SHIFT_ASSIGN);
    } else {
        ScanOperator(OP_LT, 0, OP_LE);
    }
}

void TCFamilyScanner::ScanClosingTag() {
    if (ScannerState == scanText) IllegalCharacter();
    // The tag is tested before the operators, so "?>" and "%>" end the program text even in the
    // middle of an expression.
    if (LA(1) == '>' && !IsEndAt(1)) {
        GetNextChar();
        SetScannerState(scanText);
        ScanHtmlString("");
    } else if (Ch == '?') {
        ScanSpecial(ID_CONDITIONAL);
    } else {
        ScanOperator(OP_MOD, 0, ID_MOD_ASSIGN);
    }
}

void TCFamilyScanner::ScanGreater() {
    if (LA(1) != '>' || IsEndAt(1)) {
        ScanOperator(OP_GT, 0, OP_GE);
        return;
    }
    ScanSpecial(OP_RIGHT_SHIFT);
    Extend(OP_RIGHT_SHIFT);
    // The assigning id follows the length of the shift: ">>=" keeps this one, while a third ">"
    // replaces it before the "=" is looked for.
    std::int32_t assigning = ID_RIGHT_SHIFT_ASSIGN;
    if (LA(1) == '>' && !IsEndAt(1)) {
        Extend(OP_UNSIGNED_RIGHT_SHIFT);
        assigning = ID_UNSIGNED_RIGHT_SHIFT_ASSIGN;
    }
    if (LA(1) == '=' && !IsEndAt(1)) Extend(assigning);
}

void TCFamilyScanner::ScanOperator(std::int32_t single, std::int32_t doubled, std::int32_t assigning) {
    const unsigned char first = Ch;
    ScanSpecial(single);
    if (IsEndAt(1)) return;
    // "+++" gives "++" and leaves the last "+" for the next token; "**" gives two "*" tokens,
    // since its doubled id is 0.
    if (doubled != 0 && LA(1) == first) Extend(doubled);
    else if (assigning != 0 && LA(1) == '=') Extend(assigning);
}

void TCFamilyScanner::Extend(std::int32_t id) {
    Token.Text += static_cast<char>(GetNextChar());
    Token.ID = id;
}
