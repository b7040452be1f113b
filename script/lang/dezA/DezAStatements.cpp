// The statement level of the dezA translator: the program, blocks, control flow and exceptions.
#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"

// An empty text yields no rows at all, not even the mode rows. Otherwise the four mode rows come
// first, so that each switch is set before the rows of the first statement run.
void TVOVCParser::Parse_Program() {
    if (AtEnd()) return;
    ReserveForSource();
    Gen(DeclareVariables ? OP_DECLARE_ON : OP_DECLARE_OFF, 0, 0, 0);
    Gen(VBArrays ? OP_VBARRAYS_ON : OP_VBARRAYS_OFF, 0, 0, 0);
    Gen(OP_UPCASE_OFF, 0, 0, 0);
    Gen(JavaScriptOperators ? OP_JS_OPERS_ON : OP_JS_OPERS_OFF, 0, 0, 0);
    Parse_SourceElements();
}

void TVOVCParser::Parse_StmtList() { Parse_SourceElements(); }

void TVOVCParser::Parse_SourceElements() {
    // A "." where a statement would begin ends the module.
    while (!AtEnd() && !IsSpecial(ID_POINT)) Parse_Statement();
}

// The bits are or-ed together, so order and repetition do not matter, and "virtual" and "override"
// give the same bit. The first token that is no modifier stays current for the caller.
TVOVModifierList TVOVCParser::Parse_ModifierList() {
    TVOVModifierList modifiers = 0;
    for (;;) {
        if (IsWord("public")) modifiers |= ModifierBit(modPUBLIC);
        else if (IsWord("private")) modifiers |= ModifierBit(modPRIVATE);
        else if (IsWord("static")) modifiers |= ModifierBit(modSTATIC);
        else if (IsWord("virtual") || IsWord("override")) modifiers |= ModifierBit(modVIRTUAL);
        else return modifiers;
        Call_SCANNER();
    }
}

// Match only checks the current token and Call_SCANNER moves on, here and in the methods below.
// Modifiers and a label are read before the kind of statement is decided, so the chosen method
// starts at the statement's own first token.
void TVOVCParser::Parse_Statement() {
    TNestingGuard guard(*this);
    const TVOVModifierList modifiers = Parse_ModifierList();
    if (IsLabelId()) {
        LabelName = CurrToken.Text;
        Parse_SetLabel();
        Match(":");
        Call_SCANNER();
    }
    if (!Parse_KeywordStatement(modifiers)) {
        // In "int f(" the second token after the type is "(", which makes it a function with that
        // result type; in "int x = 1" it is "=", which makes it a variable.
        if (AtDeclaration() && Next2Text() == "(") {
            Parse_FunctionStmt(modifiers, CurrToken.ID, "");
        } else if (AtDeclaration()) {
            Parse_VarStmt(false, modifiers, CurrToken.ID, false);
            Match(";");
            Call_SCANNER();
        } else {
            Parse_ExpressionStmt();
        }
    }
    // A statement label names only the loop or switch right after it.
    LabelName.clear();
    GenDestroyArrayArgumentList();
}

// Returns false without having read a token, so Parse_Statement can try the same token as a
// declaration or an expression.
bool TVOVCParser::Parse_KeywordStatement(TVOVModifierList modifiers) {
    // The class test keeps a token of another class that has the same text from opening a block.
    if (IsCurrText("{") && CurrToken.TokenClass == tcSpecial) {
        Parse_Block();
        Call_SCANNER();
        return true;
    }
    if (IsCurrText(";") && CurrToken.TokenClass == tcSpecial) {
        Call_SCANNER();
        return true;
    }
    if (CurrToken.TokenClass != tcKeyword) return false;
    if (Parse_Declaration(modifiers)) return true;
    if (IsWord("goto")) {
        Parse_GoToStmt();
        Match(";");
        Call_SCANNER();
    } else if (IsWord("if")) {
        Parse_IfStmt();
    } else if (IsWord("throw")) {
        Parse_ThrowStmt();
    } else if (IsWord("try")) {
        Parse_TryStmt();
    } else if (IsWord("return")) {
        Parse_ReturnStmt();
        Match(";");
        Call_SCANNER();
    } else if (IsWord("do")) {
        Parse_DoStmt();
    } else if (IsWord("for")) {
        Parse_ForStmt();
    } else if (IsWord("while")) {
        Parse_WhileStmt();
    } else if (IsWord("continue")) {
        Parse_ContinueStmt();
    } else if (IsWord("break")) {
        Parse_BreakStmt();
    } else if (IsWord("switch")) {
        Parse_SwitchStmt();
    } else if (IsWord("with")) {
        Parse_WithStmt();
    } else if (IsWord("using")) {
        Parse_ImportsStmt();
    } else if (IsWord("print") || IsWord("println")) {
        if (IsWord("print")) Parse_PrintList();
        else Parse_PrintlnList();
        Match(";");
        Call_SCANNER();
    } else {
        return false;
    }
    return true;
}

// Like Parse_KeywordStatement, it reads nothing when it returns false. A function or variable
// declared without a type gets typeVARIANT.
bool TVOVCParser::Parse_Declaration(TVOVModifierList modifiers) {
    if (IsWord("namespace")) {
        Parse_NamespaceStmt(modifiers);
    } else if (IsWord("class") || IsWord("structure")) {
        Parse_ClassStmt(modifiers, IsWord("class") ? ckClass : ckStructure);
    } else if (IsWord("enum")) {
        Parse_EnumStmt();
    } else if (IsWord("function")) {
        Parse_FunctionStmt(modifiers, typeVARIANT, "");
    } else if (IsWord("extern")) {
        Parse_ExternStmt(modifiers);
    } else if (IsWord("var")) {
        Parse_VarStmt(false, modifiers, typeVARIANT, false);
        Match(";");
        Call_SCANNER();
    } else {
        return false;
    }
    return true;
}

// Looks two tokens ahead without moving. "T name", "T[] name" and "T[,] name" are declarations;
// "a[i] = 1" is not, because "i" follows the bracket, and it is left to the expression path.
bool TVOVCParser::AtDeclaration() {
    if (CurrToken.TokenClass != tcId) return false;
    TVOVToken next;
    NextToken(next);
    if (next.TokenClass == tcId) return true;
    if (next.Text != "[") return false;
    const std::string second = Next2Text();
    return second == "]" || second == ",";
}

void TVOVCParser::Parse_ExpressionStmt() {
    Parse_Expression();
    Match(";");
    Call_SCANNER();
}

// Leaves the closing "}" current, and callers read past it themselves. The loop also stops at the
// end of the text, where the last Match finds the brace missing.
void TVOVCParser::Parse_Block() {
    Match("{");
    Call_SCANNER();
    while (!IsCurrText("}") && !AtEnd()) Parse_Statement();
    Match("}");
}

// Without an else, skipThen is the way out. With one, the then-part jumps over the else-part to
// end, and skipThen marks the start of the else-part. A nested if reads its own statement first,
// so an else goes to the nearest if.
void TVOVCParser::Parse_IfStmt() {
    const std::int32_t skipThen = NewLabel();
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    const std::int32_t condition = Parse_Expression();
    // These rows must stand before the jump: placed in the then-part, they would be skipped
    // whenever the condition is false.
    GenDestroyArrayArgumentList();
    Gen(OP_GO_FALSE, skipThen, condition, 0);
    Match(")");
    Call_SCANNER();
    Parse_Statement();
    if (!IsWord("else")) {
        SetLabelHere(skipThen);
        return;
    }
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    SetLabelHere(skipThen);
    Call_SCANNER();
    Parse_Statement();
    SetLabelHere(end);
}

// The start label stands before the rows of the condition, so the condition is worked out again on
// each round.
void TVOVCParser::Parse_WhileStmt() {
    const std::int32_t start = NewLabel();
    SetLabelHere(start);
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    const std::int32_t condition = Parse_Expression();
    Match(")");
    Gen(OP_GO_FALSE, end, condition, 0);
    // The first label is the target of break, the second that of continue. The entry must cover
    // just the body, hence the Pop right after it.
    PushLoop(end, start);
    Call_SCANNER();
    Parse_Statement();
    PopLoop();
    Gen(OP_GO, start, 0, 0);
    SetLabelHere(end);
}

void TVOVCParser::Parse_DoStmt() {
    const std::int32_t start = NewLabel();
    SetLabelHere(start);
    const std::int32_t end = NewLabel();
    // continue goes to the condition test: a body that always continues must still end.
    const std::int32_t test = NewLabel();
    Call_SCANNER();
    PushLoop(end, test);
    Parse_Statement();
    PopLoop();
    Match("while");
    SetLabelHere(test);
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    const std::int32_t condition = Parse_Expression();
    Match(")");
    Call_SCANNER();
    // The loop has to go back when the condition is true, but the jump used here is taken on
    // false, so the condition is negated first: true becomes false and jumps to start, false
    // becomes true and falls out to end.
    const std::int32_t negated = NewVar();
    Gen(OP_NOT, condition, 0, negated);
    Gen(OP_GO_FALSE, start, negated, 0);
    SetLabelHere(end);
}

// Saves the level stack, and Parse_ForClauses restores it, so the two methods must stay paired.
void TVOVCParser::Parse_ForStmt() {
    LevelStack.Save();
    const std::int32_t test = NewLabel();
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    // Stays 0 when no scope was pushed. Parse_ForClauses then leaves out the OP_END_WITH row that
    // would answer OP_BEGIN_WITH.
    std::int32_t tempClass = 0;
    if (IsWord("var") || AtDeclaration()) {
        // A loop variable of top-level code lives in a scope of its own.
        if (CurrSubID() == 0) tempClass = LevelStack.PushTempClass();
        Parse_VarStmt(false, 0, IsWord("var") ? typeVARIANT : CurrToken.ID, true);
        if (tempClass != 0) Gen(OP_BEGIN_WITH, tempClass, 0, 0);
    } else if (!IsCurrText(";")) {
        Parse_Expression();
    }
    Parse_ForClauses(test, end, tempClass);
}

// The step is read before the body but must run after it, so jumps put the rows in order. The rows
// stand as test, step, body: a true test jumps over the step to the body, the body jumps back to
// the step, and the step jumps to the test. A loop of two rounds runs test, body, step, test,
// body, step, test.
void TVOVCParser::Parse_ForClauses(std::int32_t test, std::int32_t end, std::int32_t tempClass) {
    const std::int32_t body = NewLabel();
    const std::int32_t step = NewLabel();
    Match(";");
    SetLabelHere(test);
    Call_SCANNER();
    // A missing condition tests the constant true, so such a loop ends only by a jump out of its
    // body.
    if (IsCurrText(";")) Gen(OP_GO_FALSE, end, NewConst(Variant(true)), 0);
    else Gen(OP_GO_FALSE, end, Parse_Expression(), 0);
    Match(";");
    Gen(OP_GO, body, 0, 0);
    SetLabelHere(step);
    Call_SCANNER();
    if (!IsCurrText(")")) Parse_Expression();
    Match(")");
    Gen(OP_GO, test, 0, 0);
    SetLabelHere(body);
    // continue goes to the step and not to the test; otherwise a counter would not advance.
    PushLoop(end, step);
    Call_SCANNER();
    Parse_Statement();
    PopLoop();
    Gen(OP_GO, step, 0, 0);
    SetLabelHere(end);
    LevelStack.Restore();
    // The end label stands before this row, so a false test and a break both pass through it and
    // close the scope.
    if (tempClass != 0) Gen(OP_END_WITH, 0, 0, 0);
}

// The selector is worked out once. Each group of labels collects its comparisons in one flag and
// skips its statements when the flag stays false. For "case 1: case 2: s" and selector 2 the flag
// goes false, false, true, and s runs.
void TVOVCParser::Parse_SwitchStmt() {
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    const std::int32_t selector = Parse_Expression();
    Match(")");
    Call_SCANNER();
    Match("{");
    Call_SCANNER();
    PushSwitch(end);
    // Each group tests its own labels when control reaches it: no fall-through into the
    // statements of the next group. The values false and true are constants: inside a routine a
    // temporary is a frame cell, empty whenever the routine is entered.
    while (IsWord("case") || IsWord("default")) {
        const std::int32_t matched = NewVar(Variant(false));
        // Clears the flag each time control gets here; in a loop it would otherwise still hold
        // true from an earlier round.
        Gen(OP_ASSIGN, matched, NewConst(Variant(false)), matched);
        while (IsWord("case") || IsWord("default")) {
            std::int32_t value = 0;
            if (IsWord("case")) {
                Call_SCANNER();
                // A label may be any assignment expression, not just a constant. No jump stands
                // between the labels, so those of one group are all evaluated, even after a match.
                const std::int32_t label = Parse_AssignmentExpression();
                value = NewVar();
                Gen(OP_EQ, selector, label, value);
            } else {
                Call_SCANNER();
                // default compares nothing: its value is true, so its group runs when control
                // reaches it.
                value = NewConst(Variant(true));
            }
            Gen(OP_OR, matched, value, matched);
            Match(":");
            Call_SCANNER();
        }
        const std::int32_t next = NewLabel();
        Gen(OP_GO_FALSE, next, matched, 0);
        do Parse_Statement();
        while (!IsCurrText("}") && !IsWord("case") && !IsWord("default") && !AtEnd());
        SetLabelHere(next);
    }
    PopSwitch();
    Match("}");
    SetLabelHere(end);
    Call_SCANNER();
}

void TVOVCParser::Parse_BreakStmt() {
    CheckBreakAllowed();
    Call_SCANNER();
    Gen(OP_EXIT, Parse_JumpLabel(false), 0, 0);
    Match(";");
    Call_SCANNER();
}

void TVOVCParser::Parse_ContinueStmt() {
    CheckContinueAllowed();
    Call_SCANNER();
    Gen(OP_EXIT, Parse_JumpLabel(true), 0, 0);
    Match(";");
    Call_SCANNER();
}

// Expects the token after break or continue. A ";" there means that no label was named; otherwise
// the name is read, and ";" is left current for the caller to check.
std::int32_t TVOVCParser::Parse_JumpLabel(bool continueLabel) {
    if (IsCurrText(";")) return continueLabel ? ContinueLabel("") : BreakLabel("");
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    // Resolved before reading on, so that a failure names the label's line.
    const std::int32_t label = continueLabel ? ContinueLabel(CurrToken.Text) : BreakLabel(CurrToken.Text);
    Call_SCANNER();
    return label;
}

// A return without a value leaves the result variable as it stands. The ";" is left for
// Parse_KeywordStatement.
void TVOVCParser::Parse_ReturnStmt() {
    const std::int32_t result = TVOVSymbolTable::GetResultID(CurrLevel());
    Call_SCANNER();
    if (!IsCurrText(";")) {
        const std::int32_t value = Parse_Expression();
        Gen(OP_ASSIGN_RESULT, result, value, result);
    }
    // The rows after the statement are never reached.
    GenDestroyArrayArgumentList();
    Gen(OP_EXIT, 0, 0, 0);
}

void TVOVCParser::Parse_ThrowStmt() {
    Call_SCANNER();
    if (IsCurrText(";")) {
        Call_SCANNER();
        Gen(OP_THROW, 0, 0, 0);
        return;
    }
    Gen(OP_THROW, Parse_Expression(), 0, 0);
}

// The rows stand as try block, handlers, finally block, OP_TRY_OFF. OP_TRY_ON carries the end
// label, which stands right before OP_TRY_OFF. A try block that runs to its end jumps over the
// handlers to afterCatches.
void TVOVCParser::Parse_TryStmt() {
    const std::int32_t end = NewLabel();
    Gen(OP_TRY_ON, end, 0, 0);
    Call_SCANNER();
    Parse_Block();
    Call_SCANNER();
    const std::int32_t afterCatches = NewLabel();
    Gen(OP_GO, afterCatches, 0, 0);
    // At least one catch is required, unless FinallyAlone lets a finally block follow directly.
    if (!FinallyAlone || !IsWord("finally")) Match("catch");
    while (IsWord("catch")) {
        Call_SCANNER();
        Match("(");
        // Switched on before the variable's name is read, so that the name is declared and not
        // looked up, and off again before the handler, whose names are uses.
        DeclarationMode = true;
        Call_SCANNER();
        const std::int32_t variable = Parse_Ident();
        Gen(OP_CATCH, variable, 0, 0);
        DeclarationMode = false;
        Match(")");
        Scripter->AddField(CurrClassID(), variable, ModifierBit(modSTATIC));
        Call_SCANNER();
        Parse_Block();
        Call_SCANNER();
        // Reached when the handler runs to its end; a handler left by a jump does not pass this
        // row.
        Gen(OP_DISCARD_ERROR, 0, 0, 0);
        // A handler that ends leaves the try statement; without the jump the next clause's
        // handler would run as well.
        if (IsWord("catch")) Gen(OP_GO, afterCatches, 0, 0);
    }
    // The finished try block and the finished handlers meet here, so both go through the finally
    // block if there is one.
    SetLabelHere(afterCatches);
    if (IsWord("finally")) {
        Gen(OP_FINALLY, 0, 0, 0);
        Call_SCANNER();
        Parse_Block();
        Call_SCANNER();
        Gen(OP_EXIT_ON_ERROR, 0, 0, 0);
    }
    SetLabelHere(end);
    Gen(OP_TRY_OFF, 0, 0, 0);
}

void TVOVCParser::Parse_WithStmt() {
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    GenBeginWithObject(Parse_Expression());
    Match(")");
    Call_SCANNER();
    Parse_Statement();
    // Ends the scope for the running program, while the Pop below ends it for the names still to
    // be compiled.
    Gen(OP_END_WITH, 0, 0, 0);
    WithStack.Pop();
}
