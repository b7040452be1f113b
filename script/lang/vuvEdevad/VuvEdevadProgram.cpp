// The module level of the vuvEdevad translator: the module entry with its check of forward
// declarations, and the program heading.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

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

void TVUVEdevadParser::Parse_ProgramStmt() {
    Scripter->AddStaticInit(CurrClassID(), Code->Card);
    DeclarationMode = true;
    Call_SCANNER();
    const std::int32_t program = Parse_Ident();
    DeclarationMode = false;
    SetKind(program, KindTYPE);
    LevelStack.PushClass(program, 0, ModifierBit(modSTATIC), ckClass, true);
    UsingStack.Push(TVOVStackItem(program));
    Gen(OP_USE_NAMESPACE, program, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
    Match(";");
    Call_SCANNER();
    Parse_StmtList();
    LevelStack.Pop();
    UsingStack.Pop();
}
