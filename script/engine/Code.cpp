#include "script/engine/Code.h"

#include "script/engine/BufferGrowth.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/FastFormsSwitch.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

namespace {

constexpr std::size_t kInitialRows = 64;
constexpr std::int32_t kFreeRowsWanted = 10;
constexpr std::int32_t kRowGrowth = 256;

}  // namespace

void TVOVDebugInfo::PopProc() {
    const int height = Count();
    if (height < 3) throw TZOVOrovuzFailure("Stack underflow");
    const auto count = static_cast<int>(GetItem(height - 2));
    for (int i = 0; i < count + 3; ++i) Pop();
}

TVOVCode::TVOVCode(TVOVSymbolTable& symbolTable, TVOVValueEngine& values)
    : FSymbolTable(symbolTable), FValues(values), FProg(kInitialRows), FCompiled(std::make_unique<TCompiledRoutines>()) {
    SubStack.Push(TVOVStackItem(0));
    Optimization = FastFormsByDefault();
    FillHandlers();
    FSymbolTable.OnMemoryMoved = [this] { DropRowCaches(); };
    FSymbolTable.SlotMemosOn = &Optimization;
}

TVOVCode::~TVOVCode() {
    // A run that ended inside a recursion may still keep copies of its references' values.
    ForgetSavedReferences();
    FSymbolTable.OnMemoryMoved = nullptr;
    FSymbolTable.SlotMemosOn = nullptr;
}

void TVOVCode::CheckLength() {
    if (static_cast<std::int32_t>(FProg.size()) < Card + kFreeRowsWanted) FProg.resize(static_cast<std::size_t>(Card + kRowGrowth));
}

void TVOVCode::Reserve(std::int32_t rows) {
    if (rows > 0) ReserveRoom(FProg, static_cast<std::size_t>(Card) + static_cast<std::size_t>(rows) + kRowGrowth);
}

std::int32_t TVOVCode::Add(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    CheckLength();
    ++Card;
    GenAt(Card, op, arg1, arg2, res);
    return Card;
}

void TVOVCode::GenAt(std::int32_t index, std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    TVOVCodeRec& row = Row(index);
    row.Op = op;
    row.Arg1 = arg1;
    row.Arg2 = arg2;
    row.Res = res;
    row.SavedOp = op;
    row.AltID = 0;
    // What the row cached belonged to the row it replaces.
    row.ResCache = row.Arg1Cache = row.Arg2Cache = 0;
    row.CallEntry = row.CallSubID = 0;
    RowsRewritten();
}

std::int32_t TVOVCode::NextOp(std::int32_t& k) const {
    k = N + 1;
    while (k < Length() - 1 && Row(k).Op == OP_SEPARATOR && k <= Card) ++k;
    return Row(k).Op;
}

void TVOVCode::SaveOP() {
    for (std::int32_t n = 1; n <= Card; ++n) Row(n).SavedOp = Row(n).Op;
    RowsRewritten();
}

void TVOVCode::ResetCompileStage() {
    ClearErrorHandling();
    NamespaceStack.Clear();
    WithStack.Clear();
    FBreakpoints.Clear();
    SubStack.Clear();
    SubStack.Push(TVOVStackItem(0));
    DebugInfo.Clear();
    StateStack.Clear();
    RefParamStack.Clear();
    FRewrittenArguments.clear();
    ForgetSavedReferences();
    Stack.Clear();
    DebugMode = true;
    Card = 0;
    N = 0;
    RunDepth = 0;
    InitRows.Clear();
    FinalRows.Clear();
    std::fill(FProg.begin(), FProg.end(), TVOVCodeRec());
    RowsRewritten();
    // What was compiled from the rows goes with them: a program of as many rows as the last
    // would otherwise find the last one's routines and loops.
    FCompiled->Clear();
    DropStretches();
    FMethodCalls.clear();  // the call rows' memos go with the rows
    FPublishedRows.Clear();
    FRoutineReferences.clear();
    FLastReferenceEntry = 0;
}

void TVOVCode::RemoveNops() {
    while (Card > 0 && Row(Card).Op == OP_NOP) --Card;
    RowsRewritten();
}

void TVOVCode::ReplaceID(std::int32_t oldID, std::int32_t newID) {
    RowsRewritten();
    for (std::int32_t n = 1; n <= Card; ++n) {
        TVOVCodeRec& row = Row(n);
        if ((row.Op == OP_CALL || row.Op == OP_CREATE_REF || row.Op == OP_BEGIN_WITH) && row.Arg1 == oldID) row.Arg1 = newID;
        // Bound for good: a stored program keeps the row as bound, since its name is gone.
        if (row.Op == OP_EVAL_WITH && row.Res == oldID) {
            row.Res = 0;
            row.Op = row.SavedOp = OP_NOP;
        }
    }
}

std::int32_t TVOVCode::FindCreateObjectStmt(std::int32_t id) const {
    for (std::int32_t n = 1; n <= Card; ++n)
        if (Row(n).Op == OP_CREATE_OBJECT && Row(n).Arg1 == id) return n;
    return Card;
}

namespace {

// N, Card, the four switches and the with stack's height.
constexpr int kSavedStateWords = 7;

}  // namespace

// The with stack's height is saved too: a nested run that fails inside a with block must not
// leave its scopes to the run it returns to.
void TVOVCode::SaveState() {
    for (TVOVStackItem word : {TVOVStackItem(N), TVOVStackItem(Card), TVOVStackItem(Optimization), TVOVStackItem(Terminated),
                               TVOVStackItem(DeclareOn), TVOVStackItem(StaticInitRun), TVOVStackItem(WithStack.Count())})
        StateStack.Push(word);
}

void TVOVCode::RestoreState() {
    const auto withHeight = static_cast<int>(StateStack.Pop());
    while (WithStack.Count() > withHeight) WithStack.Pop();
    StaticInitRun = StateStack.Pop() != 0;
    DeclareOn = StateStack.Pop() != 0;
    Terminated = StateStack.Pop() != 0;
    Optimization = StateStack.Pop() != 0;
    Card = static_cast<std::int32_t>(StateStack.Pop());
    RowsRewritten();
    N = static_cast<std::int32_t>(StateStack.Pop());
    ForgetRoutineReferencesAfter(Card);
}

void TVOVCode::AddBreakpoint(std::int32_t row, const std::string& text, std::int32_t number) {
    FBreakpoints.AddObject(row, std::make_unique<TVOVBreakpoint>(TVOVBreakpoint{row, text, number}));
}

bool TVOVCode::RemoveBreakpoint(std::int32_t row) {
    for (int i = 0; i < FBreakpoints.Count(); ++i) {
        if (FBreakpoints.GetNameID(i) == row) {
            FBreakpoints.Delete(i);
            return true;
        }
    }
    return false;
}

void TVOVCode::ResetRunStage() {
    ClearErrorHandling();
    FCompiled->Clear();
    RowsRewritten();
    for (std::int32_t n = 1; n <= Card; ++n) {
        if (Row(n).Op == FOP_CALL) Row(n).Op = OP_CALL;
        ForgetMemberOf(Row(n));
    }
    N = 0;
    NamespaceStack.Clear();
    WithStack.Clear();
    // The oldest state is the one the run stage began with; calls left paused saved theirs above it.
    while (StateStack.Count() > kSavedStateWords) StateStack.Pop();
    if (StateStack.Count() == kSavedStateWords) RestoreState();
    StateStack.Clear();
    DebugInfo.Clear();
    RefParamStack.Clear();
    FRewrittenArguments.clear();
    ForgetSavedReferences();
    Stack.Clear();
    RunDepth = 0;
}

void TVOVCode::ClearErrorHandling() {
    FTryStack.Clear();
    FFrameMarks.clear();
    FPendingExits.clear();
    FThrowing = false;
    ErrorValue.Clear();
}
