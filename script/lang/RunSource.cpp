#include "script/lang/RunSource.h"

#include <cstdint>
#include <exception>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

void PushCallerScopes(TVOVClassEngine& engine, TVOVParser& parser) {
    TVOVCode& code = engine.Code();
    TVOVSymbolTable& symbols = engine.SymbolTable();
    parser.LevelStack.Push(TVOVStackItem(0));
    bool pushed = false;
    for (int i = 1; i <= code.SubStack.Count(); ++i) {
        const auto sub = static_cast<std::int32_t>(code.SubStack.GetItem(i));
        if (sub <= 0 || sub > symbols.Card()) continue;
        const std::int32_t owner = symbols.GetLevel(sub);
        if (owner > 0 && symbols.GetKind(owner) == KindTYPE && engine.ClassList().FindClass(owner))
            parser.LevelStack.Push(owner);
        parser.LevelStack.Push(sub);
        pushed = true;
    }
    if (!pushed) parser.LevelStack.Push(symbols.RootNamespaceID());
    for (int i = 1; i <= code.NamespaceStack.Count(); ++i) parser.UsingStack.Push(code.NamespaceStack.GetItem(i));
    for (int i = 1; i <= code.WithStack.Count(); ++i) parser.WithStack.Push(code.WithStack.GetItem(i));
}

namespace {

// Emits the rows of the text between DECLARE OFF and DECLARE ON, HALT; false when it does not parse.
bool Compile(TVOVParser& parser, TVOVStatementsEntry statements) {
    try {
        parser.Call_SCANNER();
        parser.Gen(OP_DECLARE_OFF, 0, 0, 0);
        statements(parser);
        parser.Gen(OP_DECLARE_ON, 0, 0, 0);
        parser.Gen(OP_HALT, 0, 0, 0);
        return true;
    } catch (...) {
        return false;
    }
}

// Readies what the new rows need: their jumps, the classes, static fields and routines they declared.
bool Prepare(TVOVClassEngine& engine, std::int32_t firstRow, int symbolsBefore, int classesBefore) {
    try {
        engine.Code().LinkGoTo(firstRow + 1, engine.Code().Card);
        engine.ClassList().CreateClassObjects(classesBefore);
        // Variables the text declares at the top level join the root namespace's class object.
        if (TVOVClassRec* root = engine.ClassList().FindClass(engine.SymbolTable().RootNamespaceID()))
            root->CreateClassObject();
        if (!engine.ClassList().InitStaticFields(classesBefore)) return false;
        SetupSubs(engine, symbolsBefore + 1);
        return true;
    } catch (...) {
        return false;
    }
}

bool DeclaresRoutine(TVOVSymbolTable& symbols, int symbolsBefore) {
    for (std::int32_t id = symbolsBefore + 1; id <= symbols.Card(); ++id)
        if (symbols.GetKind(id) == KindSUB) return true;
    return false;
}

int MemberCount(const TVOVClassList& classes) {
    int count = 0;
    for (int i = 0; i < classes.Count(); ++i) count += classes.GetRecord(i)->MemberList.Count();
    return count;
}

// Whether the text declared what the program may still reach after it: a routine, a class, a
// local of the calling routine, or a member (a top-level variable joins its class as one).
bool DeclaresNames(TVOVClassEngine& engine, int symbolsBefore, int membersBefore) {
    TVOVSymbolTable& symbols = engine.SymbolTable();
    for (std::int32_t id = symbolsBefore + 1; id <= symbols.Card(); ++id) {
        const std::int32_t kind = symbols.GetKind(id);
        if (kind == KindSUB || kind == KindTYPE || symbols.IsLocal(id)) return true;
    }
    return MemberCount(engine.ClassList()) != membersBefore;
}

// The evaluation depth, raised for as long as the object lives.
class TEvaluationScope {
public:
    explicit TEvaluationScope(TVOVClassEngine& engine) : FEngine(engine) { FEngine.EnterEvaluation(); }
    ~TEvaluationScope() { FEngine.LeaveEvaluation(); }
    TEvaluationScope(const TEvaluationScope&) = delete;
    TEvaluationScope& operator=(const TEvaluationScope&) = delete;

private:
    TVOVClassEngine& FEngine;
};

}  // namespace

Variant RunSourceInEngine(TVOVClassEngine& engine, TVOVParser& parser, const std::string& source,
                          TVOVStatementsEntry statements) {
    TVOVCode& code = engine.Code();
    TVOVSymbolTable& symbols = engine.SymbolTable();
    const int symbolsBefore = symbols.Card();
    const int classesBefore = engine.ClassList().Count();
    const int membersBefore = MemberCount(engine.ClassList());
    const int argumentTop = code.Stack.Count();
    code.SaveState();
    const std::int32_t firstRow = code.Card;
    Variant value;
    std::exception_ptr failure;
    {
        const TEvaluationScope depth(engine);
        symbols.SaveState();
        parser.Scanner->SetSourceCode(source);
        PushCallerScopes(engine, parser);
        if (Compile(parser, statements) && Prepare(engine, firstRow, symbolsBefore, classesBefore)) {
            // A text that sets no value gives undefined, not what an earlier evaluation left.
            code.LastResult = Variant();
            try {
                code.RunEvaluation(firstRow);
                value = code.LastResult;
            } catch (...) {
                failure = std::current_exception();
            }
            code.LastResult = Variant();
        }
        // The temporaries of a text that declared nothing go again, with their value memory, which
        // cannot grow while the program runs. The objects they held stay in the engine's list (an
        // evaluation is still on), so the value given back stays alive.
        if (DeclaresNames(engine, symbolsBefore, membersBefore)) symbols.DropState();
        else symbols.RestoreState();
    }
    const std::int32_t lastRow = code.Card;
    code.RestoreState();
    while (code.Stack.Count() > argumentTop) code.Stack.Pop();
    if (DeclaresRoutine(symbols, symbolsBefore)) {
        code.Card = lastRow;
    } else {
        // Rows given back may be handed out again: they must not keep caches of this text.
        for (std::int32_t row = firstRow + 1; row <= lastRow; ++row) code.Row(row) = TVOVCodeRec();
    }
    code.RowsRewritten();
    if (failure) std::rethrow_exception(failure);
    return value;
}
