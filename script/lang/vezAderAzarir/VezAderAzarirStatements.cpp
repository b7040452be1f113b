// The program frame and the statements of the vezAderAzarir translator that differ from dezA's:
// expression statements keep their value, for-in, return, var.
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"

// An empty source emits no rows. Otherwise the mode rows come first so that they are in force when
// the later rows run, and PrototypeID is set before the source elements are parsed.
void TVezAderAzarirParser::Parse_Program() {
    if (AtEnd()) return;
    ReserveForSource();
    Gen(DeclareVariables ? OP_DECLARE_ON : OP_DECLARE_OFF, 0, 0, 0);
    Gen(VBArrays ? OP_VBARRAYS_ON : OP_VBARRAYS_OFF, 0, 0, 0);
    Gen(OP_UPCASE_OFF, 0, 0, 0);
    Gen(OP_JS_OPERS_ON, 0, 0, 0);
    CreateGlobalObjects();
    Parse_SourceElements();
}

void TVezAderAzarirParser::GenNewObject(std::int32_t klass, std::int32_t object) {
    // klass changes its meaning row by row: first the class found by name, then a reference to the
    // constructor on the new object, and last the value the call returns. The class itself is no
    // longer held there afterwards.
    Gen(OP_EVAL_WITH, 0, 0, klass);
    Gen(OP_CREATE_OBJECT, klass, 0, object);
    Gen(OP_CREATE_REF, object, 0, klass);
    Gen(OP_CALL, klass, 0, klass);
}

std::int32_t TVezAderAzarirParser::FunctionClassName() {
    // A name looked up when the rows run.
    const std::int32_t klass = NamedVar("Function");
    SetLevel(klass, -1);
    return klass;
}

void TVezAderAzarirParser::CreateGlobalObjects() {
    const std::int32_t function = FunctionClassName();
    PrototypeID = NewVar();
    GenNewObject(function, PrototypeID);
    // GenNewObject left the constructor's result in function; that result replaces the object
    // first created as the shared prototype.
    Gen(OP_ASSIGN, PrototypeID, function, PrototypeID);
}

TVOVModifierList TVezAderAzarirParser::Parse_ModifierList() {
    TVOVModifierList modifiers = 0;
    for (;;) {
        if (IsWord("public")) modifiers |= ModifierBit(modPUBLIC);
        else if (IsWord("private")) modifiers |= ModifierBit(modPRIVATE);
        else if (IsWord("static")) modifiers |= ModifierBit(modSTATIC);
        else return modifiers;
        Call_SCANNER();
    }
}

// False means that no declaration word was found and no token was taken, so the caller can still
// read the text as something else. Parse_VarStmt stops before the ";" because a for loop uses it
// too, which is why the ";" is matched here.
bool TVezAderAzarirParser::Parse_Declaration(TVOVModifierList modifiers) {
    if (IsWord("namespace")) {
        Parse_NamespaceStmt(modifiers);
    } else if (IsWord("function")) {
        Parse_FunctionStmt(modifiers);
    } else if (IsWord("var")) {
        Parse_VarStmt(false, modifiers, false);
        Match(";");
        Call_SCANNER();
    } else {
        return false;
    }
    return true;
}

void TVezAderAzarirParser::Parse_ExpressionStmt() {
    const std::int32_t value = Parse_Expression();
    std::int32_t callee = 0, count = 0, result = 0;
    // A call whose value nothing takes: its result is discarded, not saved. A call folded into an
    // assignment (x = f(1)) writes the variable and is kept. Evaluated text saves it all the same:
    // its last statement's value is what eval gives, a call's too.
    if (!Scripter->IsEvaluating() && IsCallOperator(callee, count, result) && result == value && IsTemporary(result)) {
        // For "f(1);" the call row is the last one and its temporary is the whole value, so the
        // row's result is cleared. For "a + f(1);" the addition comes last, and the value is
        // saved.
        SetLevel(result, 0);
        Code->Row(LastCodeLine()).Res = 0;
    } else {
        Gen(OP_SAVE_RESULT, value, 0, 0);
    }
    Match(";");
    Call_SCANNER();
}

void TVezAderAzarirParser::Parse_ReturnStmt() {
    const std::int32_t result = TVOVSymbolTable::GetResultID(CurrLevel());
    Call_SCANNER();
    // The rows of the value are emitted while the argument is evaluated, so they stand before
    // OP_ASSIGN_RESULT. A bare "return;" emits no assignment to the result.
    if (!IsCurrText(";")) Gen(OP_ASSIGN_RESULT, result, Parse_Expression(), result);
    Gen(OP_RETURN, 0, 0, 0);
}

void TVezAderAzarirParser::Parse_ForStmt() {
    LevelStack.Save();
    const std::int32_t test = NewLabel();
    const std::int32_t end = NewLabel();
    Call_SCANNER();
    Match("(");
    Call_SCANNER();
    std::int32_t tempClass = 0;
    std::int32_t variable = 0;
    if (IsWord("var")) {
        // A loop variable of top-level code lives in a scope of its own.
        if (CurrSubID() == 0) tempClass = LevelStack.PushTempClass();
        // The temporary class is pushed first so that the declaration goes into it. In "var k in
        // o" the declaration stops before "in", as only "[" or "=" continues it.
        variable = Parse_VarStmt(false, 0, false);
        if (tempClass != 0) Gen(OP_BEGIN_WITH, tempClass, 0, 0);
    } else if (CurrToken.TokenClass == tcId && NextIsIn()) {
        // Without the look ahead, "k in o" would be read as one expression using the operator, and
        // no loop variable would be left.
        variable = Parse_Ident();
    } else if (!IsCurrText(";")) {
        variable = Parse_Expression();
    }
    if (IsSpecial(OP_IN)) Parse_ForInRest(variable, end, tempClass);
    else Parse_ForClauses(test, end, tempClass);
}

bool TVezAderAzarirParser::NextIsIn() {
    TVOVToken next;
    NextToken(next);
    return next.TokenClass == tcSpecial && next.ID == OP_IN;
}

void TVezAderAzarirParser::Parse_ForInRest(std::int32_t variable, std::int32_t end, std::int32_t tempClass) {
    const std::int32_t step = NewLabel();
    Gen(OP_OPTIMIZATION_OFF, 0, 0, 0);
    // The index starts again each time the loop is entered.
    const std::int32_t index = NewVar(Variant(0));
    Gen(OP_ASSIGN, index, NewConst(Variant(0)), index);
    Call_SCANNER();
    // The object's rows follow this label, so they run again on every round. OP_GET_NEXT_PROP then
    // works on variable and index, and a false index afterwards ends the loop.
    SetLabelHere(step);
    const std::int32_t object = Parse_Expression();
    Gen(OP_GET_NEXT_PROP, variable, object, index);
    Gen(OP_GO_FALSE, end, index, 0);
    Match(")");
    PushLoop(end, step);
    Call_SCANNER();
    Parse_Statement();
    PopLoop();
    Gen(OP_GO, step, 0, 0);
    // The test above lands here, as does a jump to end from the body, so the scope is closed and
    // optimization switched on again on either way out.
    SetLabelHere(end);
    LevelStack.Restore();
    if (tempClass != 0) Gen(OP_END_WITH, 0, 0, 0);
    Gen(OP_OPTIMIZATION_ON, 0, 0, 0);
}

// DeclarationMode must be on before each name is read, so that it is taken as a new one. In "var a
// = b, c" the initialiser switches it off to look up b, and the comma switches it on again for c.
std::int32_t TVezAderAzarirParser::Parse_VarStmt(bool isField, TVOVModifierList modifiers, bool noInitialiserBlock) {
    DeclarationMode = true;
    Call_SCANNER();
    std::int32_t variable = Parse_VariableDeclaration(isField, modifiers, noInitialiserBlock);
    while (IsCurrText(",")) {
        DeclarationMode = true;
        Call_SCANNER();
        variable = Parse_VariableDeclaration(isField, modifiers, noInitialiserBlock);
    }
    DeclarationMode = false;
    return variable;
}

std::int32_t TVezAderAzarirParser::Parse_VariableDeclaration(bool isField, TVOVModifierList modifiers,
                                                            bool noInitialiserBlock) {
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t variable = CurrToken.ID;
    const std::int32_t klass = CurrClassID();
    // Only a field of a class body keeps a member record with its own initialiser block.
    const bool kept = isField;
    if (isField) Scripter->AddField(klass, variable, modifiers);
    else if (CurrSubID() == 0) Scripter->AddField(klass, variable, modifiers | ModifierBit(modSTATIC));
    else SymbolTable->SetLocal(variable);
    Call_SCANNER();
    if (IsCurrText("[")) {
        if (kept) Scripter->SetInitPos(klass, variable, LastCodeLine());
        DeclarationMode = false;
        Call_SCANNER();
        std::int32_t mask = 0;
        const int count = Parse_ArgumentList(variable, mask, true, false);
        Gen(OP_CREATE_ARRAY, variable, count, 0);
        if (kept) Gen(OP_HALT, 0, 0, 0);
        Match("]");
        Call_SCANNER();
    } else if (IsSpecial(OP_ASSIGN)) {
        // The NOP fixes a row number: Gen drops trailing NOPs before it adds a row, so the first
        // row of the initialiser takes this place and SetInitPos can already name it.
        const std::int32_t start = Gen(OP_NOP, 0, 0, 0);
        if (kept && !noInitialiserBlock) Scripter->SetInitPos(klass, variable, start);
        DeclarationMode = false;
        Call_SCANNER();
        LastTarget = variable;
        const std::int32_t value = Parse_AssignmentExpression();
        // The word null counts as well, since Call_SCANNER gives it the undefined ID.
        if (value == UndefinedID()) Gen(OP_DESTROY_INTF, variable, 0, 0);
        Gen(OP_ASSIGN, variable, value, variable);
        if (kept) Gen(OP_HALT, 0, 0, 0);
        TempObjects.Clear();
    }
    return variable;
}
