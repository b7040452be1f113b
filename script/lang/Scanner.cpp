/*
 * Walks a source text byte by byte and forms the simple tokens the script languages share, such as
 * operators, punctuation, identifiers, line breaks and the end of the text. Position is the
 * 1-based index of the current character Ch; GetNextChar moves it, while LA and IsEndAt look past
 * it without moving. A language's ReadToken runs the base version first, then picks a scan routine
 * by Ch, which fills Token and leaves Ch on the token's last character. A text interrupted by an
 * include file waits on ScannerStack until ScanEOF resumes it. LookAhead runs the same ReadToken
 * and then puts the saved state back.
 */
#include "script/lang/Scanner.h"

#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/lang/ScripterServices.h"

namespace {

// TextLength subtracts exactly three bytes, so each text given to SetSource must end with these
// markers. The markers alone are the empty text, of length 0.
constexpr char kEndMarkers[] = "\xFF\xFF\xFF";

}  // namespace

TCharSet CharSet(std::string_view chars) {
    TCharSet set;
    // The cast keeps bytes from 0x80 up inside 0..255; as a negative char they would index outside
    // the set.
    for (const char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

const TCharSet& IdentifierChars() {
    static const TCharSet set = CharSet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_");
    return set;
}

TVOVScanner::TVOVScanner(TVOVParser* owner) : Owner(owner) { Reset(); }

// Position 0 and Column -1 stand before the first character, so the first GetNextChar gives 1 and
// 0. Scripter, Owner and ModuleID keep their values.
void TVOVScanner::Reset() {
    Position = 0;
    LineNumber = 0;
    Column = -1;
    Ch = 0;
    SetSource(std::make_shared<const std::string>(kEndMarkers));
    PendingToken.Text.clear();
    ScannerState = scanText;
    FormatItems.clear();
    DefStack.Clear();
    ScannerStack.Clear();
    LookingAhead = false;
}

// FText points into the string FSource holds, so the two must change together. Shared ownership
// keeps a suspended text alive while an include file is read.
void TVOVScanner::SetSource(TScannerSource source) {
    FSource = std::move(source);
    FText = reinterpret_cast<const unsigned char*>(FSource->data());
}

void TVOVScanner::SetSourceCode(const std::string& text) {
    Reset();
    SetSource(std::make_shared<const std::string>(text + kEndMarkers));
}

// Both bounds are 1-based and inclusive: GetText(3, 5) takes three bytes from offset 2. Bounds
// outside the text are clamped, and a reversed range gives an empty string.
std::string TVOVScanner::GetText(std::int32_t from, std::int32_t to) const {
    if (from < 1) from = 1;
    if (to > TextLength()) to = TextLength();
    return to < from ? std::string() : FSource->substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// Scans nothing itself: it raises an error the engine has pending and reports progress before the
// override reads a character.
void TVOVScanner::ReadToken() {
    const std::string pending = Scripter ? Scripter->PendingError() : std::string();
    if (!pending.empty()) throw TZOVOrovuzFailure(pending);
    if (Scripter) {
        // The progress handler sees the last emitted row as the current one; a compile inside a
        // running program must find the machine's own row again afterwards.
        TVOVCode& code = Scripter->Code();
        const std::int32_t running = code.N;
        code.N = code.Card;
        Scripter->CompilerProgress();
        code.N = running;
    }
    // A provisional position, that of the next character; the scan routines overwrite it once they
    // know where the token starts.
    Token.Position = Position + 1;
}

// An empty Text means that nothing is queued, so a queued token must have a text. The slot is
// emptied on delivery, or the same token would come again.
bool TVOVScanner::TakePendingToken() {
    if (PendingToken.Text.empty()) return false;
    Token = PendingToken;
    PendingToken.Text.clear();
    return true;
}

unsigned char TVOVScanner::GetNextChar() {
    ++Position;
    ++Column;
    Ch = Position >= 1 && Position <= TextLength() + 3 ? FText[Position - 1] : 0xFF;
    return Ch;
}

unsigned char TVOVScanner::LA(int n) const {
    const std::int32_t at = Position + n;
    return at >= 1 && at <= TextLength() ? FText[at - 1] : 0xFF;
}

void TVOVScanner::IncLineNumber() {
    if (ScannerStack.Count() != 0) return;
    ++LineNumber;
    if (Scripter) Scripter->SetLineCount(Scripter->LineCount() + 1);
}

// CR with LF counts as one line, a lone CR or LF as one each. Ch ends on the last byte of the
// break, and Column -1 makes the next character column 0.
void TVOVScanner::TakeLineBreak() {
    if (Ch == '\r' && LA(1) == '\n' && !IsEndAt(1)) GetNextChar();
    IncLineNumber();
    Column = -1;
}

// The trail byte is taken here because it may have the value of a quote or a backslash, which the
// caller would otherwise act on. A line break after a lead byte is left alone so that it is still
// counted.
void TVOVScanner::TakeDoubleByte(std::string& text) {
    text += static_cast<char>(Ch);
    const unsigned char next = LA(1);
    if (IsEndAt(1) || next == '\r' || next == '\n') return;
    text += static_cast<char>(GetNextChar());
}

// Looks past blanks and line breaks without moving; the end of the text gives false.
bool TVOVScanner::EndOfTagExpected() const {
    int n = 1;
    while (!IsEndAt(n)) {
        const unsigned char c = LA(n);
        if (c != 8 && c != 9 && c != 10 && c != 13 && c != 32) return c == '%' || c == '?';
        ++n;
    }
    return false;
}

void TVOVScanner::AppendSeparatorRow() {
    // A look-ahead crosses the same text again later: the row is appended then, once.
    if (LookingAhead || !Scripter) return;
    Scripter->Code().Add(OP_SEPARATOR, ModuleID, LineNumber, 0);
}

// The id is an operation code for operators and an ID_ constant for punctuation.
void TVOVScanner::ScanSpecial(std::int32_t id) {
    Token.Text.assign(1, static_cast<char>(Ch));
    Token.Position = Position;
    Token.ID = id;
    Token.TokenClass = tcSpecial;
    ScannerState = scanProg;
}

void TVOVScanner::ScanPlus() { ScanSpecial(OP_PLUS); }
void TVOVScanner::ScanMinus() { ScanSpecial(OP_MINUS); }
void TVOVScanner::ScanMult() { ScanSpecial(OP_MULT); }
void TVOVScanner::ScanDiv() { ScanSpecial(OP_DIV); }
void TVOVScanner::ScanGT() { ScanSpecial(OP_GT); }
void TVOVScanner::ScanLT() { ScanSpecial(OP_LT); }
void TVOVScanner::ScanEQ() { ScanSpecial(OP_EQ); }
void TVOVScanner::ScanMod() { ScanSpecial(OP_MOD); }
void TVOVScanner::ScanLeftRoundBracket() { ScanSpecial(ID_LEFT_ROUND_BRACKET); }
void TVOVScanner::ScanRightRoundBracket() { ScanSpecial(ID_RIGHT_ROUND_BRACKET); }
void TVOVScanner::ScanLeftBracket() { ScanSpecial(ID_LEFT_BRACKET); }
void TVOVScanner::ScanRightBracket() { ScanSpecial(ID_RIGHT_BRACKET); }
void TVOVScanner::ScanLeftBrace() { ScanSpecial(ID_LEFT_BRACE); }
void TVOVScanner::ScanRightBrace() { ScanSpecial(ID_RIGHT_BRACE); }
void TVOVScanner::ScanColon() { ScanSpecial(ID_COLON); }
void TVOVScanner::ScanSemiColon() { ScanSpecial(ID_SEMICOLON); }
void TVOVScanner::ScanComma() { ScanSpecial(ID_COMMA); }
void TVOVScanner::ScanPoint() { ScanSpecial(ID_POINT); }

void TVOVScanner::ScanIdentifier() { ScanChars(IdentifierChars()); }

// The current character is taken without a test, so the caller must have checked that it may start
// the token.
void TVOVScanner::ScanChars(const TCharSet& continuation) {
    Token.Position = Position;
    Token.Text.assign(1, static_cast<char>(Ch));
    while (!IsEndAt(1) && continuation.test(LA(1))) Token.Text += static_cast<char>(GetNextChar());
    Token.TokenClass = tcId;
    ScannerState = scanProg;
}

void TVOVScanner::SetLineBreakToken() {
    Token.Text.clear();
    Token.TokenClass = tcSeparator;
    Token.ID = LineNumber;
}

void TVOVScanner::ScanWhiteSpace() {
    if (Ch != '\n' && Ch != '\r') return;
    // The break is counted first because the separator token carries the new line's number as its
    // id: the first break of a main text gives 1.
    TakeLineBreak();
    SetLineBreakToken();
}

// Resuming an including text forms no token: Ch is again the directive's last character, and the
// calling ReadToken has to go on scanning.
void TVOVScanner::ScanEOF() {
    if (ScannerStack.Count() != 0) {
        const TScannerRec saved = ScannerStack.Pop();
        LineNumber = saved.LineNumber;
        Column = saved.Column;
        Ch = saved.Ch;
        Position = saved.Position;
        SetSource(saved.SourceCode);
        return;
    }
    Token.Text = "EOF";
    Token.Position = Position;
    Token.TokenClass = tcSeparator;
    Token.ID = ID_EOF;
    ScannerState = scanProg;
}

void TVOVScanner::LookAhead(int count, TVOVToken& token) {
    struct Saved {
        std::int32_t Position, LineNumber, Column;
        unsigned char Ch;
        TScannerState State;
        TVOVToken Token, PendingToken;
        std::int32_t EngineLines;
        TScannerSource Source;
        TScannerStack Includes;
        TDefStack Conditions;
        std::vector<std::string> Items;
        bool LookingAhead;
    } saved{Position, LineNumber, Column, Ch, ScannerState, Token, PendingToken,
            Scripter ? Scripter->LineCount() : 0, FSource, ScannerStack, DefStack, FormatItems, LookingAhead};
    LookingAhead = true;
    // Moves parts out of `saved`, so it can run only once.
    auto restore = [&] {
        Position = saved.Position;
        LineNumber = saved.LineNumber;
        Column = saved.Column;
        Ch = saved.Ch;
        ScannerState = saved.State;
        Token = std::move(saved.Token);
        PendingToken = std::move(saved.PendingToken);
        if (Scripter) Scripter->SetLineCount(saved.EngineLines);
        SetSource(saved.Source);
        ScannerStack = std::move(saved.Includes);
        DefStack = std::move(saved.Conditions);
        // The current token's format items stay: the parser has not used them yet.
        FormatItems = std::move(saved.Items);
        LookingAhead = saved.LookingAhead;
    };
    try {
        for (int found = 0; found < count;) {
            ReadToken();
            if (Token.TokenClass != tcSeparator || Token.ID == ID_EOF) ++found;
            // The end of the text stops the search early: asking for the second token when one is
            // left gives EOF.
            if (Token.ID == ID_EOF && Token.TokenClass == tcSeparator) break;
        }
    } catch (...) {
        // The compile ends here: the scanner stays where the fault is, so that its line is the
        // one reported.
        LookingAhead = saved.LookingAhead;
        throw;
    }
    // Copied before the restore, which overwrites Token.
    token = Token;
    restore();
}
