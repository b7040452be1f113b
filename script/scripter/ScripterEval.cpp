// Evaluation of a text in the scope of the paused program: compiled onto the end of the code
// with the routines of the machine's call frames as its scopes, run, and taken away again.
#include "framework/base/Exception.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/lang/Parser.h"
#include "script/scripter/BaseScripter.h"

namespace {

// The parser's scopes from the machine's frames: 0, then per running routine its class (for a
// method) and the routine; the root namespace when no routine runs.
void OpenFrameScopes(TVOVBaseScripter& engine, TVOVParser& parser) {
    parser.LevelStack.Push(TVOVStackItem(0));
    bool pushed = false;
    const TVOVFastStack& routines = engine.Rows.SubStack;
    for (int i = 1; i <= routines.Count(); ++i) {
        const auto sub = static_cast<std::int32_t>(routines.GetItem(i));
        if (sub <= 0 || sub > engine.Symbols.Card()) continue;
        const std::int32_t owner = engine.Symbols.GetLevel(sub);
        if (owner > 0 && engine.Symbols.GetKind(owner) == KindTYPE && engine.Classes.FindClass(owner))
            parser.LevelStack.Push(owner);
        parser.LevelStack.Push(sub);
        pushed = true;
    }
    if (!pushed) parser.LevelStack.Push(engine.Symbols.RootNamespaceID());
    for (int i = 1; i <= engine.Rows.NamespaceStack.Count(); ++i) parser.UsingStack.Push(engine.Rows.NamespaceStack.GetItem(i));
    for (int i = 1; i <= engine.Rows.WithStack.Count(); ++i) parser.WithStack.Push(engine.Rows.WithStack.GetItem(i));
}

}  // namespace

bool TVOVBaseScripter::EvalText(const std::string& text, TVOVParser& parser, bool statements, Variant* result) {
    parser.SetScripter(this);
    ++EvalCount;
    const std::int32_t firstRow = Rows.Card;
    const int symbolsBefore = Symbols.Card();
    const int classesBefore = Classes.Count();
    const int argumentTop = Rows.Stack.Count();
    Rows.SaveState();
    Symbols.SaveState();
    bool parsed = true;
    std::int32_t temporary = 0;
    try {
        parser.Scanner->SetSourceCode(text);
        OpenFrameScopes(*this, parser);
        temporary = parser.NewVar();
        parser.Call_SCANNER();
        if (statements) {
            parser.Parse_StmtList();
        } else {
            const std::int32_t value = parser.Parse_EvalExpression();
            parser.Gen(OP_ASSIGN, temporary, value, temporary);
        }
        parser.Gen(OP_HALT, 0, 0, 0);
        if (statements) {
            WriteDumps();
            Rows.LinkGoTo(firstRow + 1, Rows.Card);
            Classes.CreateClassObjects(classesBefore);
            SetupSubs(*this, symbolsBefore + 1);
        }
    } catch (...) {
        parsed = false;  // a faulty text runs nothing and records no error
    }
    const std::int32_t lastRow = Rows.Card;
    if (parsed) {
        Rows.N = firstRow;
        Rows.Optimization = false;
        Rows.Terminated = false;
        try {
            Rows.Run(0);
        } catch (...) {
            parsed = false;
        }
        if (result && !IsError()) Symbols.GetVariant(temporary, *result);
    }
    Symbols.RestoreState();
    Rows.RestoreState();
    for (std::int32_t row = firstRow + 1; row <= lastRow; ++row) Rows.Row(row) = TVOVCodeRec();
    while (Rows.Stack.Count() > argumentTop) Rows.Stack.Pop();
    --EvalCount;
    if (IsError()) {
        DiscardError();
        return false;
    }
    return parsed;
}
