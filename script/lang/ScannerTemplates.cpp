// The "<" that opens a code island of a template page, which every language reads alike.
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/lang/Scanner.h"

namespace {

[[noreturn]] void IllegalTemplateCharacter() { throw TZOVOrovuzFailure("Illegal character"); }

bool IsTemplateLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

void TVOVScanner::ScanOpeningTag() {
    const unsigned char next = IsEndAt(1) ? 0 : LA(1);
    if (next == '?') {
        GetNextChar();
        // The word starts right after the "?" and is trimmed: one blank before it is allowed.
        GetNextChar();
        if (IsEOF()) IllegalTemplateCharacter();
        std::string word(1, static_cast<char>(Ch));
        if (Ch == '\r' || Ch == '\n') TakeLineBreak();
        while (!IsEndAt(1) && IdentifierChars().test(LA(1))) word += static_cast<char>(GetNextChar());
        if (!StrEql(Trim(word), "vov")) IllegalTemplateCharacter();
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
    } else if (IsTemplateLetter(next)) {
        ScanHtmlString("<");
    } else {
        IllegalTemplateCharacter();
    }
}
