// Calls of script routines: argument pushes, the call with its frame and bindings, the return,
// and the cached call of a routine fixed at compile time.
//
// The argument stack holds value-cell addresses; once a routine is entered, three words more: the
// CALL row, the routine id and the result id. RefParamStack holds, per entered routine, the
// (previous cell, symbol) pairs of the symbols it re-pointed, then one word: their number, the
// number of cells it keeps on top of the frames and the number of member references it kept
// (ReferenceSaves.cpp). Rows may be
// appended (the array may move) during a call, so no handler keeps a row reference across one.
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineLists.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

// The delegate behind a routine's function object; "Function not found" without one.
const TVOVDelegate& DelegateOf(const Variant& value) {
    const TVOVDelegate* delegate = RoutineDelegate(value);
    if (!delegate) throw TZOVOrovuzFailure("Function not found");
    return *delegate;
}

// A routine's result on its way from the closing frame to the caller's symbol. Most results own
// nothing (numbers, Booleans), and those need no release: Variant's destructor is a call.
class TReturnedValue {
public:
    TReturnedValue() : FValue() {}
    ~TReturnedValue() {
        if (!OwnsNothing(FValue.VType)) FValue.~Variant();
    }
    TReturnedValue(const TReturnedValue&) = delete;
    TReturnedValue& operator=(const TReturnedValue&) = delete;
    Variant& Value() { return FValue; }

private:
    union {
        Variant FValue;
    };
};

}  // namespace

namespace {

// The word a call leaves on RefParamStack: the symbols it re-pointed, the cells it keeps and the
// references it kept, 16, 16 and 32 bits.
constexpr int kCallCellShift = 16;
constexpr int kKeptShift = 32;
constexpr std::uint64_t kCountMask = 0xFFFF;

bool SameObject(const Variant& a, const Variant& b) {
    return IsObject(a) && IsObject(b) && VariantToScriptObject(a) == VariantToScriptObject(b);
}

TVOVStackItem CallWord(int rebound, int copies, int kept) {
    return static_cast<TVOVStackItem>(static_cast<std::uint64_t>(rebound) | static_cast<std::uint64_t>(copies) << kCallCellShift |
                                      static_cast<std::uint64_t>(kept) << kKeptShift);
}

}  // namespace

// Every call and return runs these: they are inline here, where all their callers are.
[[gnu::always_inline]] inline void TVOVCode::RestoreRebound(int count) {
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<std::int32_t>(RefParamStack.Pop());
        FSymbolTable.Entry(id).Addr = static_cast<Variant*>(RefParamStack.PopPointer());
    }
}

// Binds the arguments from the last to the first. Surplus arguments (a call with DeclareOn off)
// go to the routine's own symbols after its parameters and are dropped past them.
[[gnu::always_inline]] inline void TVOVCode::BindArguments(std::int32_t subID, std::int32_t paramCount, std::int32_t callRow, int& rebound,
                                                          int& copies) {
    for (std::int32_t k = paramCount; k >= 1; --k) {
        auto* argument = static_cast<Variant*>(Stack.PopPointer());
        const std::int32_t p = TVOVSymbolTable::GetParamID(subID, k);
        if (DebugMode) DebugInfo.Push(argument);
        if (p > FSymbolTable.Card()) continue;
        TVOVSymbolRec& param = FSymbolTable.Entry(p);
        if (param.Level != subID) continue;
        const bool isDouble = param.Type == typeDOUBLE && param.Rank == 0;
        Variant* value = GetTerminal(argument);
        if (param.ByRef > kByValue) {
            if (param.ByRef == kByReference) {
                if (!PassesByReference(Row(callRow), k))
                    throw TZOVOrovuzFailure("Incorrect usage of reference parameter " + FSymbolTable.GetName(p) + " of method " +
                                            FSymbolTable.GetName(subID));
                argument = PassedArgument(argument, callRow);
                value = GetTerminal(argument);
            } else if (!FRewrittenArguments.empty() && TakeRewrittenArgument(argument)) {
                Variant* copy = FSymbolTable.TakeCallCell();
                ++copies;
                CopyCell(*copy, *value);
                argument = value = copy;
            }
            RefParamStack.PushPair(reinterpret_cast<TVOVStackItem>(param.Addr), p);
            ++rebound;
            param.Addr = argument;
            if (isDouble && value->VType != varDouble && !IsObject(*value)) *value = Variant(VarToDouble(*value));
        } else if (isDouble && !IsObject(*value)) {
            FSymbolTable.PutVariant(p, Variant(VarToDouble(*value)));
        } else {
            FSymbolTable.PutVariant(p, *value);
        }
    }
}

// The routine's this symbol is re-pointed like a by-reference parameter, so a recursive call on
// another object leaves the caller's this as it was. A recursive call on the same object finds
// this already pointing at its cell: putting it back would change nothing, so nothing is kept for
// the return (the shared empty value excepted, which a write through this replaces by a cell of
// its own). A routine entered again while it runs, on another object, is called through a
// reference its own rows bind (`next.walk()` inside walk): those rows bind it again before the
// call returns, so this gets a copy of the receiver kept for the call rather than that cell. On
// the object it runs on already (`this.down(n - 1)`) it keeps the running activation's this cell,
// which no row of the routine binds: a copy would take a frame cell a level.
[[gnu::always_inline]] inline void TVOVCode::BindThis(std::int32_t subID, Variant* self, int& rebound, int& copies) {
    const std::int32_t thisID = TVOVSymbolTable::GetThisID(subID);
    TVOVSymbolRec& thisRec = FSymbolTable.Entry(thisID);
    Variant* thisCell = self ? self : const_cast<Variant*>(&Undefined);
    if (self && self != thisRec.Addr && IsRunning(subID)) {
        if (SameObject(*GetTerminal(self), *GetTerminal(thisRec.Addr))) {
            thisCell = thisRec.Addr;
        } else {
            thisCell = FSymbolTable.TakeCallCell();
            ++copies;
            CopyCell(*thisCell, *GetTerminal(self));
        }
    }
    if (thisRec.Addr != thisCell || thisCell == &Undefined) {
        RefParamStack.PushPair(reinterpret_cast<TVOVStackItem>(thisRec.Addr), thisID);
        ++rebound;
        thisRec.Addr = thisCell;
    }
}

// Opens the frame, binds the arguments and this, and moves to the routine's first row. A binding
// that overflows the stack of re-pointed symbols leaves none of its words there: the ones made
// before it are put back as they were. The call's own words must all fit before any is pushed: a
// call entered by half would be closed by the return of the one below it, which would take its
// words (a deep recursion inside an evaluation made while paused, closed when it overflows).
[[gnu::always_inline]] inline void TVOVCode::EnterRoutine(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID,
                            std::int32_t entry, std::int32_t callRow) {
    FSymbolTable.AllocateSub(subID);
    int rebound = 0;
    int copies = 0;
    const int debugHeight = DebugInfo.Count();
    try {
        BindArguments(subID, paramCount, callRow, rebound, copies);
        BindThis(subID, self, rebound, copies);
        Stack.Reserve(3);
        SubStack.Reserve(1);
        RefParamStack.Reserve(1);
    } catch (...) {
        // The arguments the debugger's record took are not a call's: its returns would misread them.
        while (DebugInfo.Count() > debugHeight) DebugInfo.Pop();
        RestoreRebound(rebound);
        FSymbolTable.DropCallCells(copies);
        FSymbolTable.DeallocateSub(subID);
        throw;
    }
    if (DebugMode) {
        DebugInfo.Push(paramCount);
        DebugInfo.Push(callRow);
        DebugInfo.Push(subID);
    }
    Stack.Push(callRow);
    Stack.Push(subID);
    Stack.Push(resultID);
    N = entry;
    SubStack.Push(subID);
    RefParamStack.Push(CallWord(rebound, copies, SaveReferences(subID, entry)));
    FFrameMarks.push_back({FTryStack.Count(), Stack.Count()});
}

void TVOVCode::OperPush() {
    const std::int32_t id = CurrentRow().Arg1;
    const std::int32_t kind = FSymbolTable.GetKind(id);
    if (kind == KindREF) {
        Variant held;
        FSymbolTable.GetVariant(id, held);
        TZOVOrovuzObject* object = IsObject(held) ? VariantToScriptObject(held) : nullptr;
        const std::int32_t nameIndex = FSymbolTable.GetNameIndex(id);
        Variant* cell = object && object->SafeGet(nameIndex) ? object->GetAddress(nameIndex, 0) : nullptr;
        if (!cell) {
            // No cell to alias (a published property, an owned component, a name the object
            // answers without a slot): the value is read into the reference itself.
            Variant value;
            FSymbolTable.GetValue(id, value);
            FSymbolTable.SetKind(id, KindVAR);
            FSymbolTable.PutVariant(id, value);
            cell = FSymbolTable.GetAddr(id);
            NoteRewrittenArgument(cell);
        }
        Stack.Push(cell);
    } else if (IsHostBound(kind)) {
        Stack.Push(FSymbolTable.GetAddressEx(id));
    } else {
        // A symbol reading the shared empty value gets a cell first: a by-reference parameter
        // must alias the caller's own cell, never the shared one.
        if (id > 0 && FSymbolTable.GetAddr(id) == &Undefined) FSymbolTable.AllocateVar(id);
        Variant* cell = FSymbolTable.GetAddr(id);
        Stack.Push(cell);
        // A member read into its reference: the row stays slow, to note the cell on every pass.
        if (id > 0 && FSymbolTable.GetLevel(id) == kBorrowedLevel && FSymbolTable.IsInternalAddress(cell))
            NoteRewrittenArgument(cell);
        else if (id > 0 && Optimization && !IsAlias(*cell)) {
            CurrentRow().Arg1Cache = id;
            CurrentRow().Op = FOP_PUSH;
            RowsRewritten();
        }
    }
    ++N;
}

void TVOVCode::NoteRewrittenArgument(const Variant* cell) {
    if (FRewrittenArguments.size() == kRewrittenArguments) FRewrittenArguments.erase(FRewrittenArguments.begin());
    FRewrittenArguments.push_back(cell);
}

bool TVOVCode::TakeRewrittenArgument(const Variant* cell) {
    for (auto at = FRewrittenArguments.end(); at != FRewrittenArguments.begin();) {
        if (*--at != cell) continue;
        FRewrittenArguments.erase(at);
        return true;
    }
    return false;
}

// Calls of routines by name, of values, of types (their constructors) and of members.
void TVOVCode::OperCall() {
    const TVOVCodeRec row = CurrentRow();  // a copy: reading the callee's value may borrow rows
    const std::int32_t callee = row.Arg1;
    if (callee == 0) {
        ++N;
        return;
    }
    const std::int32_t kind = FSymbolTable.GetKind(callee);
    if (kind == KindSUB) {
        const std::int32_t routine = row.AltID != 0 ? row.AltID : callee;
        const auto running = static_cast<std::int32_t>(SubStack.Top());
        Variant* self;
        if (running != 0)
            self = FSymbolTable.GetLevel(running) == FSymbolTable.GetLevel(callee)
                       ? FSymbolTable.GetAddr(TVOVSymbolTable::GetThisID(running))
                       : FSymbolTable.GetAddr(callee);
        else
            self = routine > 0 ? FSymbolTable.GetAddr(FSymbolTable.GetLevel(routine)) : nullptr;
        CallSub(routine, row.Arg2, self, row.Res, true);
        return;
    }
    if (kind == KindVAR || kind == KindHVAR || kind == KindHOBJECT) return ValueCall(row);
    if (kind == KindTYPE) return TypeCall(row);
    if (kind == KindREF) return MemberCall(row);
    CallSub(callee, row.Arg2, FSymbolTable.GetAddr(callee), row.Res, false);
}

void TVOVCode::CallSub(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID, bool fop) {
    ParamCount = paramCount;
    const std::int32_t callRow = N;
    std::int32_t entry = 0;
    // The cache serves only rows whose callee the compiler fixed: a call through a variable may
    // meet another routine next time.
    if (fop && Optimization && Row(callRow).CallEntry != 0) {
        entry = Row(callRow).CallEntry;
        subID = Row(callRow).CallSubID;
        // Rows turned back when the value memory moved keep their cached routine: the call takes
        // its cached form again, where compiled calls are made.
        if (Row(callRow).Op == OP_CALL) {
            Row(callRow).Op = FOP_CALL;
            RowsRewritten();
        }
    } else if (subID < 0) {
        TVOVDefinition* definition = HostCaller ? HostCaller->HostDefinition(-subID) : nullptr;
        if (!definition) throw TZOVOrovuzFailure("Function not found");
        if (!self || !IsObject(*GetTerminal(self))) self = FSymbolTable.GetAddr(FSymbolTable.RootNamespaceID());
        CallHostSub(*definition, self, paramCount, ResultCell(resultID));
        return;
    } else {
        // The function object is read in its cell; only a host method's call keeps a copy, since
        // its delegate may own the definition the call runs.
        const Variant* cell = subID > 0 ? GetTerminal(FSymbolTable.Rec(subID).Addr) : nullptr;
        const Variant& function = cell ? *cell : Undefined;
        const TVOVDelegate& delegate = DelegateOf(function);
        if (delegate.MethodDef) {
            const Variant kept = function;
            CallHostSub(*delegate.MethodDef, self, paramCount, ResultCell(resultID));
            return;
        }
        if (delegate.SubID == 0) throw TZOVOrovuzFailure("Function not found");
        subID = delegate.SubID;
        entry = delegate.HostIndex;
        if (fop) {
            TVOVCodeRec& row = Row(callRow);
            row.CallEntry = entry;
            row.CallSubID = subID;
            if (Optimization && row.Op == OP_CALL) row.Op = FOP_CALL;
            RowsRewritten();
        }
    }
    EnterCounted(subID, paramCount, self, resultID, entry);
}

// Calls the routine a function value stands for: a host method, or a script routine entered here.
void TVOVCode::CallFunctionValue(const Variant& function, std::int32_t paramCount, Variant* self, std::int32_t resultID) {
    ParamCount = paramCount;
    const TVOVDelegate& delegate = DelegateOf(function);
    if (delegate.MethodDef) {
        CallHostSub(*delegate.MethodDef, self, paramCount, ResultCell(resultID));
        return;
    }
    if (delegate.SubID == 0) throw TZOVOrovuzFailure("Function not found");
    EnterCounted(delegate.SubID, paramCount, self, resultID, delegate.HostIndex);
}

// Completes the arguments with defaults, checks their count and enters the routine.
void TVOVCode::EnterCounted(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID,
                            std::int32_t entry) {
    const std::int32_t callRow = N;
    AddDefaultArguments(subID, paramCount);
    const std::int32_t count = FSymbolTable.GetCount(subID);
    if (DeclareOn && paramCount < count) throw TZOVOrovuzFailure("Not enough parameters");
    if (DeclareOn && paramCount > count) throw TZOVOrovuzFailure("Too many parameters");
    EnterRoutine(subID, paramCount, self, resultID, entry, callRow);
}

// The cell a host routine's result goes to: the symbol's own (made when it reads the shared
// empty value), or the cell it is an alias of; none for no symbol.
Variant* TVOVCode::ResultCell(std::int32_t resultID) {
    if (resultID <= 0) return nullptr;
    if (FSymbolTable.GetAddr(resultID) == &Undefined) FSymbolTable.AllocateVar(resultID);
    if (FSymbolTable.GetKind(resultID) != KindVAR) FSymbolTable.SetKind(resultID, KindVAR);
    return GetTerminal(FSymbolTable.GetAddr(resultID));
}

// Defaults fill the positions after the given arguments, each only at its own position: a
// parameter without a default stops the filling, so no default lands on another parameter.
void TVOVCode::AddDefaultArguments(std::int32_t subID, std::int32_t& paramCount) {
    if (!DefaultParameters || paramCount >= FSymbolTable.GetCount(subID)) return;
    for (int i = DefaultParameters->FindFirst(subID); i >= 0; i = DefaultParameters->FindNext(i, subID)) {
        const TDefaultParameterRec& rec = DefaultParameters->GetRecord(i);
        if (rec.ParamID <= TVOVSymbolTable::GetParamID(subID, paramCount)) continue;
        if (rec.ParamID != TVOVSymbolTable::GetParamID(subID, paramCount + 1)) break;
        Stack.Push(&rec.Value);
        ++paramCount;
    }
}

// The result symbol becomes a variable holding the routine's result. A variable with a cell of its
// own takes the value in place; the rest go the long way (a cell made first, a constant unindexed).
// Defined out of line: the compiled calls store their results through it from another file.
void TVOVCode::StoreCallResult(std::int32_t resultID, const Variant& result) {
    TVOVSymbolRec& rec = FSymbolTable.Entry(resultID);
    Variant* cell = rec.Kind == KindVAR && rec.Addr != &Undefined ? GetTerminal(rec.Addr) : nullptr;
    if (!cell) {
        FSymbolTable.SetKind(resultID, KindVAR);
        FSymbolTable.PutVariant(resultID, result);
        return;
    }
    CopyCell(*cell, result);
}

void TVOVCode::OperRet() {
    // A routine entered while the records were off (a plain run that then met a breakpoint the
    // host set meanwhile) left none; such routines are the outermost, so they meet an empty stack.
    if (DebugMode && DebugInfo.Count() > 0) DebugInfo.PopProc();
    SubStack.Pop();
    // Try blocks the routine left by a return are over.
    if (!FFrameMarks.empty()) {
        FTryStack.CutTo(FFrameMarks.back().TryHeight);
        FFrameMarks.pop_back();
    }
    if (!FPendingExits.empty()) DropPendingExitsAbove(SubStack.Count());
    const auto resultID = static_cast<std::int32_t>(Stack.Pop());
    const auto routine = static_cast<std::int32_t>(Stack.Pop());
    N = static_cast<std::int32_t>(Stack.Pop());
    TReturnedValue result;
    if (resultID > 0) {
        const bool constructor = TVOVSymbolTable::TypeSubOf(FSymbolTable.Entry(routine)) == tsConstructor && !ReturnFlag;
        const std::int32_t source = constructor ? TVOVSymbolTable::GetThisID(routine) : TVOVSymbolTable::GetResultID(routine);
        const Variant* cell = GetTerminal(FSymbolTable.Entry(source).Addr);
        if (cell) CopyCell(result.Value(), *cell);
    }
    // The re-pointed symbols first: a chained this gets its frame cell back before the frame goes.
    const auto word = static_cast<std::uint64_t>(RefParamStack.Pop());
    RestoreRebound(static_cast<int>(word & kCountMask));
    FSymbolTable.DropCallCells(static_cast<int>(word >> kCallCellShift & kCountMask));
    RestoreReferences(routine, static_cast<int>(word >> kKeptShift));
    FSymbolTable.DeallocateSub(routine);
    if (resultID > 0) StoreCallResult(resultID, result.Value());
    ++N;
    ReturnFlag = false;
}

// A call run compiled ends as the rows' return would leave it.
void TVOVCode::EndCompiledCall(std::int32_t resultID, bool isBoolean, std::int32_t value) {
    if (resultID > 0) {
        // A variable with a cell of its own takes the value in place, as StoreCallResult leaves it.
        const TVOVSymbolRec& rec = FSymbolTable.Entry(resultID);
        if (Variant* cell = rec.Kind == KindVAR && rec.Addr != &Undefined ? GetTerminal(rec.Addr) : nullptr) {
            PutCompiledValue(*cell, isBoolean, value);
        } else {
            TReturnedValue result;
            PutCompiledValue(result.Value(), isBoolean, value);
            StoreCallResult(resultID, result.Value());
        }
    }
    ReturnFlag = false;
    ++N;
}

// A constructor's call gives the object it ran on, as the rows' return gives its this.
bool TVOVCode::EndCompiledConstructor(std::int32_t resultID, const Variant& self) {
    if (resultID > 0) {
        // A result without a cell of its own gets one, which may move the value memory self is in.
        const TVOVSymbolRec& rec = FSymbolTable.Entry(resultID);
        if (rec.Kind == KindVAR && rec.Addr != &Undefined)
            StoreCallResult(resultID, self);
        else
            StoreCallResult(resultID, Variant(self));
    }
    ReturnFlag = false;
    ++N;
    return true;
}

// The cached call: the routine and its first row come from the row.
void TVOVCode::FOperCall() {
    const TVOVCodeRec& row = CurrentRow();
    if (TReturnedValue result; CallCompiled(row, result.Value())) {
        if (row.Res > 0) StoreCallResult(row.Res, result.Value());
        ReturnFlag = false;
        ++N;
        return;
    }
    const std::int32_t subID = row.CallSubID;
    const std::int32_t entry = row.CallEntry;
    const std::int32_t resultID = row.Res;
    std::int32_t paramCount = row.Arg2;
    ParamCount = paramCount;
    const std::int32_t count = FSymbolTable.Entry(subID).Count;
    if (paramCount < count) {
        if (DefaultParameters) AddDefaultArguments(subID, paramCount);
        if (DeclareOn && paramCount < count) throw TZOVOrovuzFailure("Not enough parameters");
    }
    const auto running = static_cast<std::int32_t>(SubStack.Top());
    Variant* self;
    if (running != 0)
        self = FSymbolTable.Entry(running).Level == FSymbolTable.Entry(row.Arg1).Level
                   ? FSymbolTable.Entry(TVOVSymbolTable::GetThisID(running)).Addr
                   : FSymbolTable.Entry(row.Arg1).Addr;
    else
        self = FSymbolTable.GetAddr(FSymbolTable.GetLevel(subID));
    EnterRoutine(subID, paramCount, self, resultID, entry, N);
}

void TVOVCode::OperGetParamCount() {
    FSymbolTable.PutVariant(CurrentRow().Arg1, Variant(ParamCount));
    ++N;
}

// Only the routine's own symbols: an index past them reads undefined.
void TVOVCode::OperGetParam() {
    const TVOVCodeRec& row = CurrentRow();
    Variant index;
    FSymbolTable.GetVariant(row.Arg2, index);
    const std::int64_t id = std::int64_t{row.Arg1} + 3 + VarToInteger(index);
    Variant value;
    if (id > row.Arg1 && id <= FSymbolTable.Card() && FSymbolTable.GetLevel(static_cast<std::int32_t>(id)) == row.Arg1)
        FSymbolTable.GetVariant(static_cast<std::int32_t>(id), value);
    FSymbolTable.PutVariant(row.Res, value);
    ++N;
}

void TVOVCode::CallHostSub(TVOVDefinition& definition, Variant* self, std::int32_t paramCount, Variant* result) {
    ParamCount = paramCount;
    if (!HostCaller) throw TZOVOrovuzFailure("Function not found");
    if (!result || result == &Undefined) result = &ScratchResult;
    HostCaller->CallHostSub(definition, self, paramCount, result);
    ++N;
}

void TVOVCode::FillCallHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_PUSH, &TVOVCode::OperPush},
        {&OP_CALL, &TVOVCode::OperCall},
        {&OP_CALL_CONSTRUCTOR, &TVOVCode::OperCall},
        {&OP_RET, &TVOVCode::OperRet},
        {&OP_EXIT, &TVOVCode::OperExit},
        {&OP_RETURN, &TVOVCode::OperReturn},
        {&OP_EXIT0, &TVOVCode::OperExit0},
        {&OP_GET_PARAM_COUNT, &TVOVCode::OperGetParamCount},
        {&OP_GET_PARAM, &TVOVCode::OperGetParam},
        {&OP_SET_LABEL, &TVOVCode::OperSetLabel},
        {&OP_RET_OPERATOR, &TVOVCode::OperRetOperator},
        {&FOP_CALL, &TVOVCode::FOperCall},
        {&OP_GET_PUBLISHED_PROPERTY, &TVOVCode::OperGetPublishedProperty},
        {&OP_PUT_PUBLISHED_PROPERTY, &TVOVCode::OperPutPublishedProperty},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}
