// The statement level of the vuvEdevad translator: statement lists, control flow, exceptions.
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

namespace {

bool IsRoutineWord(const std::string& word) {
    for (const char* routine : {"function", "procedure", "operator", "constructor", "destructor"})
        if (StrEql(word, routine)) return true;
    return false;
}

}  // namespace

// Returns with the closing word or the point still current; the caller matches it.
void TVUVEdevadParser::Parse_StmtList() {
    // Every statement ends with ";", also the last one before "end", "except" and "finally".
    for (;;) {
        Parse_Statement();
        if (AtEnd() || IsSpecial(ID_POINT)) return;
        Match(";");
        Call_SCANNER();
        if (AtEnd() || (CurrToken.TokenClass == tcSpecial && CurrToken.Text[0] == '.')) return;
        if (IsWord("end") || IsWord("except") || IsWord("finally")) return;
    }
}

// Entered on "begin" and left on "end", which the caller must pass. An empty block generates
// nothing.
void TVUVEdevadParser::Parse_CompoundStmt() {
    Call_SCANNER();
    if (!IsWord("end")) Parse_StmtList();
    Match("end");
}

void TVUVEdevadParser::Parse_Statement() {
    // Statements nest by recursion, and the guard lives until this call returns, so it spans all
    // statements parsed inside this one.
    TNestingGuard guard(*this);
    // Only a name that Parse_LabelStmt has marked as KindLABEL counts as a statement label here; a
    // colon alone is not enough.
    if (CurrToken.TokenClass == tcId && CurrToken.ID > 0 && GetKind(CurrToken.ID) == KindLABEL && IsNextText(":")) {
        LabelName = CurrToken.Text;
        Parse_SetLabel();
        Match(":");
        Call_SCANNER();
    }
    // A false result means that no token was consumed and no code generated, so the simple
    // statement starts at the same token.
    if (!Parse_KeywordStatement()) Parse_SimpleStatement();
    // A statement label names only the loop right after it.
    LabelName.clear();
    GenDestroyArrayArgumentList();
}

bool TVUVEdevadParser::Parse_KeywordStatement() {
    if (CurrToken.TokenClass != tcKeyword && CurrToken.TokenClass != tcId) return false;
    if (IsWord("begin")) {
        Parse_CompoundStmt();
        // Passes the "end" on which Parse_CompoundStmt stopped. If a point follows, only its text
        // is changed below: its id remains ID_POINT, which is what Parse_StmtList tests.
        Call_SCANNER();
        // "end." ends the program: the statement lists around stop at the point.
        if (IsSpecial(ID_POINT)) CurrToken.Text = ";";
    } else if (IsWord("if")) {
        Parse_IfStmt();
    } else if (IsWord("case")) {
        Parse_CaseStmt();
    } else if (IsWord("repeat")) {
        Parse_RepeatStmt();
    } else if (IsWord("while")) {
        Parse_WhileStmt();
    } else if (IsWord("for")) {
        Parse_ForStmt();
    } else if (IsWord("break") || IsWord("continue")) {
        Parse_BreakStmt(IsWord("continue"));
    } else if (IsWord("exit")) {
        Parse_ExitStmt();
    } else if (IsWord("label")) {
        Parse_LabelStmt();
    } else if (IsWord("halt")) {
        Parse_HaltStmt();
    } else if (IsWord("with")) {
        Parse_WithStmt();
    } else if (IsWord("try")) {
        Parse_TryStmt();
    } else if (IsWord("raise")) {
        Parse_RaiseStmt();
    } else if (IsWord("uses")) {
        Parse_ImportsStmt();
    } else if (IsWord("function") || IsWord("procedure") || IsWord("constructor") || IsWord("destructor")) {
        Parse_RoutineStatement();
    } else if (IsWord("var") || IsWord("const")) {
        Parse_VarSection(false, ModifierBit(modPUBLIC));
    } else if (IsWord("class") && IsRoutineWord(NextText())) {
        // 'class function TFoo.Bar': the definition of a class method.
        Call_SCANNER();
        Parse_RoutineStatement();
    } else if (IsWord("class") || IsWord("record")) {
        // "class" gets here only when no routine word follows it, since the branch above takes
        // those.
        Parse_ClassStmt(ModifierBit(modPUBLIC), IsWord("class") ? ckClass : ckStructure, -1);
    } else if (IsWord("type")) {
        Parse_TypeStmt();
    } else if (IsWord("enum")) {
        Parse_EnumStmt(-1);
    } else if (IsWord("inherited")) {
        Parse_InheritedStmt();
    } else if (IsWord("program")) {
        Parse_ProgramStmt();
    } else if (IsWord("unit")) {
        Parse_UnitStmt();
    } else if (IsWord("namespace")) {
        Parse_NamespaceStmt(ModifierBit(modPUBLIC));
    } else {
        return false;
    }
    return true;
}

// With "else" the code runs: jump to skipThen if false, then-part, jump to end, skipThen,
// else-part, end. Without it there is just the one jump over the then-part.
void TVUVEdevadParser::Parse_IfStmt() {
    Call_SCANNER();
    const std::int32_t skipThen = NewLabel();
    const std::int32_t condition = Parse_Expression();
    GenDestroyArrayArgumentList();
    Gen(OP_GO_FALSE, skipThen, condition, 0);
    Match("then");
    Call_SCANNER();
    Parse_Statement();
    if (!IsWord("else")) {
        SetLabelHere(skipThen);
        return;
    }
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    // Has to stand behind the jump to end; set before it, a false condition would skip the
    // else-part as well.
    SetLabelHere(skipThen);
    MoveUpSourceLine();
    Call_SCANNER();
    Parse_Statement();
    SetLabelHere(end);
}

// Each branch is a test, a statement and a jump to end, so there is no fall-through. With "1: A;
// 2..4: B;" and a selector of 3, the first test fails and goes to next, the second holds, and B
// runs. The selector expression is evaluated once, ahead of all tests.
void TVUVEdevadParser::Parse_CaseStmt() {
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    const std::int32_t selector = Parse_Expression();
    Match("of");
    Call_SCANNER();
    while (!IsWord("else") && !IsWord("end") && !AtEnd()) {
        const std::int32_t next = NewLabel();
        Gen(OP_GO_FALSE, next, Parse_CaseLabels(selector), 0);
        Match(":");
        Call_SCANNER();
        Parse_Statement();
        Gen(OP_GO, end, 0, 0);
        SetLabelHere(next);
        // Required after every branch, also the last one before "else" or "end".
        Match(";");
        Call_SCANNER();
    }
    if (IsWord("else")) {
        Call_SCANNER();
        Parse_Statement();
        if (IsCurrText(";")) Call_SCANNER();
    }
    Match("end");
    SetLabelHere(end);
    Call_SCANNER();
}

// Returns the id of a variable that is true when the selector fits one label of the list. For "2,
// 5..7" it holds s = 2 or (s >= 5 and s <= 7). The tests contain no jumps, so all of them are
// computed. A range such as 7..5 fits nothing.
std::int32_t TVUVEdevadParser::Parse_CaseLabels(std::int32_t selector) {
    std::int32_t matched = 0;
    for (;;) {
        const std::int32_t low = Parse_ConstExpr();
        const std::int32_t test = NewVar();
        if (IsSpecial(ID_RANGE)) {
            Gen(OP_GE, selector, low, test);
            const std::int32_t below = NewVar();
            Call_SCANNER();
            Gen(OP_LE, selector, Parse_ConstExpr(), below);
            Gen(OP_AND, test, below, test);
        } else {
            Gen(OP_EQ, selector, low, test);
        }
        // The first label's test variable collects the results of the others; 0 means that no
        // label has been read yet.
        if (matched == 0) matched = test;
        else Gen(OP_OR, matched, test, matched);
        if (!IsCurrText(",")) return matched;
        Call_SCANNER();
    }
}

void TVUVEdevadParser::Parse_RepeatStmt() {
    const std::int32_t top = NewLabel();
    const std::int32_t exit = NewLabel();
    // continue goes to the condition test.
    const std::int32_t test = NewLabel();
    SetLabelHere(top);
    PushLoop(exit, test);
    Call_SCANNER();
    // Parse_StmtList does not stop at "until", so the statements are read here, and the ";" before
    // "until" may be left out.
    while (!IsWord("until") && !AtEnd()) {
        Parse_Statement();
        if (IsCurrText(";")) Call_SCANNER();
    }
    PopLoop();
    Match("until");
    Call_SCANNER();
    SetLabelHere(test);
    // A false condition jumps back to top; a true one falls through to exit. The body therefore
    // runs at least once.
    Gen(OP_GO_FALSE, top, Parse_Expression(), 0);
    SetLabelHere(exit);
}

void TVUVEdevadParser::Parse_WhileStmt() {
    const std::int32_t top = NewLabel();
    const std::int32_t exit = NewLabel();
    // Set before the condition is parsed, so that both the closing jump and continue evaluate it
    // again.
    SetLabelHere(top);
    Call_SCANNER();
    Gen(OP_GO_FALSE, exit, Parse_Expression(), 0);
    Match("do");
    Call_SCANNER();
    PushLoop(exit, top);
    Parse_Statement();
    PopLoop();
    Gen(OP_GO, top, 0, 0);
    SetLabelHere(exit);
}

// The start value and the limit are computed ahead of head; the test, the body and the step form
// the loop. "1 to 3" runs the body for 1, 2 and 3 and leaves the variable at 4 when the test
// fails. "5 to 3" never runs it.
void TVUVEdevadParser::Parse_ForStmt() {
    const std::int32_t head = NewLabel();
    const std::int32_t exit = NewLabel();
    const std::int32_t next = NewLabel();
    const std::int32_t condition = NewVar();
    Call_SCANNER();
    const std::int32_t variable = GenEvalWith(Parse_Ident());
    Match(":=");
    Call_SCANNER();
    Gen(OP_ASSIGN, variable, Parse_Expression(), variable);
    const bool down = IsWord("downto");
    if (!down) Match("to");
    Call_SCANNER();
    std::int32_t limit = Parse_Expression();
    // The limit is taken once: a body that changes a variable named there changes no bound.
    if (GetKind(limit) != KindCONST && !IsTemporary(limit)) {
        // The copy is generated ahead of head and so is made once. Constants and temporaries are
        // used as they are.
        const std::int32_t taken = NewVar();
        Gen(OP_ASSIGN, taken, limit, taken);
        limit = taken;
    }
    // Counting down adds -1, so both directions share the OP_PLUS below and differ only in the
    // comparison.
    const std::int32_t step = NewConst(Variant(down ? -1 : 1));
    SetLabelHere(head);
    Gen(down ? OP_GE : OP_LE, variable, limit, condition);
    Gen(OP_GO_FALSE, exit, condition, 0);
    Match("do");
    Call_SCANNER();
    PushLoop(exit, next);
    Parse_Statement();
    PopLoop();
    // The target of continue. It lies before the step, because going straight to head would test
    // the same value again and might never end.
    SetLabelHere(next);
    Gen(OP_PLUS, variable, step, variable);
    Gen(OP_GO, head, 0, 0);
    SetLabelHere(exit);
}

void TVUVEdevadParser::Parse_BreakStmt(bool isContinue) {
    if (isContinue) CheckContinueAllowed();
    else CheckBreakAllowed();
    if (IsNextText(";")) {
        Gen(OP_EXIT, isContinue ? ContinueLabel("") : BreakLabel(""), 0, 0);
        Call_SCANNER();
        return;
    }
    Call_SCANNER();
    // A token that is no identifier belongs to whatever follows the statement, so it is left
    // current. An identifier is taken as the name of the loop to leave or continue.
    if (CurrToken.TokenClass != tcId) {
        Gen(OP_EXIT, isContinue ? ContinueLabel("") : BreakLabel(""), 0, 0);
        return;
    }
    // Resolved before reading on, so that a failure names the label's line.
    Gen(OP_EXIT, isContinue ? ContinueLabel(CurrToken.Text) : BreakLabel(CurrToken.Text), 0, 0);
    Call_SCANNER();
}

// Uses OP_EXIT like break and continue, but with 0 where those give a loop's label.
void TVUVEdevadParser::Parse_ExitStmt() {
    Call_SCANNER();
    Gen(OP_EXIT0, 0, 0, 0);
    Gen(OP_EXIT, 0, 0, 0);
}

void TVUVEdevadParser::Parse_LabelStmt() {
    // Switched on before the first name is scanned, and off only once the token behind the last
    // name has been read.
    DeclarationMode = true;
    for (;;) {
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        // This mark is how Parse_Statement later recognises "name:" as a label.
        SetKind(CurrToken.ID, KindLABEL);
        Call_SCANNER();
        if (!IsCurrText(",")) break;
    }
    DeclarationMode = false;
}

void TVUVEdevadParser::Parse_HaltStmt() {
    Call_SCANNER();
    // A single-token exit code is skipped, not evaluated.
    if (!IsCurrText(";")) Call_SCANNER();
    Gen(OP_HALT, 0, 0, 0);
}

void TVUVEdevadParser::Parse_WithStmt() {
    int count = 0;
    do {
        Call_SCANNER();
        // Each object is opened before the next expression is parsed, so in "with a, b do" the
        // name b is read with a already open. The count tells GenEndWith how many to close.
        GenBeginWithObject(Parse_Expression());
        ++count;
    } while (IsCurrText(","));
    Match("do");
    Call_SCANNER();
    Parse_Statement();
    GenEndWith(count);
}

// The protected part ends with a jump to after. With "except" that label lies behind the handler,
// so a run without error skips it; with "finally" it lies right behind OP_FINALLY, so the block
// runs in that case too.
void TVUVEdevadParser::Parse_TryStmt() {
    const std::int32_t after = NewLabel();
    const std::int32_t end = NewLabel();
    Gen(OP_TRY_ON, end, 0, 0);
    Call_SCANNER();
    if (!IsWord("except") && !IsWord("finally")) Parse_StmtList();
    Gen(OP_GO, after, 0, 0);
    if (IsWord("except")) {
        Call_SCANNER();
        if (IsWord("on")) {
            DeclarationMode = true;
            Call_SCANNER();
            const std::int32_t variable = Parse_Ident();
            Gen(OP_CATCH, variable, 0, 0);
            DeclarationMode = false;
            Scripter->AddField(CurrClassID(), variable, ModifierBit(modSTATIC));
            Match("do");
            Call_SCANNER();
            Parse_Statement();
            // The handler is a single statement; this passes its ";" to reach "end".
            Call_SCANNER();
        } else if (IsWord("end")) {
            // An empty handler still gets its catch row; the 0 stands where "on" gives a variable.
            Gen(OP_CATCH, 0, 0, 0);
        } else {
            Gen(OP_CATCH, 0, 0, 0);
            Parse_Statement();
            Call_SCANNER();
        }
        SetLabelHere(after);
    } else if (IsWord("finally")) {
        Gen(OP_FINALLY, 0, 0, 0);
        SetLabelHere(after);
        Call_SCANNER();
        if (!IsWord("end")) Parse_StmtList();
        Gen(OP_EXIT_ON_ERROR, 0, 0, 0);
    } else {
        // Neither word is there, so this match cannot succeed and serves to report what was
        // expected.
        Match("except");
    }
    // The label given to OP_TRY_ON; it stands before OP_TRY_OFF, so a jump to it still closes the
    // try.
    SetLabelHere(end);
    Gen(OP_TRY_OFF, 0, 0, 0);
    Match("end");
    Call_SCANNER();
}

void TVUVEdevadParser::Parse_RaiseStmt() {
    Call_SCANNER();
    // Without a value the error being handled is raised again.
    Gen(OP_THROW, IsCurrText(";") ? 0 : Parse_Expression(), 0, 0);
}
