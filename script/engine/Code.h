#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/AccessBoxes.h"
#include "script/engine/CodeRows.h"
#include "script/engine/EngineLists.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/IdList.h"
#include "script/engine/MethodCallMemo.h"
#include "script/engine/NameIndexMap.h"
#include "script/engine/PublishedRowMemos.h"
#include "script/engine/PureRealRoutines.h"
#include "script/engine/PureTextRoutines.h"
#include "script/engine/PureTextMembers.h"
#include "script/engine/TextMemberMemo.h"
#include "script/engine/TryStack.h"

class TCompiledRoutines;
struct TCompiledRoutine;
struct TActivationCost;
class TObject;
class TStream;
class TCompiledStretch;
struct TStretchEnd;
struct TLeadRows;
struct TStretchMethodCall;
struct TPreparedMethodCall;
struct TStretchRoutineCall;
struct TStretchTextMember;
struct TPreparedTextMember;
struct TPreparedRoutineCall;
union TNativeSlot;
class TVOVArray;
class TDefaultParameterList;
class TVOVDefinition;
class TVOVDelegate;
class TVOVClassEngine;
class TVOVClassRec;
class TVOVMemberRec;
class TVOVProperty;
class TVOVPropertyList;
class TZOVOrovuzObject;
class TVOVSymbolTable;
class TVOVValueEngine;

// Call-stack records: per routine entered in debug mode the argument cells, then the argument
// count, the row of the CALL and the routine id.
class TVOVDebugInfo : public TVOVStack {
public:
    void PopProc();
};

// The host side of calls. Host routines belong to the host registration, above the engine core,
// so the engine object installs the caller.
class TVOVHostCaller {
public:
    virtual ~TVOVHostCaller() = default;
    // Calls host routine `definition` with `paramCount` arguments on the code's argument stack,
    // on the receiver cell `self`; `result` receives the result (null: a scratch cell).
    virtual void CallHostSub(TVOVDefinition& definition, Variant* self, int paramCount, Variant* result) = 0;
    // The global host definition n (null when there is none).
    virtual TVOVDefinition* HostDefinition(std::int32_t n) = 0;
    // Raises a script error when a script may not free `instance`: an object the program publishes
    // by name lives as long as the program.
    virtual void CheckMayFree(const TObject* instance) = 0;
    // The pure work of global host routine n when a call of it with `arguments` arguments would
    // do nothing else (see PureRealRoutines.h); null otherwise.
    virtual TPureRealRoutine PureRealRoutine(std::int32_t /*n*/, int /*arguments*/) { return nullptr; }
    // The same for a global host routine making a text from integers (see PureTextRoutines.h).
    virtual TPureTextRoutine PureTextRoutine(std::int32_t /*n*/, int /*arguments*/) { return nullptr; }
    // The pure work of host routine `definition` answering member `name` of a text's box (empty:
    // the routine is the member) when a call of it with `arguments` arguments would do nothing
    // else (see PureTextMembers.h); null otherwise.
    virtual TPureTextMember PureTextMember(TVOVDefinition& /*definition*/, std::string_view /*name*/, int /*arguments*/) {
        return nullptr;
    }
};

// The code of one engine: the rows, the virtual machine that runs them and its debugger state.
class TVOVCode {
public:
    using THandler = void (TVOVCode::*)();

    TVOVCode(TVOVSymbolTable& symbolTable, TVOVValueEngine& values);
    ~TVOVCode();
    TVOVCode(const TVOVCode&) = delete;
    TVOVCode& operator=(const TVOVCode&) = delete;

    // The code buffer: rows 1..Card; row 0 reads as a SEPARATOR of module 0, line 0. The buffer
    // starts with 64 rows and, before an append that leaves fewer than 10 free, becomes Card + 256.
    std::int32_t Card = 0;
    int Length() const { return static_cast<int>(FProg.size()); }
    // Counts the rewrites of rows a compiled loop may have been translated from (any word but a
    // jump row's loop marks and an element row's array met): a loop whose rows were checked at
    // the count still current enters without comparing them again. Whatever writes a row's words
    // outside those two counts it, and so does every change of Card.
    void RowsRewritten() { ++FRowsGeneration; }
    std::uint64_t RowsGeneration() const { return FRowsGeneration; }
    TVOVCodeRec& Row(std::int32_t n) { return FProg.at(static_cast<std::size_t>(n)); }
    const TVOVCodeRec& Row(std::int32_t n) const { return FProg.at(static_cast<std::size_t>(n)); }
    std::int32_t Add(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res);
    void GenAt(std::int32_t index, std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res);
    void CheckLength();
    // Room for `rows` rows beyond Card without moving the buffer: a big module's rows are then
    // written once instead of copied at every growth.
    void Reserve(std::int32_t rows);
    std::int32_t CurrOP() const { return Row(Card).Op; }
    std::int32_t CurrArg1ID() const { return Row(Card).Arg1; }
    std::int32_t CurrArg2ID() const { return Row(Card).Arg2; }
    std::int32_t CurrResID() const { return Row(Card).Res; }
    std::int32_t NextOp(std::int32_t& k) const;
    void SaveOP();
    void ResetCompileStage();
    void RemoveNops();
    void ReplaceID(std::int32_t oldID, std::int32_t newID);
    std::int32_t FindCreateObjectStmt(std::int32_t id) const;
    void SaveState();
    void RestoreState();

    // The code piece of the compiled-module stream. Loading checks every row before anything
    // changes; a damaged piece raises TZOVOrovuzFailure "Corrupt compiled module". The rows land
    // right after Card: the piece's first row plus rowDelta must be Card + 1. Rows may name
    // symbols beyond the table (those of modules loaded after this one): the highest such id is
    // returned (0 for none), and the caller must see the table reach it before the rows run.
    // Name indices in rows are translated through `names` (from the symbol piece saved with the
    // rows) and must then lie in the name list.
    void SaveToStream(TStream& stream, std::int32_t from, std::int32_t to) const;
    std::int32_t LoadFromStream(TStream& stream, std::int32_t rowDelta, std::int32_t idDelta,
                                const TVOVNameIndexMap& names = {});
    // Reads past a code piece (checking its rows' operations) without changing any code.
    static void SkipPiece(TStream& stream);

    // Jump rows carry label symbols until LinkGoTo replaces them, for rows from..to, by the rows
    // the labels were set at (a jump to a jump is shortened by one link). A missing or unset
    // label cuts Card back to the jump and raises TZOVOrovuzFailure "Label not found".
    void LinkGoTo(std::int32_t from, std::int32_t to);
    // The peephole pass over rows from..to - 1, each with the row after it: local with-look-ups,
    // unread call results and assignments of a temporary just computed.
    void PeepholeOptimization(std::int32_t from, std::int32_t to);
    static bool IsJumpRow(const TVOVCodeRec& row);
    // The listing of rows 1..Card ("Code.dmp"); DumpText gives its lines.
    std::string DumpText() const;
    void Dump(const std::string& fileName) const;

    // Runs from the row after N: modes 0 run, 1 step over, 2 trace into, 3 run to StopRow,
    // 4 next line. Stops at HALT, at a breakpoint and where the mode says.
    void Run(int runMode, std::int32_t stopRow = 0);
    std::int32_t ModuleID() const;
    std::int32_t LineID() const;
    std::int32_t NextLineID() const;
    bool IsExecutableLine(std::int32_t row) const;
    bool IsBreakpoint(std::int32_t row) const { return FBreakpoints.IndexOf(row) >= 0; }
    void AddBreakpoint(std::int32_t row, const std::string& text, std::int32_t number);
    bool RemoveBreakpoint(std::int32_t row);
    const TVOVBreakpoint* GetBreakpoint(int index) const { return FBreakpoints.GetRecord(index); }
    int BreakpointCount() const { return FBreakpoints.Count(); }
    void InitRunStage() { SaveState(); }
    void ResetRunStage();

    // The virtual machine's state.
    std::int32_t N = 0;
    std::int32_t ErrorN = 0;
    int RunDepth = 0;
    int RunMode = 0;
    bool DebugMode = true;
    bool Terminated = false;
    bool Optimization = true;
    bool DeclareOn = true;
    bool ReturnFlag = false;
    bool StaticInitRun = false;
    bool Upcase = false;
    bool VBArrays = false;
    std::int32_t ParamCount = 0;
    Variant LastResult;
    Variant AddressValue;
    TVOVFastStack Stack;
    TVOVFastStack SubStack;
    TVOVFastStack RefParamStack;
    TVOVStack NamespaceStack;
    TVOVStack WithStack;
    TVOVStack StateStack;
    TVOVDebugInfo DebugInfo;
    TVOVIds InitRows;
    TVOVIds FinalRows;
    // Ids whose objects outlive the run (DO NOT DESTROY rows).
    TVOVIds KeepList;
    // The engine's default parameter values of script routines, and its host caller.
    TDefaultParameterList* DefaultParameters = nullptr;
    TVOVHostCaller* HostCaller = nullptr;

    // Enters script routine `subID` (or calls host routine -subID) with `paramCount` arguments on
    // Stack; `self` becomes its this cell, `resultID` receives the result (0: none); `fop` lets the
    // CALL row become its cached form. On return N is the routine's first row (a script routine)
    // or the next row (a host routine).
    void CallSub(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID, bool fop);
    void CallHostSub(TVOVDefinition& definition, Variant* self, std::int32_t paramCount, Variant* result);
    // The cell a by-reference parameter of the call at `callRow` binds to for `argument`: the
    // element itself where the argument is the copy an element read made for that call, else
    // the argument.
    Variant* PassedArgument(Variant* argument, std::int32_t callRow);
    // A call of routine `subID` with `paramCount` arguments already on Stack, in rows of its own:
    // OpenCall saves the code state and appends a CALL row carrying `refMask` (the arguments that
    // may bind to by-reference parameters) and a HALT row; a run from N then makes the call and
    // stops at the HALT. `self` (when given) is the cell of the object the routine runs on; the
    // routine is then entered at once. Returns the HALT row. The rows stay until CloseCall gives
    // them back and restores the code state, so a call paused inside the routine can go on later.
    std::int32_t OpenCall(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t refMask);
    void CloseCall(std::int32_t haltRow);
    // Runs routine `subID` to completion on a nested run with `paramCount` arguments already on
    // Stack; returns the id of the symbol holding its result. `self` (when given) is the cell of
    // the object the routine runs on (an accessor's object).
    std::int32_t EvalGetFunction(std::int32_t subID, std::int32_t paramCount, Variant* self = nullptr);
    // Runs rows compiled into the running or paused program, from the row after `from` to their
    // HALT, without pausing at a breakpoint. An error they leave pending is raised again in the
    // enclosing run (when there is one), where the script can catch it.
    void RunEvaluation(std::int32_t from);
    // Runs the rows after `from` as RunNested would when they only assign a constant and halt
    // (the initialiser of a field such as "int n = 0;"), without a nested run of the machine:
    // true when it ran them. False, with nothing run, for rows of any other kind, with fast forms
    // off, while something watches rows one at a time, and when the assignment fails (the nested
    // run then raises the failure where the rows do).
    bool RunConstantInitialiser(std::int32_t from);
    // The row of such an initialiser (its symbol of any kind) while the fast forms may take it;
    // 0 otherwise.
    std::int32_t ConstantInitialiserRow(std::int32_t from);
    // Whether the fast forms may take such an initialiser now, whatever its rows.
    bool TakesConstantInitialisers() const {
        return Optimization && !RunningUpdateActive && !OnChangedVariable && Card < Length();
    }
    // Pushes `value` as the last of `paramCount` arguments and runs routine `subID` to completion.
    void EvalSetProcedure(std::int32_t subID, std::int32_t paramCount, const Variant& value, Variant* self = nullptr);
    // Binds reference symbol `id` to the object in `value` (a primitive is boxed first).
    void SetRef(std::int32_t id, const Variant& value, std::int32_t access);
    [[gnu::noinline]] void BindRef(std::int32_t id, const Variant& value, std::int32_t access);
    // A scratch cell for calls whose result nobody reads.
    Variant ScratchResult;

    // The engine's pending error (the engine object points this at its own; empty: none), and
    // the value a catch clause receives: what THROW gave, else the pending error's value.
    Variant* PendingError = &FOwnPendingError;
    Variant ErrorValue;
    bool IsError() const { return PendingError->Type() != varEmpty; }
    void DiscardError() { PendingError->Clear(); }
    const TVOVTryStack& TryStack() const { return FTryStack; }
    // After a nested run of rows for the row `callingRow` (an object's initialisers or its
    // constructor block) that recorded an error and left N at the failing row: an error its own
    // handlers took fails nothing, and N is back at the calling row; a script error left pending
    // fails the calling row as it is, so the enclosing run's handler search starts there; an
    // engine failure, or any error outside a run, is raised as an engine failure at the failing row.
    void PassOnNestedRunError(std::int32_t callingRow);

    // The engine's events as the code sees them.
    std::function<void(const std::string& text)> OnPrint;
    std::function<void(const std::string& text)> OnDefine;
    // A name found in no scope at run time, with its id; false when nobody handles it.
    std::function<bool(std::int32_t id)> OnUndeclaredIdentifier;
    // Called instead of the handler for host-reaching rows whose Arg1 carries user data; the host
    // runs the row itself through RunInstruction.
    std::function<void()> OnRunningSync;
    std::function<bool(std::int32_t id)> HasUserData;
    std::function<void()> OnRunningUpdate;
    bool RunningUpdateActive = false;
    // The error record (message; module and line come from ModuleID and LineID).
    std::function<void(const std::string& message)> OnError;
    std::function<void()> OnTerminated;
    // Effects of loading a code piece.
    std::function<void(const std::string& typeName, const std::string& elementTypeName)> OnCreateDynamicArrayType;
    std::function<void(const std::string& moduleName, const std::string& fileName)> OnUsedModule;
    // What the listing and the linker ask of the engine: a module's name, a source line's text
    // ("" outside the module) and writing every dump file.
    std::function<std::string(std::int32_t module)> OnModuleName;
    std::function<std::string(std::int32_t module, std::int32_t line)> OnSourceLine;
    std::function<void()> OnWriteDumps;

    // Runs the handler of row N (the host's side of the running-sync event).
    void RunInstruction();

    // Raised with the id of the symbol an assignment, conversion or operator row stored into,
    // unless its name holds "$" (the compiler's temporaries).
    std::function<void(std::int32_t id)> OnChangedVariable;
    void InvokeOnChangedVariable();
    // Asked by a generic handler after it ran row N: rewrites the row into the fast form of the
    // operation family `op` for the types its operands hold now, when that is sound.
    void SetFOP(std::int32_t op, bool exFlag);
    // The run-time search for a user operator routine of the left object; sets the row's AltID.
    void FindBinaryOperator(const std::string& name, const Variant& left, const Variant& right);
    void FindUnaryOperator(const std::string& name, const Variant& value);
    // For a compiled loop: whether the call row `n` remembers a compiled method taking `arguments`
    // integers (and giving a result when `takesResult`, a Boolean or not); and the call made.
    bool RemembersCompiledMethod(std::int32_t n, int arguments, bool takesResult, bool& givesBoolean) const;
    bool PrepareStretchMethodCall(const TStretchMethodCall& call, TPreparedMethodCall& prepared);
    bool RunPreparedMethodCall(const TPreparedMethodCall& prepared, const std::int32_t* arguments, std::int32_t& value);
    // For a compiled loop: whether call row `n` calls a compiled pure routine taking `arguments`
    // values (and giving one when `takesResult`), with what it gives and whether it holds doubles
    // or texts noted in `call`; whether it takes the arguments `call` passes as they are; and the
    // call made (StretchRoutineCalls.cpp).
    bool CallsCompiledRoutine(std::int32_t n, int arguments, bool takesResult, TStretchRoutineCall& call) const;
    bool TakesStretchArguments(std::int32_t n, const TStretchRoutineCall& call) const;
    bool PrepareStretchRoutineCall(const TStretchRoutineCall& call, TPreparedRoutineCall& prepared);
    bool PrepareStretchCallOf(const TStretchRoutineCall& call, std::int32_t sub, std::int32_t entry, TPreparedRoutineCall& prepared);
    // The same for a call through a variable the loop writes, given the routine value it holds
    // at the call (StretchRoutineValues.cpp).
    bool PrepareRoutineValueCall(const TStretchRoutineCall& call, const Variant& value, TPreparedRoutineCall& prepared);
    // For a compiled loop: whether a text member read may be made on the text its variable holds
    // now, leaving what the rows' reference and call rows would leave (StretchTextMembers.cpp).
    bool PrepareStretchTextMember(const TStretchTextMember& read, TPreparedTextMember& prepared);
    bool LeftAsTheCallLeavesIt(const TStretchTextMember& read, const Variant& box);
    // A call row on the box the latest reference made of a text, reaching a host routine that is
    // a pure text member: the integer read from the box's text, as the host call would leave it.
    bool CallPureTextMember(const TVOVCodeRec& row, TVOVDefinition& definition, const TZOVOrovuzObject& box);
    bool FindTextMember(const TVOVClassRec& record, const TVOVCodeRec& row, std::int32_t ref, std::int32_t access,
                        const TVOVMemberRec*& member) const;
    TPureTextMember PureTextMemberOn(TZOVOrovuzObject& box, const TStretchTextMember& read, const TVOVCodeRec& row,
                                     bool& countsArguments);
    bool StillFound(const TTextMemberMemo& memo, const TZOVOrovuzObject& box, const TVOVMemberRec* member) const;
    TPureTextMember Keep(TTextMemberMemo& memo, const TZOVOrovuzObject& box, const TVOVMemberRec* member, TPureTextMember native) const;
    TPureTextMember CatchAllTextMember(TZOVOrovuzObject& box, std::int32_t reference, int argumentCount, TTextMemberMemo& memo) const;
    bool ReadKeptTextMember(const TVOVCodeRec& row, TZOVOrovuzObject& box);
    // For a compiled loop: the pure work of the host routine call row `n` calls with its
    // arguments, when that call would do nothing else; null otherwise (StretchRoutineCalls.cpp).
    TPureRealRoutine PureRealRoutineAt(std::int32_t n) const;
    TPureTextRoutine PureTextRoutineAt(std::int32_t n) const;
    bool RunPreparedRoutineCall(const TPreparedRoutineCall& prepared, const std::int32_t* arguments, std::int32_t& value);
    // The same for a routine of doubles or texts, given each argument's cell.
    bool RunPreparedMixedCall(const TPreparedRoutineCall& prepared, const Variant* const* arguments, TNativeSlot& value);
    // For a compiled writing routine: whether its making would make the object as the rows'
    // CREATE OBJECT row does with nothing run on the way that could fail or move the rows' memory,
    // every bind of the fresh object finding its field where its row remembers it; and the
    // making itself, as the row makes it (ObjectMaking.cpp).
    bool MakesQuietly(const TCompiledRoutine& routine, std::int32_t making);
    Variant MakeObjectOf(TVOVClassRec& record);

private:
    void FillHandlers();
    void RunRows(std::int32_t stopLine, int startHeight, std::int32_t stopRow);
    bool StopsAtSeparator(std::int32_t stopLine, int startHeight, std::int32_t stopRow) const;
    bool ExecuteRows(std::int32_t stopLine, int startHeight, std::int32_t stopRow);
    void Dispatch(std::int32_t op);
    bool HasHandlerSlot(std::int32_t op) const { return op <= 0 && -static_cast<std::int64_t>(op) < std::int64_t{kHandlerSlots}; }
    // Row N, unchecked: for handlers, which run only at a row the run loop or RunInstruction checked.
    TVOVCodeRec& CurrentRow() { return FProg[static_cast<std::size_t>(N)]; }
    bool IsHostReachingRow(const TVOVCodeRec& row) const;
    void RecordError(const std::exception& e);
    // Moves N to the handler of the pending error: the CATCH or FINALLY of the innermost active
    // try block, leaving routines through their RET on the way; else to the end of the rows.
    void RaiseException();
    void HandOverError(const std::exception& e);
    // After a call run to completion for a row of an enclosing run (a getter or setter): an error
    // the call recorded and left pending fails that row too, as it is, so the enclosing run's
    // handler search goes on from there (or the enclosing run ends, for an engine failure).
    void PassOnNestedError(int errorsBefore);
    // Raises the last error recorded again, as it is, without recording it a second time.
    [[noreturn]] void RaiseLastErrorAgain();
    void ClearErrorHandling();
    void DropRowCaches();
    // Loops run compiled (LoopStretches.cpp): GO rows at N are taken by TakeGo, and a jump back
    // from row `goRow` runs its loop's compiled stretch when nothing watches the rows.
    void TakeGo();
    void RunCompiledLoop(std::int32_t goRow);
    // Whether nothing watches the rows one at a time, so that compiled forms may run in their place.
    bool MayRunCompiled() const {
        return Optimization && RunMode == 0 && FBreakpoints.Count() == 0 && !RunningUpdateActive && !OnChangedVariable;
    }
    bool InsideInnermostTry(const TCompiledStretch& stretch) const;
    TCompiledStretch* KnownLoopStretch(const TVOVCodeRec& go, std::int32_t goRow);
    TCompiledStretch* LoopStretch(TVOVCodeRec& go, std::int32_t goRow);
    bool RunStretch(TCompiledStretch& stretch, TStretchEnd& end);
    void NoteMiss(TVOVCodeRec& go, TCompiledStretch& stretch, const TStretchEnd& end);
    void DropStretches();
    // A loop runs compiled from its head too (LoopHeads.cpp): the rows from its statement's line
    // row to its first row lead there once its loop has run compiled.
    bool LoopEntersAt(std::int32_t row) const {
        return static_cast<std::size_t>(row) < FLoopEntries.size() && FLoopEntries[static_cast<std::size_t>(row)] > 0;
    }
    void MarkLoopHead(std::int32_t goRow, const TCompiledStretch& stretch);
    void UnmarkLoopHead(std::int32_t head, std::int32_t goRow);
    bool RunLeadRow();
    bool WalkLeadRows(std::int32_t head, TLeadRows* found);
    bool RunLeadRows(std::int32_t head, const TLeadRows& lead, TLeadRows& found);
    bool EnterLoopAtHead();
    bool TakeJumpToALoop();
    // Enters loops at their heads from N on, one after another while each leaves for the next.
    void EnterLoops();
    // At a line row that may lead into a loop: whether the rows go on elsewhere now.
    bool EnteredLoopsAtLine();
    std::int32_t SeparatorAtOrBefore(std::int32_t row) const;
    void ListRows(std::string& out) const;
    void AppendCounters(std::string& out) const;

    void OperNop();
    void OperSkip();
    void OperHalt();
    void OperHaltOrNop();
    void OperPrint();
    void OperDefine();
    void OperDeclareOn();
    void OperDeclareOff();
    void OperUpcaseOn();
    void OperUpcaseOff();
    void OperOptimizationOn();
    void OperOptimizationOff();
    void OperVBArraysOn();
    void OperVBArraysOff();
    void OperUnavailable();

    // Operator rows: the common frame, then the arithmetic, comparison and fast handlers.
    void FillOperatorHandlers();
    bool HandsOverToOperator(bool unary);
    bool FoundOverload(const char* name, const Variant& left, const Variant& right);
    bool FoundUnaryOverload(const char* name, const Variant& value);
    void CallOperator(bool unary);
    void ReadOperands(Variant& left, Variant& right);
    void LendReadBox();
    static bool Names(const TVOVCodeRec& row, std::int32_t id);
    bool OperandCells(const Variant*& left, const Variant*& right);
    bool RequestsForm(const TVOVCodeRec& row, const Variant& left, const Variant& right, std::int32_t family);
    void FinishOperatorRow(const Variant& result, std::int32_t family, bool exFlag);
    void FinishRowStored(std::int32_t family, bool exFlag);
    void PutDateResult(const Variant& date, double value);
    void OperAnd();
    void OperOr();
    void OperXor();
    void OperNot();
    void OperLeftShift();
    void OperLeftShift_Ex();
    void OperRightShift();
    void OperRightShift_Ex();
    void OperUnsignedRightShift();
    void OperUnsignedRightShift_Ex();
    void OperPlus();
    void OperPlus_Ex();
    void OperMinus();
    void OperMinus_Ex();
    void OperUnaryPlus();
    void OperUnaryMinus();
    void OperUnaryMinusEx();
    void OperMult();
    void OperMult_Ex();
    void OperDiv();
    void OperDiv_Ex();
    void OperIntDiv();
    void OperMod();
    void OperMod_Ex();
    void OperPower();
    void OperLT();
    void OperLT_Ex();
    void OperGT();
    void OperGT_Ex();
    void OperLE();
    void OperLE_Ex();
    void OperGE();
    void OperGE_Ex();
    void OperEQ();
    void OperEQ_Ex();
    void OperNE();
    void OperNE_Ex();
    void OperID();
    void OperID_Ex();
    void OperNI();
    void OperNI_Ex();
    void RelationalRow(bool (*sets)(const Variant&, const Variant&), bool swapSets, bool (*order)(int), std::int32_t family);
    void RelationalRow_Ex(const char* overload, bool swap, bool negate, std::int32_t family);
    void EqualityRow(bool declaredTypes, bool negate, std::int32_t family);
    void EqualityRow_Ex(const char* overload, bool strict, bool negate, std::int32_t family);
    // Jumps, assignment and conversions.
    void FillAssignHandlers();
    void OperGo();
    // GO's work: the try blocks the jump leaves are over. Most jumps run with no try block open,
    // and then the frame marks are not read.
    void JumpTo(std::int32_t target) {
        N = target;
        if (FTryStack.Count() > 0 && FTryStack.Count() > TryBase()) CutTryStackFor(target);
    }
    void ConditionalJump(bool jumpWhen, bool scriptRule);
    void OperGoFalse();
    void OperGoTrue();
    void OperGoFalseEx();
    void OperGoTrueEx();
    void OperAssign();
    bool AssignInPlace();
    void OperAssignResult();
    void OperAssignAddress();
    void OperGetTerminal();
    void PointAtTerminal(std::int32_t res, Variant* cell);
    void Convert(void (*conversion)(const Variant&, Variant&));
    void OperToInteger();
    void IntegerInPlace(const Variant& source, Variant& target);
    bool ToIntegerInPlace(const TVOVCodeRec& row);
    void OperToString();
    void OperToBoolean();
    void OperDoNotDestroy();
    // Exceptions and the try stack.
    void FillExceptionHandlers();
    void OperTryOn();
    void OperTryOff();
    void OperCatch();
    void OperFinally();
    void OperThrow();
    void OperDiscardError();
    void OperExitOnError();
    int TryBase() const { return FFrameMarks.empty() ? 0 : FFrameMarks.back().TryHeight; }
    void EnterHandler();
    void EndRunOnLastRow();
    void CutStackTo(int height);
    void CutTryStackFor(std::int32_t target) { FTryStack.CutFor(target, TryBase()); }
    void RememberExitThroughFinally(bool isReturn);
    bool ResumesExit();
    void DropPendingExitsAbove(int depth);
    std::int32_t EndOfFinally(std::int32_t finallyRow) const;
    // Objects, arrays and elements.
    void FillObjectHandlers();
    TVOVClassEngine& ClassEngine() const;
    Variant PopValue();
    const std::vector<std::int32_t>& PopIndexes(int count);
    void StoreCopy(std::int32_t id, const Variant& v);
    void Borrow(std::int32_t id, Variant* cell);
    void StoreElementCopy(const TVOVCodeRec& row, const Variant& element);
    std::int32_t RowAfterNops(std::int32_t at) const;
    bool ElementUsedAtOnce(std::int32_t at) const;
    bool ElementPassedToCall(std::int32_t at) const;
    void PassElement(std::int32_t id, Variant& element);
    void DecideElementLending(TVOVCodeRec& row);
    bool LendsElementCell(const TVOVCodeRec& row) const;
    void PutElementResult(const TVOVCodeRec& row, Variant& element);
    static bool IsElementContainer(const Variant& v);
    std::size_t TextPosition(const std::string& text);
    static void PutCharacter(Variant& text, std::size_t at, char c);
    bool PutCharacterInPlace(std::int32_t id, char c);
    void OperCreateArray();
    TVOVArray* RememberedPlainArray(const TVOVCodeRec& row);
    [[gnu::noinline]] TVOVArray* RememberPlainArray(TVOVCodeRec& row);
    static Variant* PlainElement(TVOVArray& array, const Variant& index);
    bool GetItemInPlace(TVOVCodeRec& row);
    bool PutItemInPlace(TVOVCodeRec& row);
    void GetItem(bool scriptRule);
    void OperGetItem();
    void OperGetItemEx();
    void PutItem(bool scriptRule);
    void OperPutItem();
    void OperPutItemEx();
    void OperGetStringElement();
    void OperPutStringElement();
    void OperGetField();
    TVOVClassRec* ClassToCreate();
    bool RemembersAbsentConstructor(std::int32_t callRow, std::int32_t createRow, std::int32_t access, const TVOVClassRec& record) const;
    void OperCreateObject();
    // The constructor call that follows the making of the object in symbol `made`, run compiled
    // from the making row (FreshConstructorCalls.cpp).
    void CallFreshConstructor(std::int32_t made);
    void GiveFreshObject(std::int32_t made, std::int32_t create, std::int32_t at, const TZOVOrovuzObject& object);
    TVOVMemberRec* RememberedCallMember(const TVOVCodeRec& row, const TVOVClassRec& record, std::int32_t access) const;
    void OperDestroyHost();
    Variant* CellToClear(std::int32_t id, bool followAliases);
    void OperDestroyObject();
    // Whether an array a DESTROY OBJECT row with a mode (Operations.h) frees lives on, and the
    // script routine a call of `callee` ran (0 when none or not known).
    bool ArrayArgumentLivesOn(const TVOVCodeRec& row);
    std::int32_t CalledRoutine(std::int32_t callee);
    void OperRelease();
    void OperDestroyLocalVar();
    void OperDestroyIntf();
    void OperCreateRef();
    // A member reference row followed by the call row that reads a plain field of a script object:
    // the pair remembered in the reference row (class, member, slot) and later read in one step.
    void RememberFieldWrite(const TZOVOrovuzObject& object, const TVOVMemberRec& member, std::int32_t nameIndex);
    bool WriteRememberedField(const TVOVCodeRec& row);
    void RememberFieldRead(const TVOVCodeRec& call, const TZOVOrovuzObject& object, const TVOVMemberRec& member,
                           const TVOVProperty* slot);
    bool ReadRememberedField();
    void RememberSlotPlace(TVOVCodeRec& row, const TVOVClassRec* record, const TVOVMemberRec& member,
                           const TVOVPropertyList& list, const TVOVProperty* slot);
    // Whether a field read may leave its value in a reference symbol's cell (a cell of its own),
    // and the value left there as the read leaves it.
    static bool HoldsFieldReads(const Variant* cell);
    void LeaveFieldRead(std::int32_t ref, std::int32_t access, const Variant& value);
    // Calls of values, types and members.
    [[noreturn]] void PropertyNotFound(std::int32_t id) const;
    void DropArguments(int count);
    void ValueCall(const TVOVCodeRec& row);
    void ApplyDefaultProperty(TZOVOrovuzObject& object, Variant* self, std::int32_t argCount, std::int32_t res);
    void TypeCall(const TVOVCodeRec& row);
    TVOVMemberRec* ReferencedMember(const TZOVOrovuzObject& object, std::int32_t ref);
    TVOVMemberRec* LookUpReferencedMember(const TZOVOrovuzObject& object, std::int32_t ref, std::int32_t access);
    void MemberCall(const TVOVCodeRec& row);
    void MemberCallOn(const TVOVCodeRec& row, const Variant& held);
    void FieldCall(const TVOVCodeRec& row, TZOVOrovuzObject& object, const TVOVMemberRec* member);
    bool UnknownMemberCall(const TVOVCodeRec& row, TZOVOrovuzObject& object);
    void PublishedMemberCall(const TVOVCodeRec& row, TZOVOrovuzObject& object);
    TZOVOrovuzObject* PublishedOwner(std::int32_t id);
    struct TPublishedTarget {
        TZOVOrovuzObject* Object = nullptr;
        TObject* Instance = nullptr;
        const TPropInfo* Property = nullptr;
    };
    bool PublishedTargetOf(const TVOVCodeRec& row, TPublishedTarget& target);
    // A plain array's length read or written by a published row, done here when it is one.
    TVOVArray* LengthRowArray(const TVOVCodeRec& row);
    bool ReadArrayLength(const TVOVCodeRec& row);
    bool WriteArrayLength(const TVOVCodeRec& row);
    void OperGetPublishedProperty();
    void OperPutPublishedProperty();
    // Property stores and casts.
    void OperPutProperty();
    void PutIntoValue(const TVOVCodeRec& row);
    void PutIntoDefaultProperty(TZOVOrovuzObject& object, Variant* self, std::int32_t valueCount);
    void PutIntoMember(const TVOVCodeRec& row);
    void PutIntoReferenceMember(const TVOVCodeRec& row, TZOVOrovuzObject& object, const TVOVMemberRec& member);
    void OperTypeCast();
    void TypeCast(std::int32_t typeID, const Variant& v, Variant& result);
    // Calls and returns.
    void FillCallHandlers();
    // The scopes of used namespaces and with blocks.
    void FillScopeHandlers();
    void OperUseNamespace();
    void OperEndOfNamespace();
    void OperBeginWith();
    void OperEndWith();
    // EVAL WITH: each Resolve* answers whether the name's resolution ended in that scope.
    void OperEvalWith();
    void PassRepeatedUse();
    bool BindHostClassName(const TVOVMemberRec& member, std::int32_t res);
    bool ResolveInWith(std::int32_t entry, std::int32_t res);
    bool ResolveInNamespace(std::int32_t entry, std::int32_t res);
    TZOVOrovuzObject* WithObject(std::int32_t id, Variant& value);
    TVOVMemberRec* WithMember(const TVOVClassRec* record, std::int32_t res);
    bool IsGetterCall(const TVOVMemberRec& member) const;
    void CallGetter(const TVOVMemberRec& member, const Variant& self, std::int32_t res);
    // Type tests, for-in steps, saved results and ancestor names.
    void FillTypeTestHandlers();
    TZOVOrovuzObject* BoxedObject(const Variant& v);
    // `answer(first, second)` gives the row's result (instantiated in TypeTestRows.cpp only).
    template <class Answer> void AnswerRow(const Answer& answer);
    void OperIn();
    void OperInSet();
    void OperInstanceOf();
    void OperTypeOf();
    void OperGetNextProp();
    void OperSaveResult();
    void OperGetAncestorName();
    void OperPush();
    void OperCall();
    void OperRet();
    void CloseCallsAbove(int depth);
    void StoreCallResult(std::int32_t resultID, const Variant& result);
    void OperExit();
    void OperReturn();
    void OperExit0();
    void OperGetParamCount();
    void OperGetParam();
    void OperSetLabel();
    void OperRetOperator();
    void FOperCall();
    // The cached call at row N of a pure routine, run in its compiled form when nothing can watch
    // its rows (no stepping, breakpoint, per-row event or watched variable) and its integer
    // arguments need no conversion: the arguments are taken off the stack and `result` gets the
    // routine's. False leaves the call to the rows, untouched.
    bool CallCompiled(const TVOVCodeRec& row, Variant& result);
    // The same for a value call at row N whose callee variable holds a pure routine's value; it
    // completes the call as the rows' return would.
    bool CallCompiledValue(const TVOVCodeRec& row);
    const TCompiledRoutine* RunCompiledCall(const TVOVCodeRec& row, std::int32_t sub, std::int32_t entry, std::int32_t& value);
    // The same for the call at row N of script method `method` on `object` (held in `self`), for
    // a method compiled for the object's class; it completes the call as the rows' return would.
    bool CallCompiledMethod(const TVOVCodeRec& row, std::int32_t method, TZOVOrovuzObject& object, const Variant& self);
    bool RunCompiledMethod(const TVOVCodeRec& row, const TCompiledRoutine& routine, std::int32_t index,
                           TVOVProperty* const* slots, const Variant& self, std::uint64_t unbound);
    // A member call row's memo of the compiled method it ran (MethodCallMemos.cpp).
    bool RemembersMember(const TVOVCodeRec& row, const TVOVClassRec* record, std::int32_t access) const;
    // A row forgets the member it remembered at a run-stage reset: the record may go with the run.
    void ForgetMemberOf(TVOVCodeRec& row);
    TMethodCallMemo* MethodCallMemoAt(const TVOVCodeRec& row, std::int32_t n);
    const TCompiledRoutine* RememberedRoutine(const TMethodCallMemo& memo, const TVOVCodeRec& row, const TZOVOrovuzObject& object);
    void RememberMethodCall(std::int32_t method, const Variant& function, const TVOVDelegate& delegate, std::int32_t index,
                            const TZOVOrovuzObject& object, const Variant& self, TVOVProperty* const* slots);
    void RememberReceiver(TMethodCallMemo& memo, const TZOVOrovuzObject& object, const Variant& self,
                          TVOVProperty* const* slots, int fieldCount);
    TVOVProperty* const* RememberedSlots(TMethodCallMemo& memo, const TCompiledRoutine& routine, TZOVOrovuzObject& object,
                                         const Variant& self);
    bool CallRememberedMethod(const TVOVCodeRec& row, TZOVOrovuzObject& object, const Variant& self);
    bool ReadIntegerArguments(std::int32_t count, std::int32_t* inputs) const;
    bool ReadMixedArguments(std::int32_t index, std::int32_t count, std::int32_t* inputs);
    bool EnterObjectCall(const TCompiledRoutine& routine, std::int32_t count, std::int32_t* inputs);
    bool ReadObjectArguments(const TCompiledRoutine& routine, std::int32_t* inputs, const Variant** cells) const;
    void LeaveObjectCall(const TCompiledRoutine& routine);
    bool RunCompiled(std::int32_t index, const std::int32_t* inputs, std::int32_t& value, bool pushed = true);
    bool RunMethodOnFields(const TCompiledRoutine& routine, std::int32_t index, TVOVProperty* const* slots, std::int32_t* inputs,
                           bool pushed, std::int32_t& value);
    void EndCompiledCall(std::int32_t resultID, bool isBoolean, std::int32_t value);
    bool RoutineCalledAt(const TVOVCodeRec& row, std::int32_t& sub, std::int32_t& entry) const;
    bool FitsStretchCall(std::int32_t index, int arguments, bool takesResult) const;
    bool ReadGlobals(const TCompiledRoutine& routine, Variant** cells, std::int32_t* values) const;
    void WriteGlobals(const TCompiledRoutine& routine, Variant* const* cells);
    bool PassesAGlobal(const TCompiledRoutine& routine, Variant* const* cells) const;
    bool EndCompiledConstructor(std::int32_t resultID, const Variant& self);
    bool BindsOutsideTheFrame(std::int32_t id, std::int32_t sub) const;
    void BindFields(const TCompiledRoutine& routine, std::uint64_t unbound, const Variant& self);
    int CompiledDepthLimit(const TActivationCost& first, bool callsOthers, int unpushed = 0) const;
    void AddDefaultArguments(std::int32_t subID, std::int32_t& paramCount);
    void CallFunctionValue(const Variant& function, std::int32_t paramCount, Variant* self, std::int32_t resultID);
    void EnterCounted(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID, std::int32_t entry);
    void BindArguments(std::int32_t subID, std::int32_t paramCount, std::int32_t callRow, int& rebound, int& copies);
    void NoteRewrittenArgument(const Variant* cell);
    bool TakeRewrittenArgument(const Variant* cell);
    struct TRoutineReferences;
    const TRoutineReferences& RoutineReferences(std::int32_t sub, std::int32_t entry);
    int SaveReferences(std::int32_t sub, std::int32_t entry);
    bool KeepReference(std::int32_t id, bool counted);
    bool BoundElsewhere(std::int32_t id) const {
        return static_cast<std::size_t>(id) < FFieldBinders.size() && FFieldBinders[static_cast<std::size_t>(id)] > 0;
    }
    void RestoreReferences(std::int32_t sub, int kept);
    void ForgetSavedReferences();
    void ForgetRoutineReferencesAfter(std::int32_t card);
    void BindThis(std::int32_t subID, Variant* self, int& rebound, int& copies);
    bool IsRunning(std::int32_t sub) const {
        return static_cast<std::size_t>(sub) < FActivations.size() && FActivations[static_cast<std::size_t>(sub)] > 0;
    }
    void EnterRoutine(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t resultID,
                      std::int32_t entry, std::int32_t callRow);
    void RestoreRebound(int count);
    Variant* ResultCell(std::int32_t resultID);
    void MoveForwardTo(std::int32_t target);
    void LeaveRoutineRows(bool isReturn);
    void SkipRowsLeavingPasses();
    void RememberPlainLeave(std::int32_t exitRow, int withHeight, int tryHeight);
    bool TakesPlainLeave();
    bool IsClosingLine(std::int32_t separator) const;
    void RunWithRow();
    std::int32_t AppendRow(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res);
    void RunBorrowed(std::int32_t from, Variant* self);
    void EnterBorrowed(std::int32_t from, Variant* self);
    void GiveBack(std::int32_t from);
    // Fast rows (their forms are templates instantiated where the dispatch table is filled).
    void FillFastHandlers();
    void RunSavedOperation();
    bool Equal(const TVOVCodeRec& row, const Variant& left, const Variant& right);
    template <class Form> void FastRow();

    TVOVSymbolTable& FSymbolTable;
    TVOVValueEngine& FValues;
    // FValues as the class engine, once a row has found it to be one (rows of objects ask often).
    mutable TVOVClassEngine* FClassEngine = nullptr;
    TVOVAccessBoxes FAccessBoxes;
    std::vector<TVOVCodeRec> FProg;
    static constexpr std::size_t kHandlerSlots = 225;
    std::array<THandler, kHandlerSlots> FHandlers{};
    // Per operation slot, the fast form the run loop runs in place of a call through FHandlers
    // (0: none); see FastRows.cpp.
    std::array<std::uint8_t, kHandlerSlots> FLoopForms{};
    TVOVIndexedList<TVOVBreakpoint> FBreakpoints;
    // An evaluation's rows are taken back when its run returns, and the calls it made close with
    // them: a pause inside it would leave their frames over the paused program's. It runs through.
    bool FEvaluating = false;
    std::unique_ptr<TCompiledRoutines> FCompiled;
    TVOVTryStack FTryStack;
    std::vector<TCompiledStretch> FStretches;
    // Per row, the jump back of the loop whose head the rows reach from there (0: none; -1: the
    // loop runs from its jump back only); made with the loop's stretch, dropped with them all.
    std::vector<std::int32_t> FLoopEntries;
    std::uint64_t FRowsGeneration = 1;
    std::vector<TMethodCallMemo> FMethodCalls;
    // Per row, what a text member read by the class's catch-all reader found (ReadKeptTextMember);
    // of the rows as they were at FTextMembersGeneration.
    std::unordered_map<std::int32_t, TTextMemberMemo> FTextMembers;
    std::uint64_t FTextMembersGeneration = 0;
    TVOVPublishedRowMemos FPublishedRows;
    // The try-stack and argument-stack heights of each entered routine, innermost last: its RET
    // cuts the try stack back, and a handler search leaving it drops arguments pushed meanwhile.
    struct TFrameMark {
        int TryHeight;
        int StackHeight;
    };
    std::vector<TFrameMark> FFrameMarks;
    // Exits (EXIT or RETURN leaving a routine) stopped at a FINALLY row: the EXIT ON ERROR row
    // ending that finally block resumes them. Depth is the height of SubStack.
    struct TPendingExit {
        std::int32_t EndRow;
        int Depth;
        bool Return;
    };
    std::vector<TPendingExit> FPendingExits;
    bool FThrowing = false;
    // The errors recorded so far, the last one's message and whether it was an engine failure.
    int FErrorsRecorded = 0;
    std::string FLastErrorMessage;
    bool FLastErrorFatal = false;
    Variant FOwnPendingError;
    std::vector<std::int32_t> FIndexes;
    // The last element read whose copy went to a call as its last argument: the copy's cell, the
    // element's and the read row.
    struct TPassedElement {
        const Variant* Copy = nullptr;
        Variant* Element = nullptr;
        std::int32_t ReadRow = 0;
    };
    TPassedElement FPassedElement;
    // Own cells of member references (and other symbols of the borrowed level) that PUSH passed:
    // the rows that read a member into its reference write that cell again on every pass, also in
    // a recursive call, so a parameter gets a copy instead of an alias. The newest few are kept;
    // a cell found here is taken out.
    static constexpr std::size_t kRewrittenArguments = 16;
    std::vector<const Variant*> FRewrittenArguments;
    // Member references of routines entered again while running (ReferenceSaves.cpp): the
    // references each routine's rows bind, the running activations of each routine, and the
    // references kept by the calls that entered a running routine, innermost last.
    // Plain words, so that keeping and dropping one costs no constructor: a kept value (Kind not
    // KindREF) owns its copy until it goes back to its cell or is let go (LetGoValue).
    struct TSavedReference {
        std::int32_t ID;
        std::int32_t Kind;
        std::int32_t Access;
        std::int32_t Type;
        Variant* Cell;
        alignas(Variant) unsigned char Value[sizeof(Variant)];
        // A field name's activation counted in FFieldBinders; without a value when nothing was kept.
        bool Counted = false;
        bool HasValue = true;
    };
    static void LetGoValue(TSavedReference& saved);
    // By routine id (empty past the last one asked for; Entry 0: not found yet).
    struct TRoutineReferences {
        std::int32_t Entry = 0;
        std::vector<std::int32_t> IDs;
        // The names of fields its EVAL WITH rows bind to the object it runs on.
        std::vector<std::int32_t> FieldIDs;
    };
    std::vector<TRoutineReferences> FRoutineReferences;
    // The last entry row any of them was found for.
    std::int32_t FLastReferenceEntry = 0;
    std::vector<std::int32_t> FActivations;
    std::vector<TSavedReference> FSavedReferences;
    // By symbol id: how many running activations bind that field name.
    std::vector<std::int32_t> FFieldBinders;
};
