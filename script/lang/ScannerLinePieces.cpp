// Scan routines several languages share: illegal characters, comments that run to the line end,
// "#" directive lines and the tags that open a code island of a template page.
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/lang/Scanner.h"

void TVOVScanner::IllegalCharacter() { throw TZOVOrovuzFailure("Illegal character"); }

void TVOVScanner::ScanLineComment() {
    // The line break stays: it is the next token.
    while (!IsEndAt(1) && LA(1) != '\r' && LA(1) != '\n') GetNextChar();
}

void TVOVScanner::ScanHashDirective() {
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
    if (Ch == '\r' || Ch == '\n') SetLineBreakToken();
}

bool TVOVScanner::StartsConditionalDirective() const {
    std::string word;
    for (int n = 1; !IsEndAt(n) && IdentifierChars().test(LA(n)); ++n) word += static_cast<char>(LA(n));
    for (const char* conditional : {"ifdef", "ifndef", "else", "endif"})
        if (StrEql(word, conditional)) return true;
    return false;
}

void TVOVScanner::ScanOpeningTag() {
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
    } else if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z')) {
        ScanHtmlString("<");
    } else {
        IllegalCharacter();
    }
}
