// The module level of the vuvEdevad translator: the module entry with its check of forward
// declarations, and the program, unit and namespace constructs, each a static class scope.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

// Generates the switch rows first, then the statements. The forward check has to wait for the end
// of the source: Parse_RoutineName removes an entry when it meets the definition, so what remains
// was never defined, with the earliest declaration in front.
void TVUVEdevadParser::Parse_Program() {
    if (AtEnd()) return;
    ReserveForSource();
    // The language's declare-variables switch is the module's to set: none is emitted.
    Gen(OP_UPCASE_ON, 0, 0, 0);
    Gen(VBArrays ? OP_VBARRAYS_ON : OP_VBARRAYS_OFF, 0, 0, 0);
    Gen(JavaScriptOperators ? OP_JS_OPERS_ON : OP_JS_OPERS_OFF, 0, 0, 0);
    Parse_StmtList();
    if (ForwardIds.empty()) return;
    // Reported where the routine was declared.
    Code->Card = ForwardRows.front();
    throw TZOVOrovuzFailure("Unsatisfied forward declaration " + GetName(ForwardIds.front()));
}

// Reads the name after 'program' or 'unit' and pushes its class on the level stack; the caller
// must pop it.
std::int32_t TVUVEdevadParser::OpenModuleClass() {
    // Has to come before PushClass, while CurrClassID still gives the enclosing class.
    Scripter->AddStaticInit(CurrClassID(), Code->Card);
    // Declaration mode covers just the scan of the name. It is off again before Parse_Ident reads
    // the token after it.
    DeclarationMode = true;
    Call_SCANNER();
    DeclarationMode = false;
    const std::int32_t klass = Parse_Ident();
    SetKind(klass, KindTYPE);
    LevelStack.PushClass(klass, 0, ModifierBit(modSTATIC), ckClass, true);
    return klass;
}

// Pushes an entry on the using stack that the caller must pop. It is separate from OpenModuleClass
// because a program's parameters are read between the two.
void TVUVEdevadParser::UseModuleClass(std::int32_t klass) {
    UsingStack.Push(TVOVStackItem(klass));
    Gen(OP_USE_NAMESPACE, klass, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
}

void TVUVEdevadParser::Parse_ProgramStmt() {
    const std::int32_t program = OpenModuleClass();
    if (IsCurrText("(")) Parse_ProgramParameters(program);
    UseModuleClass(program);
    Match(";");
    Call_SCANNER();
    Parse_StmtList();
    LevelStack.Pop();
    UsingStack.Pop();
}

void TVUVEdevadParser::Parse_ProgramParameters(std::int32_t program) {
    // Looks one token ahead so that '()' skips the loop, which demands at least one name.
    if (!IsNextText(")")) {
        do {
            DeclarationMode = true;
            Call_SCANNER();
            DeclarationMode = false;
            if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
            // Kept in a variable because the scan below replaces the current token.
            const std::int32_t parameter = CurrToken.ID;
            Scripter->AddField(program, parameter, 0);
            // The program reads and writes the host's value of that name.
            if (Variant* cell = Scripter->ParamCell(CurrToken.Text)) SymbolTable->SetAddr(parameter, cell);
            Call_SCANNER();
        } while (IsCurrText(","));
    } else {
        Call_SCANNER();
    }
    Match(")");
    Call_SCANNER();
}

bool TVUVEdevadParser::AtUnitDeclaration() const {
    for (const char* word : {"type", "const", "var", "procedure", "function", "operator", "constructor", "destructor", "uses"})
        if (IsWord(word)) return true;
    return false;
}

void TVUVEdevadParser::Parse_UnitStmt() {
    const std::int32_t unit = OpenModuleClass();
    UseModuleClass(unit);
    Match(";");
    Call_SCANNER();
    Match("interface");
    // Routine headings here are declarations: the implementation defines them.
    InterfaceSection = true;
    Call_SCANNER();
    while (!AtEnd() && !IsWord("implementation")) {
        // A word that starts no declaration is not consumed here, so the Match below rejects it,
        // while a stray ';' passes.
        if (AtUnitDeclaration()) Parse_Statement();
        if (AtEnd()) break;
        Match(";");
        Call_SCANNER();
    }
    // Must be off before the implementation is read, or Parse_FunctionStmt would record its
    // routines as forward declarations and never parse their bodies.
    InterfaceSection = false;
    Match("implementation");
    Call_SCANNER();
    while (!AtEnd() && !IsWord("end") && !IsWord("initialization") && !IsSpecial(ID_POINT)) {
        if (AtUnitDeclaration()) Parse_Statement();
        if (AtEnd() || IsSpecial(ID_POINT)) break;
        Match(";");
        Call_SCANNER();
    }
    if (IsWord("initialization")) {
        // Stops at 'finalization' or at 'end', so either section may be absent, but a finalization
        // is accepted only after an initialization.
        Parse_UnitSection(Code->InitRows, "finalization");
        if (IsWord("finalization")) Parse_UnitSection(Code->FinalRows, "end");
    }
    Match("end");
    Call_SCANNER();
    Match(".");
    Call_SCANNER();
    LevelStack.Pop();
    UsingStack.Pop();
}

void TVUVEdevadParser::Parse_UnitSection(TVOVIds& rows, const char* next) {
    // The main flow jumps over the section; the engine runs it from the row after the jump.
    const std::int32_t after = NewLabel();
    // The row number of the jump itself is what gets entered in the list.
    rows.Add(Gen(OP_GO, after, 0, 0));
    Call_SCANNER();
    while (!AtEnd() && !IsWord(next) && !IsWord("end") && !IsSpecial(ID_POINT)) {
        Parse_Statement();
        // Leaving before the Match makes the ';' after the section's last statement optional.
        if (AtEnd() || IsSpecial(ID_POINT) || IsWord(next) || IsWord("end")) break;
        Match(";");
        Call_SCANNER();
    }
    SetLabelHere(after);
    // Ends the section's own run, so that it does not continue into the rows generated after it.
    Gen(OP_HALT, 0, 0, 0);
}

void TVUVEdevadParser::Parse_NamespaceStmt(TVOVModifierList modifiers) {
    Scripter->AddStaticInit(CurrClassID(), LastCodeLine());
    Call_SCANNER();
    const std::int32_t space = Parse_Ident();
    Scripter->AddModuleNamespace(ModuleIndex, space);
    SetKind(space, KindTYPE);
    LevelStack.PushClass(space, 0, modifiers | ModifierBit(modSTATIC), ckClass, true);
    // True only if this call adds the entry. A namespace already in use, such as one reopened
    // inside itself, keeps its outer entry when the inner one ends.
    const bool used = UsingStack.IndexOf(TVOVStackItem(space)) < 0;
    if (used) UsingStack.Push(TVOVStackItem(space));
    Gen(OP_USE_NAMESPACE, space, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
    // An empty namespace has 'end' right after its name and no statements to parse.
    if (!IsWord("end")) Parse_StmtList();
    Match("end");
    Gen(OP_END_OF_NAMESPACE, space, 0, 0);
    Call_SCANNER();
    LevelStack.Pop();
    // Deleted by value, and only when it was pushed above.
    if (used) UsingStack.Delete(TVOVStackItem(space));
}
