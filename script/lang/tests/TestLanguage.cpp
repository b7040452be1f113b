#include "script/lang/tests/TestLanguage.h"

#include "framework/platform/CodePage.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/lang/testkit/RecordingScripter.h"

void TTestScanner::ReadToken() {
    TVOVScanner::ReadToken();
    if (TakePendingToken()) return;
    do {
        GetNextChar();
        Token.TokenClass = tcNone;
        if (IsEOF()) {
            ScanEOF();
            continue;
        }
        switch (Ch) {
        case ' ': case '\t': case 8: break;
        case '\r': case '\n': ScanWhiteSpace(); break;
        case '\'': case '"': ScanString(Ch); break;
        case '$': ScanHexDigits(); break;
        case '+': ScanPlus(); break;
        case '-': ScanMinus(); break;
        case '*': ScanMult(); break;
        case '/': ScanDiv(); break;
        case '%': ScanMod(); break;
        case '=': ScanEQ(); break;
        case '>': ScanGT(); break;
        case '(': ScanLeftRoundBracket(); break;
        case ')': ScanRightRoundBracket(); break;
        case '[': ScanLeftBracket(); break;
        case ']': ScanRightBracket(); break;
        case ';': ScanSemiColon(); break;
        case ',': ScanComma(); break;
        case '<':
            if (LA(1) == '?') GetNextChar();  // back to program text
            else if (LA(1) == '>') { ScanSpecial(ID_NOT_EQUAL); Token.Text += static_cast<char>(GetNextChar()); }
            else ScanLT();
            break;
        case ':':
            if (LA(1) == '=') { ScanSpecial(ID_ASSIGN); Token.Text += static_cast<char>(GetNextChar()); }
            else ScanColon();
            break;
        case '.':
            if (LA(1) == '.') { ScanSpecial(ID_RANGE); Token.Text += static_cast<char>(GetNextChar()); }
            else ScanPoint();
            break;
        case '{':
            if (LA(1) == '$') ScanCondDir('{', CharSet("$"));
            else ScanComment();
            break;
        case '?':
            if (LA(1) == '>') {
                GetNextChar();
                ScanTemplateText();
                break;
            }
            throw TZOVOrovuzFailure("Illegal character");
        default:
            if (Ch >= '0' && Ch <= '9') ScanDigits();
            else if (Ch == '_' || (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z')) ScanIdentifier();
            else throw TZOVOrovuzFailure("Illegal character");
        }
    } while (Token.TokenClass == tcNone);
}

void TTestScanner::ScanComment() {
    while (!IsEndAt(1)) {
        GetNextChar();
        if (Ch == '}') return;
        if (Ch == '\r' || Ch == '\n') TakeLineBreak();
        else if (platform::IsLeadByte(Ch)) {
            std::string skipped;
            TakeDoubleByte(skipped);
        }
    }
}

void TTestScanner::ScanTemplateText() {
    // The statement before the text ends here: an inserted ";" comes first, the text after it.
    const std::int32_t at = Position - 1;
    SetScannerState(scanText);
    ScanHtmlString("");
    PendingToken = Token;
    TVOVToken semicolon;
    semicolon.Text.assign(1, ';');
    semicolon.ID = ID_SEMICOLON;
    semicolon.TokenClass = tcSpecial;
    semicolon.Position = at;
    Token = std::move(semicolon);
}

TTestParser::TTestParser() {
    Scanner = std::make_unique<TTestScanner>(this);
    UpCase = true;
    for (const char* keyword : {"PRINT", "IF", "THEN", "END", "BEGIN", "GOTO"}) Keywords.Add(keyword);
}

void TTestParser::Parse_Program() {
    while (CurrToken.ID != ID_EOF || CurrToken.TokenClass != tcSeparator) Parse_Statement();
}

void TTestParser::Parse_StmtList() {
    while (!IsCurrText("end") && !(CurrToken.TokenClass == tcSeparator && CurrToken.ID == ID_EOF)) Parse_Statement();
}

void TTestParser::Parse_Statement() {
    TNestingGuard guard(*this);
    if (IsCurrText("print")) {
        Call_SCANNER();
        Gen(OP_PRINT, Parse_Expression(), 0, 0);
    } else if (IsCurrText("if")) {
        Parse_If();
        return;
    } else if (IsCurrText("begin")) {
        Parse_Block();
        return;
    } else if (IsCurrText("goto")) {
        Parse_GoToStmt();
    } else if (IsLabelId()) {
        Parse_SetLabel();
        Match(":");
        Call_SCANNER();
        return;
    } else if (CurrToken.TokenClass == tcId) {
        const std::int32_t target = Parse_Ident();
        Match(":=");
        Call_SCANNER();
        Gen(OP_ASSIGN, target, Parse_Expression(), target);
    }
    GenDestroyArrayArgumentList();
    Match(";");
    Call_SCANNER();
}

void TTestParser::Parse_If() {
    Call_SCANNER();
    const std::int32_t condition = Parse_Expression();
    const std::int32_t done = NewLabel();
    Gen(OP_GO_FALSE, done, condition, 0);
    Match("then");
    Parse_Block();
    SetLabelHere(done);
}

void TTestParser::Parse_Block() {
    Call_SCANNER();
    Parse_StmtList();
    Match("end");
    Call_SCANNER();
    Match(";");
    Call_SCANNER();
}

std::int32_t TTestParser::Parse_Expression() {
    TNestingGuard guard(*this);
    std::int32_t left = Parse_Term();
    for (;;) {
        std::int32_t op = 0;
        if (CurrToken.TokenClass == tcSpecial && CurrToken.ID == ID_NOT_EQUAL) op = OP_NE;
        else if (CurrToken.TokenClass == tcSpecial &&
                 (CurrToken.ID == OP_PLUS || CurrToken.ID == OP_MINUS || CurrToken.ID == OP_EQ ||
                  CurrToken.ID == OP_LT || CurrToken.ID == OP_GT))
            op = CurrToken.ID;
        if (op == 0) return left;
        Call_SCANNER();
        left = BinOp(op, left, Parse_Term());
    }
}

std::int32_t TTestParser::Parse_Term() {
    std::int32_t left = Parse_Factor();
    std::int32_t op = 0;
    while (IsOperator({OP_MULT, OP_DIV, OP_MOD}, op)) left = BinOp(op, left, Parse_Factor());
    return left;
}

std::int32_t TTestParser::Parse_Factor() {
    if (IsConstant()) return Parse_Constant();
    if (CurrToken.TokenClass == tcId) {
        const std::int32_t id = Parse_Ident();
        return IsCurrText("(") ? Parse_Call(id) : id;
    }
    if (IsCurrText("[")) return Parse_ArrayLiteral();
    if (IsCurrText("-")) {
        Call_SCANNER();
        return BinOp(OP_UNARY_MINUS, Parse_Factor(), 0);
    }
    Match("(");
    Call_SCANNER();
    const std::int32_t value = Parse_Expression();
    Match(")");
    Call_SCANNER();
    return value;
}

std::int32_t TTestParser::Parse_Call(std::int32_t sub) {
    Call_SCANNER();
    std::int32_t mask = 0;
    const int count = IsCurrText(")") ? 0 : Parse_ArgumentList(sub, mask, true, true);
    Match(")");
    Call_SCANNER();
    const std::int32_t result = NewVar();
    Gen(OP_CALL, sub, count, result);
    SetVars(mask);
    return result;
}

std::unique_ptr<TVOVParser> MakeTestParser() { return std::make_unique<TTestParser>(); }

