/*
 * Turns numeric error codes into texts and exceptions for the whole engine. A failure goes through
 * Error, which records the code, works out how far parsing had got, builds the message and throws
 * ERegExpr. The recorded code outlives the throw, so a caller that caught the exception can still
 * fetch it once through LastError.
 */
#include <string>

#include "script/lib/regexp/RegExpr.h"

std::string TRegExpr::ErrorMsg(int code) {
    switch (code) {
    case 0: return "No errors";
    case 100: return "TRegExpr(comp): Null Argument";
    case 101: return "TRegExpr(comp): Regexp Too Big";
    case 102: return "TRegExpr(comp): ParseReg Too Many ()";
    // Both codes give the same text, so only the number tells the two cases apart.
    case 103:
    case 104: return "TRegExpr(comp): ParseReg Unmatched ()";
    case 105: return "TRegExpr(comp): ParseReg Junk On End";
    case 106: return "TRegExpr(comp): *+ Operand Could Be Empty";
    case 107: return "TRegExpr(comp): Nested *?+";
    case 108: return "TRegExpr(comp): Bad Hex Digit";
    case 109: return "TRegExpr(comp): Invalid [] Range";
    case 110: return "TRegExpr(comp): Parse Atom Trailing \\";
    case 111: return "TRegExpr(comp): No Hex Code After \\x";
    case 112: return "TRegExpr(comp): Hex Code After \\x Is Too Big";
    case 113: return "TRegExpr(comp): Unmatched []";
    case 114: return "TRegExpr(comp): Internal Urp";
    case 115: return "TRegExpr(comp): ?+*{ Follows Nothing";
    case 116: return "TRegExpr(comp): Trailing \\";
    case 119: return "TRegExpr(comp): RarseAtom Internal Disaster";
    case 122: return "TRegExpr(comp): BRACES Argument Too Big";
    case 124: return "TRegExpr(comp): BRACE Min Param Greater then Max";
    case 125: return "TRegExpr(comp): Unclosed (?#Comment)";
    case 126:
        return "TRegExpr(comp): If you want take part in beta-testing BRACES '{min,max}' and non-greedy ops "
               "'*?', '+?', '?\?' for complex cases - remove '.' from {.$DEFINE ComplexBraces}";
    case 127: return "TRegExpr(comp): Urecognized Modifier";
    case 128: return "TRegExpr(comp): LinePairedSeparator must countain two different chars or no chars at all";
    case 1000: return "TRegExpr(exec): RegRepeat Called Inappropriately";
    case 1001: return "TRegExpr(exec): MatchPrim Memory Corruption";
    case 1002: return "TRegExpr(exec): MatchPrim Corrupted Pointers";
    case 1003: return "TRegExpr(exec): Not Assigned Expression Property";
    case 1004: return "TRegExpr(exec): Corrupted Program";
    case 1005: return "TRegExpr(exec): No Inpit String Specified";
    case 1006: return "TRegExpr(exec): Offset Must Be Greater Then 0";
    case 1007: return "TRegExpr(exec): ExecNext Without Exec[Pos]";
    case 1008: return "TRegExpr(exec): GetInputString Without InputString";
    case 1011: return "TRegExpr(dump): Corrupted Opcode";
    case 1014: return "TRegExpr(exec): Loop Stack Exceeded";
    case 1015: return "TRegExpr(exec): Loop Without LoopEntry !";
    case 1016: return "TRegExpr(exec): Match Stack Exceeded";
    // An unlisted code still yields a text, so Error can throw for whatever number it is given.
    default: return "Unknown error";
    }
}

void TRegExpr::Error(int code) {
    // Stored before the throw, since nothing after it runs.
    LastErrorCode = code;
    const int position = GetCompilerErrorPos();
    std::string message = ErrorMsg(code);
    // Codes from 1000 up arise outside compiling, so their text names no position, though the
    // exception still carries one. Code 105 raised 4 bytes into the pattern ends in "Junk On End
    // (pos 4)".
    if (code < 1000) message += " (pos " + std::to_string(position) + ")";
    throw ERegExpr(std::move(message), code, position);
}

// Reading clears the code: a second call returns 0, which ErrorMsg renders as "No errors", until
// Error runs again.
int TRegExpr::LastError() {
    const int code = LastErrorCode;
    LastErrorCode = 0;
    return code;
}

int TRegExpr::GetCompilerErrorPos() const {
    // Without both pointers there is no parse to measure, and 0 is reported. Otherwise the result
    // is a zero-based byte offset.
    if (!ParsePos || !PatternBegin) return 0;
    return static_cast<int>(ParsePos - PatternBegin);
}
