// The statement level of the zodOvavo translator: the program, the statement dispatcher and the
// block statements. Every statement ends at a ":" token, a written colon or a line end.
#include "framework/core/Format.h"
#include "script/engine/CallConv.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

// An empty source generates no rows at all. Otherwise the option rows are generated first, ahead
// of the rows of every statement they apply to.
void TZODOvavoParser::Parse_Program() {
    if (AtEnd()) return;
    ReserveForSource();
    // Card is the number of the last row, so the zero test keeps Row() from being asked for a row
    // before the first. When the last row is already a DEFINE, no DECLARE row follows it.
    if (Code->Card == 0 || Code->Row(Code->Card).Op != OP_DEFINE)
        Gen(DeclareVariables ? OP_DECLARE_ON : OP_DECLARE_OFF, 0, 0, 0);
    Gen(VBArrays ? OP_VBARRAYS_ON : OP_VBARRAYS_OFF, 0, 0, 0);
    Gen(OP_UPCASE_ON, 0, 0, 0);
    Gen(JavaScriptOperators ? OP_JS_OPERS_ON : OP_JS_OPERS_OFF, 0, 0, 0);
    Parse_SourceElements();
}

void TZODOvavoParser::Parse_SourceElements() {
    // A "." where a statement would begin ends the module.
    while (!AtEnd() && !IsSpecial(ID_POINT)) Parse_Statement();
}

// The end words are tested only between statements and are left for the caller to read. A nested
// block reads its own End: with a While inside an If, Parse_EndOf("while") has consumed the inner
// End before this loop looks for the outer one. The end of the source stops the loop too.
void TZODOvavoParser::Parse_StatementsUntil(std::initializer_list<std::string_view> ends) {
    while (!AtEnd() && !AtWord(ends)) Parse_Statement();
}

void TZODOvavoParser::SkipColons() {
    while (AtColon()) Skip(":");
}

void TZODOvavoParser::Parse_Statement() {
    TNestingGuard guard(*this);
    const TVOVModifierList modifiers = Parse_ModifierList();
    // An empty statement goes straight to its terminator. Parse_KeywordStatement moves no token
    // when it answers false, so Parse_SimpleStatement starts on the same one.
    if (!AtColon() && !Parse_KeywordStatement(modifiers)) Parse_SimpleStatement();
    for (;;) {
        if (AtEnd()) break;
        // This has to come before Skip(":"), which would demand a second terminator for the same
        // line.
        if (ForClosedEarly) {
            // The inner For statement that closed this one has read the terminator.
            ForClosedEarly = false;
            break;
        }
        if (IsWord("print") || IsWord("println")) {
            // The printing island "<%=" continues the statement before it.
            Parse_SimpleStatement();
            continue;
        }
        Skip(":");
        SkipColons();
        break;
    }
    // Runs once per statement, after its terminator. If and Return call it earlier themselves,
    // because their jumps would pass over rows generated here.
    GenDestroyArrayArgumentList();
}

// Answers false with the current token untouched when no keyword fits. Dim and Label are stepped
// over here; the other branches leave their keyword current, and the method they call steps over
// it.
bool TZODOvavoParser::Parse_KeywordStatement(TVOVModifierList modifiers) {
    if (IsWord("class") || IsWord("structure")) {
        Parse_ClassStmt(modifiers, IsWord("class") ? ckClass : ckStructure);
    } else if (IsWord("enum")) {
        Parse_EnumStmt();
    } else if (IsWord("dim")) {
        DeclarationMode = true;
        Call_SCANNER();
        Parse_DimStmt(false, modifiers);
    } else if (IsWord("namespace")) {
        Parse_NamespaceStmt(modifiers);
    } else if (IsWord("declare")) {
        Parse_DeclareStmt(tsGlobal, modifiers);
    } else if (IsWord("function") || IsWord("sub")) {
        Parse_FunctionStmt(tsGlobal, modifiers, ccStdCall);
    } else if (IsWord("goto")) {
        Parse_GoToStmt();
    } else if (IsWord("label")) {
        Call_SCANNER();
        Parse_SetLabel();
    } else if (IsWord("if")) {
        Parse_IfStmt();
    } else if (IsWord("return")) {
        Parse_ReturnStmt();
    } else if (IsWord("select")) {
        Parse_SelectStmt();
    } else if (IsWord("throw")) {
        Parse_ThrowStmt();
    } else if (IsWord("try")) {
        Parse_TryStmt();
    } else if (IsWord("exit")) {
        Parse_ExitStmt();
    } else if (IsWord("while")) {
        Parse_WhileStmt();
    } else if (IsWord("for")) {
        Parse_ForStmt();
    } else if (IsWord("do")) {
        Parse_DoStmt();
    } else if (IsWord("with")) {
        Parse_WithStmt();
    } else if (IsWord("imports")) {
        Parse_ImportsStmt();
    } else {
        return false;
    }
    return true;
}

void TZODOvavoParser::Parse_EndOf(const std::string& word) {
    Skip("end");
    Skip(word);
}

// Each condition jumps to its own "next" label when false, and each body ends with a jump to the
// shared "end". For If a, ElseIf b, Else the rows are: test a or go to n1, body, go to end; n1:
// test b or go to n2, body, go to end; n2: Else body; end.
void TZODOvavoParser::Parse_IfStmt() {
    const std::int32_t end = NewLabel();
    for (;;) {
        const std::int32_t next = NewLabel();
        // Steps over "If" on the first pass and over "ElseIf" on later ones.
        Call_SCANNER();
        const std::int32_t condition = Parse_Expression();
        // Generated before the conditional jump, so that these rows run whether the condition
        // holds or not.
        GenDestroyArrayArgumentList();
        Gen(OP_GO_FALSE_EX, next, condition, 0);
        Skip("then");
        Parse_StatementsUntil({"ElseIf", "Else", "End"});
        Gen(OP_GO, end, 0, 0);
        SetLabelHere(next);
        if (IsWord("ElseIf")) {
            MoveUpSourceLine();
            continue;
        }
        if (IsWord("Else")) {
            MoveUpSourceLine();
            Call_SCANNER();
            Parse_StatementsUntil({"End"});
        }
        break;
    }
    SetLabelHere(end);
    Parse_EndOf("if");
}

// The selector is evaluated once, and its result is compared anew for each Case. With a selector
// of 2 and the cases 1, 2 and Else, the first comparison fails and jumps to the second, whose body
// then jumps to "end" past the Else body. There is no falling through from one body to the next.
void TZODOvavoParser::Parse_SelectStmt() {
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    Skip("case");
    const std::int32_t selector = Parse_Expression();
    // The loop below looks for Case at once, so the line ends after the selector must be gone or
    // no Case would be seen.
    SkipColons();
    // One value per Case, compared with "=".
    while (IsWord("Case")) {
        const std::int32_t next = NewLabel();
        Call_SCANNER();
        if (IsWord("Else")) {
            Call_SCANNER();
        } else {
            const std::int32_t matched = NewVar();
            // The argument is parsed before Gen is entered, so the rows that compute the Case
            // value come ahead of the comparison.
            Gen(OP_EQ, selector, Parse_Expression(), matched);
            Gen(OP_GO_FALSE_EX, next, matched, 0);
        }
        Parse_StatementsUntil({"Case", "End"});
        Gen(OP_GO, end, 0, 0);
        SetLabelHere(next);
    }
    Parse_EndOf("select");
    SetLabelHere(end);
}

// The top label stands before the condition's rows, so every pass evaluates it again. Nothing is
// pushed on DoEntries here: an Exit Do inside a While leaves the Do around it.
void TZODOvavoParser::Parse_WhileStmt() {
    const std::int32_t top = NewLabel();
    const std::int32_t exit = NewLabel();
    SetLabelHere(top);
    Call_SCANNER();
    Gen(OP_GO_FALSE_EX, exit, Parse_Expression(), 0);
    Parse_StatementsUntil({"End"});
    Gen(OP_GO, top, 0, 0);
    SetLabelHere(exit);
    Parse_EndOf("while");
}

// The two labels swap roles between the forms. With the test first, p is the top and q the way
// out; with the test last, q is the top and p the way out. Push takes the way out as its first
// argument, which is the label Exit Do jumps to.
void TZODOvavoParser::Parse_DoStmt() {
    const std::int32_t p = NewLabel();
    const std::int32_t q = NewLabel();
    Call_SCANNER();
    if (IsWord("While") || IsWord("Until")) {
        // The test before every pass.
        SetLabelHere(p);
        const bool until = IsWord("Until");
        Call_SCANNER();
        std::int32_t condition = Parse_Expression();
        // The jump is taken on false and leaves the loop, so Until has to be negated: "Until x >
        // 3" leaves once x > 3 is true.
        if (until) condition = BinOp(OP_NOT, condition, 0);
        Gen(OP_GO_FALSE_EX, q, condition, 0);
        DoEntries.Push(q, p, LabelName);
        Parse_StatementsUntil({"Loop"});
        Match("loop");
        DoEntries.Pop();
        Gen(OP_GO, p, 0, 0);
        SetLabelHere(q);
        Call_SCANNER();
        return;
    }
    // The test after every pass.
    Match(":");
    SetLabelHere(q);
    DoEntries.Push(p, q, LabelName);
    Parse_StatementsUntil({"Loop"});
    Match("loop");
    DoEntries.Pop();
    Call_SCANNER();
    if (!IsWord("While")) Match("until");
    const bool whileForm = IsWord("While");
    Call_SCANNER();
    std::int32_t condition = Parse_Expression();
    // Here the jump on false goes back to the top, so it is While that needs the negation, while
    // Until is used as written.
    if (whileForm) condition = BinOp(OP_NOT, condition, 0);
    Gen(OP_GO_FALSE_EX, q, condition, 0);
    SetLabelHere(p);
}

// Exit Do and Exit For generate an EXIT row with the break label of the innermost loop of that
// kind. The other forms use label 0, which leaves the routine. Sub, Function and Property are
// interchangeable: the word is not compared with the kind of routine around it.
void TZODOvavoParser::Parse_ExitStmt() {
    Call_SCANNER();
    if (IsWord("Do") || IsWord("For")) {
        const TVOVEntryStack& entries = IsWord("Do") ? DoEntries : ForEntries;
        if (entries.Count() == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
        Gen(OP_EXIT, entries.TopBreakLabel(""), 0, 0);
    } else if (IsWord("Sub") || IsWord("Function") || IsWord("Property")) {
        if (CurrSubID() == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
        Gen(OP_EXIT, 0, 0, 0);
    } else {
        // No accepted word was found, so this Match is here to fail and report the error.
        Match("do");
    }
    Call_SCANNER();
}

// Without a value no assignment is generated and the result variable keeps what it holds.
void TZODOvavoParser::Parse_ReturnStmt() {
    const std::int32_t result = TVOVSymbolTable::GetResultID(CurrLevel());
    Call_SCANNER();
    if (!AtColon() && !AtEnd()) Gen(OP_ASSIGN_RESULT, result, Parse_Expression(), result);
    // The rows after the statement are never reached.
    GenDestroyArrayArgumentList();
    Gen(OP_EXIT, 0, 0, 0);
}

void TZODOvavoParser::Parse_ThrowStmt() {
    Call_SCANNER();
    // Without a value the error being handled is raised again.
    const std::int32_t value = AtColon() || AtEnd() ? 0 : Parse_Expression();
    Gen(OP_THROW, value, 0, 0);
}

// The rows run in this order: TRY_ON, body, jump to "after", CATCH with its body, "after", FINALLY
// with its body, "end", TRY_OFF. A body that succeeds jumps over the Catch part but still arrives
// at Finally, because "after" is placed ahead of it. Without a Catch that jump simply leads to the
// next row.
void TZODOvavoParser::Parse_TryStmt() {
    const std::int32_t end = NewLabel();
    Gen(OP_TRY_ON, end, 0, 0);
    Call_SCANNER();
    Parse_StatementsUntil({"Catch", "Finally"});
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    if (IsWord("Catch")) {
        DeclarationMode = true;
        Call_SCANNER();
        const std::int32_t variable = Parse_Ident();
        Gen(OP_CATCH, variable, 0, 0);
        DeclarationMode = false;
        Scripter->AddField(CurrClassID(), variable, ModifierBit(modSTATIC));
        Parse_StatementsUntil({"End", "Finally"});
        // The handler has dealt with the error, so it must be dropped before EXIT_ON_ERROR is
        // reached at the end of a Finally part.
        Gen(OP_DISCARD_ERROR, 0, 0, 0);
    }
    SetLabelHere(after);
    if (IsWord("Finally")) {
        Gen(OP_FINALLY, 0, 0, 0);
        Call_SCANNER();
        Parse_StatementsUntil({"End"});
        Gen(OP_EXIT_ON_ERROR, 0, 0, 0);
    }
    SetLabelHere(end);
    Gen(OP_TRY_OFF, 0, 0, 0);
    Parse_EndOf("try");
}

void TZODOvavoParser::Parse_WithStmt() {
    int count = 0;
    do {
        Call_SCANNER();
        GenBeginWithObject(Parse_Expression());
        ++count;
    } while (IsCurrText(","));
    Match(":");
    Parse_StatementsUntil({"End"});
    Parse_EndOf("with");
    // One END_WITH and one Pop for each object opened: "With a, b" makes two of each, which brings
    // WithStack back to its depth before the statement.
    for (int i = 0; i < count; ++i) {
        Gen(OP_END_WITH, 0, 0, 0);
        WithStack.Pop();
    }
}
