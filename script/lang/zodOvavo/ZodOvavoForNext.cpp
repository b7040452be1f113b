// For-Next loops: the limit is evaluated once, the step before every test, and one Next may
// close several loops.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

void TZODOvavoParser::Parse_ForStmt() {
    const std::int32_t head = NewLabel();
    const std::int32_t exit = NewLabel();
    const std::int32_t next = NewLabel();
    const std::int32_t condition = NewVar();
    Call_SCANNER();
    const std::int32_t variable = Parse_Ident();
    Skip("=");
    Gen(OP_ASSIGN, variable, Parse_Expression(), variable);
    Skip("to");
    std::int32_t limit = Parse_Expression();
    if (!IsTemporary(limit) && GetKind(limit) != KindCONST) {
        // A variable named as the limit may change in the body: the loop keeps its first value.
        const std::int32_t kept = NewVar();
        Gen(OP_ASSIGN, kept, limit, kept);
        limit = kept;
    }
    std::int32_t step = 0;
    if (IsWord("Step")) {
        const std::int32_t negative = NewLabel();
        const std::int32_t join = NewLabel();
        Call_SCANNER();
        // The step's rows follow the head: it is evaluated before every test. A step of 0 is
        // tested as a negative one.
        SetLabelHere(head);
        step = Parse_Expression();
        const std::int32_t positive = NewVar();
        Gen(OP_GT, step, NewConst(Variant(0)), positive);
        Gen(OP_GO_FALSE_EX, negative, positive, 0);
        Gen(OP_LE, variable, limit, condition);
        Gen(OP_GO, join, 0, 0);
        SetLabelHere(negative);
        Gen(OP_GE, variable, limit, condition);
        SetLabelHere(join);
    } else {
        step = NewConst(Variant(1));
        SetLabelHere(head);
        Gen(OP_LE, variable, limit, condition);
    }
    Gen(OP_GO_FALSE_EX, exit, condition, 0);
    ForEntries.Push(exit, next, LabelName);
    ForLoops.Push(variable, step, head, next, exit);
    const int depth = ForLoops.Count();
    // The body ends at its Next, or once an inner Next naming several loops has closed this one.
    while (ForLoops.Count() >= depth && !IsWord("Next")) {
        if (AtEnd()) Match("next");
        Parse_Statement();
    }
    ForEntries.Pop();
    if (ForLoops.Count() < depth) {
        ForClosedEarly = true;
        return;
    }
    Call_SCANNER();
    if (AtColon() || AtEnd()) {
        CloseForLoop();
        return;
    }
    for (;;) {
        const std::string name = CurrToken.Text;
        if (ForLoops.Count() == 0 || CurrToken.TokenClass != tcId || !SameText(GetName(ForLoops.Top().Variable), name))
            throw TZOVOrovuzFailure(Format("Incorrect identifier %s in For-Next loop", {name}));
        CloseForLoop();
        Call_SCANNER();
        if (!IsCurrText(",")) return;
        Call_SCANNER();
    }
}

void TZODOvavoParser::CloseForLoop() {
    const TVOVForLoopRec loop = ForLoops.Top();
    SetLabelHere(loop.ContinueLabel);
    Gen(OP_PLUS, loop.Variable, loop.Step, loop.Variable);
    Gen(OP_GO, loop.HeadLabel, 0, 0);
    SetLabelHere(loop.ExitLabel);
    ForLoops.Pop();
}
