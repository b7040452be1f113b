// The translation of pure routines from their rows into compiled steps. Each row is read in its
// emitted operation (a fast form the rows took meanwhile stands for the same), and a routine that
// holds any row outside the few below, or reads anything but its own symbols and constants, is
// left to the rows.
#include "script/engine/CompiledRoutine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "script/engine/ClassKinds.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

// Enough for any routine written by hand; longer ones are generated and stay with the rows.
constexpr std::int32_t kMaxRows = 4000;
constexpr std::int32_t kMaxRegisters = TCompiledRoutine::kMaxRegisters;

// An operator row of two operands: the step it becomes on integers, on Booleans (Copy: none), and
// whether it gives a Boolean for integers.
struct TBinaryRow {
    const std::int32_t* Op;
    TCompiledOp OnIntegers;
    TCompiledOp OnBooleans;
    bool Compares;
};

const TBinaryRow* BinaryRow(std::int32_t op) {
    static const TBinaryRow rows[] = {
        {&OP_PLUS, TCompiledOp::Add, TCompiledOp::Copy, false},
        {&OP_MINUS, TCompiledOp::Subtract, TCompiledOp::Copy, false},
        {&OP_MULT, TCompiledOp::Multiply, TCompiledOp::Copy, false},
        {&OP_MOD, TCompiledOp::Remainder, TCompiledOp::Copy, false},
        {&OP_AND, TCompiledOp::BitAnd, TCompiledOp::LogicalAnd, false},
        {&OP_OR, TCompiledOp::BitOr, TCompiledOp::LogicalOr, false},
        {&OP_XOR, TCompiledOp::BitXor, TCompiledOp::LogicalXor, false},
        {&OP_LEFT_SHIFT, TCompiledOp::ShiftLeft, TCompiledOp::Copy, false},
        {&OP_RIGHT_SHIFT, TCompiledOp::ShiftRight, TCompiledOp::Copy, false},
        {&OP_UNSIGNED_RIGHT_SHIFT, TCompiledOp::SignFillShift, TCompiledOp::Copy, false},
        {&OP_LT, TCompiledOp::Less, TCompiledOp::Copy, true},
        {&OP_LE, TCompiledOp::LessEqual, TCompiledOp::Copy, true},
        {&OP_GT, TCompiledOp::Greater, TCompiledOp::Copy, true},
        {&OP_GE, TCompiledOp::GreaterEqual, TCompiledOp::Copy, true},
        {&OP_EQ, TCompiledOp::Equal, TCompiledOp::Copy, true},
        {&OP_NE, TCompiledOp::NotEqual, TCompiledOp::Copy, true},
    };
    for (const TBinaryRow& row : rows)
        if (*row.Op == op) return &row;
    return nullptr;
}

// Rows a compiled routine passes: line rows, padding, scopes that only name lookups use (a pure
// routine looks nothing up), and the end of a local that holds no object.
bool IsPassedRow(std::int32_t op) {
    return op == OP_SEPARATOR || op == OP_NOP || op == OP_SKIP || op == OP_BEGIN_WITH || op == OP_END_WITH ||
           op == OP_DESTROY_LOCAL_VAR;
}

bool IsReturnRow(const TVOVCodeRec& row, std::int32_t op) {
    return op == OP_RET || ((op == OP_EXIT || op == OP_RETURN) && row.Arg1 <= 0);
}

// The operation a row was emitted with: a fast form the rows rewrote it into stands for it.
std::optional<std::int32_t> EmittedOperation(const TVOVCodeRec& row) {
    if (IsEmittedOperation(row.Op)) return row.Op;
    if (row.SavedOp != row.Op && IsEmittedOperation(row.SavedOp)) return row.SavedOp;
    return std::nullopt;
}

// A constructor's return row hands back what it returns instead of the object.
bool ReturnsAValue(const TVOVCode& code, std::int32_t first, std::int32_t last) {
    for (std::int32_t n = first; n <= last; ++n)
        if (EmittedOperation(code.Row(n)) == OP_RETURN) return true;
    return false;
}

// The step of an operator row on doubles (the rows' generic arithmetic and comparison, where an
// integer takes part as a double); Return for a row that has none.
TCompiledOp RealStep(std::int32_t op) {
    static const std::pair<const std::int32_t*, TCompiledOp> steps[] = {
        {&OP_PLUS, TCompiledOp::RealAdd},      {&OP_MINUS, TCompiledOp::RealSubtract},
        {&OP_MULT, TCompiledOp::RealMultiply}, {&OP_DIV, TCompiledOp::RealDivide},
        {&OP_LT, TCompiledOp::RealLess},       {&OP_LE, TCompiledOp::RealNotGreater},
        {&OP_GT, TCompiledOp::RealGreater},    {&OP_GE, TCompiledOp::RealNotLess},
        {&OP_EQ, TCompiledOp::RealSame},       {&OP_NE, TCompiledOp::RealDiffers},
    };
    for (const auto& [code, step] : steps)
        if (*code == op) return step;
    return TCompiledOp::Return;
}

bool IsObjectStep(TCompiledOp op) { return op >= TCompiledOp::ReadIntegerField; }

bool IsFieldWriteStep(TCompiledOp op) { return op == TCompiledOp::WriteIntegerField || op == TCompiledOp::WriteObjectField; }

bool IsJumpStep(TCompiledOp op) { return op == TCompiledOp::Jump || op == TCompiledOp::JumpIfZero || op == TCompiledOp::JumpIfNonZero; }

// Whether row n is a member reference row the next row reads the member through in one step
// (a field read), rather than one binding the reference for a write or a call.
bool IsOneStepRead(const TVOVCode& code, std::int32_t n, std::int32_t last) {
    if (n + 1 > last) return false;
    const TVOVCodeRec& call = code.Row(n + 1);
    return EmittedOperation(call) == OP_CALL && call.Arg1 == code.Row(n).Res && call.Res == call.Arg1;
}

// A class whose members an EVAL WITH row finds by name as written, one to one.
bool FindsMembersExactly(const TVOVClassRec* record) {
    return record && !record->IsCaseInsensitive() && record->ClassKind != ckEnum;
}

// A member an EVAL WITH row binds to the object's own slot and nothing else: an instance field
// without accessors, host definition or access check, never a routine (which a bare name calls).
bool IsPlainInstanceField(const TVOVMemberRec* member) {
    return member && member->Kind == KindVAR && member->ID > 0 && !member->IsStatic() && !HasModifier(member->Modifiers, modPRIVATE) &&
           member->Definition == nullptr && member->ReadID == 0 && member->WriteID == 0 && !member->IsPublished;
}

}  // namespace

// Translates one routine (and, through its calls, the routines it calls).
class TRoutineTranslator {
public:
    TRoutineTranslator(const TVOVCode& code, TVOVSymbolTable& table, TCompiledRoutines& routines)
        : FCode(code), FTable(table), FRoutines(routines) {}

    // The routine's index, -1 when it is not pure. Routines still being translated count as pure
    // here: the outermost translation fails as a whole if one of them turns out not to be.
    std::int32_t Compile(std::int32_t sub, std::int32_t entry);
    // The same for a method called on `receiver`, its fields found in the receiver's class.
    std::int32_t CompileMethod(std::int32_t sub, std::int32_t entry, TZOVOrovuzObject& receiver);

private:
    // Object: the register holds a cell holding null or a live object (the routine's FObjects).
    enum class TValueKind : std::uint8_t { Integer, Boolean, Real, Text, Object, Unknown };
    struct TOperand {
        std::int32_t Register = -1;
        TValueKind Kind = TValueKind::Integer;
    };
    struct TPush {
        std::int32_t Row;
        TOperand Value;
    };
    struct TRoutineState {
        std::int32_t Sub = 0;
        std::int32_t First = 0;
        std::int32_t Last = 0;
        std::vector<std::int32_t> Symbols;    // by register: the symbol
        std::vector<TValueKind> Kinds;        // by register
        std::vector<std::int32_t> Constants;  // values of constant registers, numbered from -2 down
        std::vector<TValueKind> ConstantKinds;
        std::vector<double> RealConstants;       // by constant: a double's value
        std::vector<std::string> TextConstants;  // by constant: a text's value
        std::vector<std::int32_t> StepOfRow;  // by row - First
        std::vector<std::int32_t> JumpRows;   // by step: the row a jump goes to (0: none)
        std::vector<bool> Targets;            // by row - First
        std::vector<TPush> Pushes;
        std::vector<bool> Written;            // by register
        // A compiler temporary written with values of more than one kind (`t = i * j; t = t / 2`)
        // gets a register for each kind: by such temporary, the register its write last in row
        // order took, which its reads in row order read (AssignedBeforeRead checks every path).
        std::vector<std::pair<std::int32_t, std::int32_t>> Retyped;
        // The registers of member references a field read fills, and the call row such a read
        // takes with its reference row.
        std::vector<std::int32_t> FieldRegisters;
        std::int32_t ReadCallRow = -1;
        // A writing routine (see CompiledRoutine.h): the rows up to which the making of an object
        // took the rows after its CREATE OBJECT row, the registers holding an object made since
        // the last jump or jump target (whose binds the making checks), and the registers an
        // assignment puts an object into.
        bool Writes = false;
        std::int32_t TakenUpTo = -1;
        std::vector<std::int32_t> FreshRegisters;
        std::int32_t FreshMaking = -1;
        std::vector<std::int32_t> BindRegisters;
        // A method's receiver, and the with entry its EVAL WITH rows look in (0: none yet, -1:
        // one the compiled form does not follow).
        TZOVOrovuzObject* Receiver = nullptr;
        std::int32_t WithTop = 0;
        bool Evaluated = false;
        // The names its EVAL WITH rows bind to methods of this, and the methods' indexes.
        std::vector<std::pair<std::int32_t, std::int32_t>> MethodNames;
        TCompiledRoutine Out;
    };

    std::int32_t CompileInto(std::vector<std::int32_t>& state, TRoutineState& s);
    bool Translate(TRoutineState& s);
    bool PlaceFields(TRoutineState& s);
    bool PlaceCalledMethod(TRoutineState& s, std::int32_t n, const TVOVMemberRec& found);
    bool PlaceDirectMethodCall(TRoutineState& s, const TVOVCodeRec& row);
    bool AddCalledMethod(TRoutineState& s, std::int32_t name, std::int32_t method, std::int32_t sub, std::int32_t entry);
    bool AddField(TRoutineState& s, std::int32_t id);
    std::optional<std::int32_t> CalledMethod(const TRoutineState& s, std::int32_t id) const;
    bool TranslateMethodCall(TRoutineState& s, const TVOVCodeRec& row, std::int32_t index);
    bool InFrame(std::int32_t sub, std::int32_t id) const;
    bool TranslateScopeRow(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op);
    bool TranslateRow(TRoutineState& s, std::int32_t n);
    bool TranslateCall(TRoutineState& s, const TVOVCodeRec& row);
    bool TakesObject(std::int32_t sub, std::int32_t first, std::int32_t param) const;
    bool TranslateFieldRead(TRoutineState& s, std::int32_t n);
    std::int32_t ReferenceRegister(TRoutineState& s, std::int32_t ref, bool read);
    std::int32_t ReferenceSlot(TRoutineState& s, std::int32_t ref);
    bool TranslateBind(TRoutineState& s, std::int32_t n);
    std::int32_t UsingRow(const TRoutineState& s, std::int32_t n, std::int32_t ref) const;
    bool IsClassTyped(std::int32_t id) const {
        const std::int32_t type = FTable.Rec(id).Type;
        return type > kBaseTypeCount && type <= FTable.Card() && FTable.Rec(type).Kind == KindTYPE;
    }
    bool IsBindableReference(const TRoutineState& s, std::int32_t ref) const;
    bool TranslateWrite(TRoutineState& s, std::int32_t n);
    bool TranslateMaking(TRoutineState& s, std::int32_t n);
    TVOVClassRec* MadeClass(const TVOVCodeRec& row) const;
    bool SettleWrites(TRoutineState& s);
    bool IsFresh(const TRoutineState& s, std::int32_t r) const {
        return std::find(s.FreshRegisters.begin(), s.FreshRegisters.end(), r) != s.FreshRegisters.end();
    }
    bool TranslateNullTest(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op);
    bool IsNullConstant(std::int32_t id) const;
    bool SettleObjects(TRoutineState& s);
    bool TranslateMixedBinary(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op, TOperand left, TOperand right);
    std::optional<std::int32_t> AsReal(TRoutineState& s, TOperand operand);
    std::int32_t AddConstant(TRoutineState& s, TValueKind kind, std::int32_t value, double real, const std::string& text);
    bool SettleMixed(TRoutineState& s);
    std::optional<TOperand> Operand(TRoutineState& s, std::int32_t id, TValueKind unsettled = TValueKind::Integer);
    static bool IsFieldRegister(const TRoutineState& s, std::int32_t r) {
        return std::find(s.FieldRegisters.begin(), s.FieldRegisters.end(), r) != s.FieldRegisters.end();
    }
    std::optional<TValueKind> ResultKind(TRoutineState& s, std::int32_t sub, std::int32_t index);
    std::optional<std::int32_t> Target(TRoutineState& s, std::int32_t id, TValueKind kind);
    std::optional<std::int32_t> RetypedTarget(TRoutineState& s, std::int32_t id, TValueKind kind);
    std::optional<std::int32_t> OwnRegister(TRoutineState& s, std::int32_t id);
    std::optional<std::int32_t> GlobalRegister(TRoutineState& s, std::int32_t id);
    bool HoldsGlobal(const TRoutineState& s, std::size_t r) const;
    void Emit(TRoutineState& s, TCompiledOp op, std::int32_t res, std::int32_t left, std::int32_t right);
    bool MarkTargets(TRoutineState& s);
    bool ResolveJumps(TRoutineState& s);
    bool PlaceResult(TRoutineState& s);
    void NumberConstants(TRoutineState& s);
    bool AssignedBeforeRead(const TRoutineState& s) const;
    std::optional<std::pair<std::int32_t, std::int32_t>> Callee(const TVOVCodeRec& row);
    TActivationCost Cost(std::int32_t sub, bool sameRoutine, std::size_t pending) const;

    const TVOVCode& FCode;
    TVOVSymbolTable& FTable;
    TCompiledRoutines& FRoutines;
    bool FResultCellLater = false;
};

std::int32_t TRoutineTranslator::Compile(std::int32_t sub, std::int32_t entry) {
    TRoutineState s;
    s.Sub = sub;
    s.First = entry;
    return CompileInto(FRoutines.FState, s);
}

std::int32_t TRoutineTranslator::CompileMethod(std::int32_t sub, std::int32_t entry, TZOVOrovuzObject& receiver) {
    TRoutineState s;
    s.Sub = sub;
    s.First = entry;
    s.Receiver = &receiver;
    return CompileInto(FRoutines.FMethodState, s);
}

// `state` records by routine id what became of it, so that each routine is translated once.
std::int32_t TRoutineTranslator::CompileInto(std::vector<std::int32_t>& state, TRoutineState& s) {
    const std::int32_t sub = s.Sub;
    const std::int32_t entry = s.First;
    if (static_cast<std::size_t>(sub) >= state.size()) state.resize(static_cast<std::size_t>(sub) + 1, 0);
    const std::int32_t known = state[static_cast<std::size_t>(sub)];
    if (known != 0) return known > 0 && FRoutines.Routine(known - 1).Entry == entry ? known - 1 : -1;
    const auto index = static_cast<std::int32_t>(FRoutines.FRoutines.size());
    FRoutines.FRoutines.emplace_back();
    FRoutines.FRoutines.back().Sub = sub;
    FRoutines.FRoutines.back().Entry = entry;
    state[static_cast<std::size_t>(sub)] = index + 1;
    s.Out.Sub = sub;
    s.Out.Entry = entry;
    FResultCellLater = false;
    if (!Translate(s)) {
        // A result whose cell the rows have yet to make is looked at again on a few later calls.
        state[static_cast<std::size_t>(sub)] = FResultCellLater && FRoutines.TryAgainLater(sub) ? 0 : -1;
        FResultCellLater = false;
        return -1;
    }
    FRoutines.FRoutines[static_cast<std::size_t>(index)] = std::move(s.Out);
    return index;
}

bool TRoutineTranslator::Translate(TRoutineState& s) {
    const TVOVSymbolRec& routine = FTable.Rec(s.Sub);
    const auto kind = TVOVSymbolTable::TypeSubOf(routine);
    const bool global = kind == tsGlobal || kind == tsFunction || kind == tsProcedure || kind == tsNone;
    const bool constructor = kind == tsConstructor;
    if (routine.Kind != KindSUB || !(s.Receiver ? kind == tsMethod || constructor : global)) return false;
    s.Out.Params = routine.Count;
    for (std::int32_t k = 1; k <= routine.Count; ++k) {
        const std::int32_t p = TVOVSymbolTable::GetParamID(s.Sub, k);
        if (p > FTable.Card()) return false;
        const TVOVSymbolRec& param = FTable.Rec(p);
        if (param.Level != s.Sub || (param.ByRef != kByValue && param.ByRef != kNeverAssigned)) return false;
        const auto reg = OwnRegister(s, p);
        if (!reg) return false;
        // An untyped parameter holds what the call passes, and a compiled call passes integers
        // only (anything else is the rows' call): it is an integer until a write says otherwise.
        TValueKind& kind = s.Kinds[static_cast<std::size_t>(*reg)];
        if (kind == TValueKind::Boolean || kind == TValueKind::Object) return false;
        if (kind == TValueKind::Unknown && TakesObject(s.Sub, s.First, p)) {
            kind = TValueKind::Object;
            s.Out.ObjectParams |= std::uint64_t{1} << *reg;
        }
        if (kind == TValueKind::Unknown) kind = TValueKind::Integer;
    }
    if (!MarkTargets(s) || (s.Receiver && !PlaceFields(s))) return false;
    if (constructor && ReturnsAValue(FCode, s.First, s.Last)) return false;
    for (std::int32_t n = s.First; n <= s.Last && !s.Receiver; ++n) {
        const auto op = EmittedOperation(FCode.Row(n));
        if (op == OP_PUT_PROPERTY || op == OP_CREATE_OBJECT) s.Writes = true;
    }
    s.StepOfRow.assign(static_cast<std::size_t>(s.Last - s.First + 1), -1);
    for (std::int32_t n = s.First; n <= s.Last; ++n) {
        s.StepOfRow[static_cast<std::size_t>(n - s.First)] = static_cast<std::int32_t>(s.Out.Steps.size());
        const bool target = s.Targets[static_cast<std::size_t>(n - s.First)];
        if (target && !s.Pushes.empty()) return false;
        if (target) s.FreshRegisters.clear();
        if (n <= s.TakenUpTo) {
            if (target) return false;
            continue;
        }
        if (n != s.ReadCallRow && !TranslateRow(s, n)) return false;
    }
    if (!ResolveJumps(s) || !PlaceResult(s) || !AssignedBeforeRead(s)) return false;
    if (constructor && (s.Out.Result >= 0 || s.Out.ResultCell)) return false;
    // Globals sit in registers for the whole call: a callee could reach their cells.
    const auto isCall = [](const TCompiledStep& step) { return step.Op == TCompiledOp::Call; };
    if (!s.Out.Globals.empty() && std::any_of(s.Out.Steps.begin(), s.Out.Steps.end(), isCall)) return false;
    if (!SettleMixed(s) || !SettleObjects(s) || !SettleWrites(s)) return false;
    s.Out.GivesReceiver = constructor;
    s.Out.Inputs = s.Out.Params + static_cast<std::int32_t>(s.Out.Fields.size());
    s.Out.HasGlobals = !s.Out.Globals.empty();
    NumberConstants(s);
    if (!s.Out.Fields.empty())
        for (TCompiledStep& step : s.Out.Steps)
            if (step.Op == TCompiledOp::Return) step.Op = TCompiledOp::ReturnFields;
    // Entered from the rows, the routine may get another this than its symbol holds.
    s.Out.Entered = Cost(s.Sub, false, 0);
    return true;
}

// Finds the routine's last row (its RET) and the rows its jumps go to, which must lie inside.
bool TRoutineTranslator::MarkTargets(TRoutineState& s) {
    s.Last = 0;
    for (std::int32_t n = s.First; n <= FCode.Card && n < s.First + kMaxRows; ++n) {
        if (FCode.Row(n).Op == OP_RET) {
            s.Last = n;
            break;
        }
    }
    if (s.Last == 0) return false;
    s.Targets.assign(static_cast<std::size_t>(s.Last - s.First + 1), false);
    for (std::int32_t n = s.First; n <= s.Last; ++n) {
        const TVOVCodeRec& row = FCode.Row(n);
        const auto op = EmittedOperation(row);
        if (!op) return false;
        const bool jumps = *op == OP_GO || *op == OP_GO_FALSE || *op == OP_GO_TRUE || *op == OP_GO_FALSE_EX || *op == OP_GO_TRUE_EX ||
                           ((*op == OP_EXIT || *op == OP_RETURN) && row.Arg1 > 0);
        if (!jumps) continue;
        if (row.Arg1 < s.First || row.Arg1 > s.Last) return false;
        s.Targets[static_cast<std::size_t>(row.Arg1 - s.First)] = true;
    }
    return true;
}

// A method's fields take the registers right after its parameters, which the call fills: every
// member reference its EVAL WITH rows bind must name a plain integer field of the receiver's class
// (the call checks each one holds an integer).
bool TRoutineTranslator::PlaceFields(TRoutineState& s) {
    const TVOVClassRec* record = s.Receiver->ClassRec;
    if (!FindsMembersExactly(record)) return false;
    s.Out.Class = record;
    for (std::int32_t n = s.First; n <= s.Last; ++n) {
        const TVOVCodeRec& row = FCode.Row(n);
        if (*EmittedOperation(row) == OP_CALL && !PlaceDirectMethodCall(s, row)) return false;
        if (*EmittedOperation(row) != OP_EVAL_WITH) continue;
        const std::int32_t id = row.Res;
        if (std::find(s.Out.Fields.begin(), s.Out.Fields.end(), id) != s.Out.Fields.end() || CalledMethod(s, id)) continue;
        if (id <= 0 || id > FTable.Card()) return false;
        const TVOVMemberRec* member = record->FindMember(FTable.GetNameIndex(id), maAny, false);
        if (member && member->ID > 0 && FTable.GetKind(member->ID) == KindSUB) {
            if (!PlaceCalledMethod(s, n, *member)) return false;
            continue;
        }
        if (!IsPlainInstanceField(member) || !AddField(s, id)) return false;
    }
    return true;
}

bool TRoutineTranslator::AddField(TRoutineState& s, std::int32_t id) {
    if (std::find(s.Out.Fields.begin(), s.Out.Fields.end(), id) != s.Out.Fields.end()) return true;
    if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters || !FTable.MemberSlot(id, *s.Receiver)) return false;
    s.Out.Fields.push_back(id);
    s.Symbols.push_back(id);
    s.Kinds.push_back(TValueKind::Integer);
    s.Written.push_back(false);
    return true;
}

// A name bound to this and called at once (a getter call aside, which the EVAL WITH row makes
// itself) reaches the member its call row finds in the class: the overload the row names, else the
// member of the name. A plain method there, compiled for the same class, is called compiled; its
// fields join the caller's. The name's reference lives in the routine's frame, so nothing outside
// the call sees it bound once the call has returned.
bool TRoutineTranslator::PlaceCalledMethod(TRoutineState& s, std::int32_t n, const TVOVMemberRec& found) {
    const std::int32_t id = FCode.Row(n).Res;
    std::int32_t call = n + 1;
    while (call <= s.Last && !(EmittedOperation(FCode.Row(call)) == OP_CALL && FCode.Row(call).Arg1 == id)) ++call;
    if (call > s.Last || !InFrame(s.Sub, id)) return false;
    const TVOVCodeRec& row = FCode.Row(call);
    const TVOVMemberRec* member = &found;
    if (row.AltID != 0 && row.AltID != member->ID)
        if (const TVOVMemberRec* chosen = member->Owner->MemberList.GetMemberRecByID(row.AltID)) member = chosen;
    const std::int32_t method = member->ID;
    if (method <= 0 || method > FTable.Card() || FTable.GetKind(method) != KindSUB || member->IsStatic() ||
        HasModifier(member->Modifiers, modPRIVATE) || member->Definition || member->IsPublished)
        return false;
    if (FTable.Rec(method).Count == 0 && (call != n + 1 || FCode.Row(call).Op != OP_CALL)) return false;
    const Variant* cell = GetTerminal(FTable.Rec(method).Addr);
    const TVOVDelegate* delegate = cell ? LiveRoutineDelegate(*cell) : nullptr;
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0 || delegate->SubID > FTable.Card()) return false;
    return AddCalledMethod(s, id, method, delegate->SubID, delegate->HostIndex);
}

// A call row naming a method of the routine's own class calls it on this, the routine its
// function value names (as a call of any routine finds it); other calls are TranslateCall's.
bool TRoutineTranslator::PlaceDirectMethodCall(TRoutineState& s, const TVOVCodeRec& row) {
    const std::int32_t id = row.Arg1;
    if (id <= 0 || id > FTable.Card() || FTable.GetKind(id) != KindSUB || FTable.GetLevel(id) != FTable.GetLevel(s.Sub)) return true;
    const std::int32_t method = row.AltID != 0 ? row.AltID : id;
    if (method <= 0 || method > FTable.Card() || TVOVSymbolTable::TypeSubOf(FTable.Rec(method)) != tsMethod) return true;
    const auto callee = Callee(row);
    if (!callee) return false;
    const auto known = CalledMethod(s, id);
    if (known) return FRoutines.Routine(*known).Sub == callee->first && FRoutines.Routine(*known).Entry == callee->second;
    return AddCalledMethod(s, id, method, callee->first, callee->second);
}

// Method `method` (routine `sub` entered at `entry`), called through `name`: compiled for the
// receiver's class, its fields join the routine's.
bool TRoutineTranslator::AddCalledMethod(TRoutineState& s, std::int32_t name, std::int32_t method, std::int32_t sub, std::int32_t entry) {
    std::vector<std::int32_t>& state = FRoutines.FMethodState;
    const std::int32_t known = static_cast<std::size_t>(sub) < state.size() ? state[static_cast<std::size_t>(sub)] : 0;
    std::int32_t index = known - 1;
    if (sub != s.Sub || entry != s.First) {
        // One still being translated calls back into its caller: its fields are not known yet.
        if (known > 0 && FRoutines.Routine(known - 1).Steps.empty()) return false;
        index = CompileMethod(sub, entry, *s.Receiver);
        if (index < 0) return false;
        const TCompiledRoutine callee = FRoutines.Routine(index);
        if (callee.Class != s.Out.Class || callee.GivesReceiver || callee.HoldsObjects || callee.Mixed || !callee.Globals.empty())
            return false;
        for (const std::int32_t field : callee.Fields)
            if (!AddField(s, field)) return false;
        for (const TCompiledRoutine::TCalledMethod& called : callee.CalledMethods) s.Out.CalledMethods.push_back(called);
    }
    s.Out.CalledMethods.push_back({method, sub, entry});
    const TVOVClassRec* record = s.Out.Class;
    s.Out.MemberCount = record->MemberList.Count();
    s.Out.MemberGeneration = record->MemberList.Generation();
    s.Out.LinesGeneration = ClassLinesGeneration.load(std::memory_order_relaxed);
    s.MethodNames.emplace_back(name, index);
    return true;
}

std::optional<std::int32_t> TRoutineTranslator::CalledMethod(const TRoutineState& s, std::int32_t id) const {
    for (const auto& [name, index] : s.MethodNames)
        if (name == id) return index;
    return std::nullopt;
}

bool TRoutineTranslator::InFrame(std::int32_t sub, std::int32_t id) const {
    for (std::int32_t k = FTable.Rec(sub).Next; k > 0 && k <= FTable.Card(); k = FTable.Rec(k).Next)
        if (k == id) return true;
    return false;
}

// A method of this called with integer arguments; its fields' registers follow them, the caller's
// registers of the same fields.
bool TRoutineTranslator::TranslateMethodCall(TRoutineState& s, const TVOVCodeRec& row, std::int32_t index) {
    const bool self = FRoutines.Routine(index).Sub == s.Sub && FRoutines.Routine(index).Entry == s.First;
    const std::int32_t sub = self ? s.Sub : FRoutines.Routine(index).Sub;
    const std::vector<std::int32_t> fields = self ? s.Out.Fields : FRoutines.Routine(index).Fields;
    const std::int32_t count = row.Arg2;
    if (count != FTable.Rec(sub).Count || count < 0 || static_cast<std::size_t>(count) > s.Pushes.size()) return false;
    std::int32_t res = -1;
    if (row.Res != 0) {
        const auto kind = ResultKind(s, sub, index);
        const auto target = kind ? Target(s, row.Res, *kind) : std::nullopt;
        if (!target) return false;
        res = *target;
    }
    const auto first = static_cast<std::int32_t>(s.Out.Arguments.size());
    for (std::size_t k = s.Pushes.size() - static_cast<std::size_t>(count); k < s.Pushes.size(); ++k) {
        const TOperand value = s.Pushes[k].Value;
        TValueKind kind = value.Kind;
        if (kind == TValueKind::Unknown) {
            TValueKind& held = s.Kinds[static_cast<std::size_t>(value.Register)];
            if (held == TValueKind::Unknown) held = TValueKind::Integer;
            kind = held;
        }
        if (kind != TValueKind::Integer) return false;
        s.Out.Arguments.push_back(value.Register);
    }
    for (const std::int32_t field : fields) {
        const auto at = std::find(s.Out.Fields.begin(), s.Out.Fields.end(), field);
        if (at == s.Out.Fields.end()) return false;
        s.Out.Arguments.push_back(s.Out.Params + static_cast<std::int32_t>(at - s.Out.Fields.begin()));
    }
    s.Pushes.resize(s.Pushes.size() - static_cast<std::size_t>(count));
    s.Out.Calls.Widen(Cost(sub, self, s.Pushes.size()));
    Emit(s, TCompiledOp::Call, res, index, first);
    return true;
}

// The with stack matters only to EVAL WITH rows: those of a method must all find the receiver on
// top, where the method's opening BEGIN WITH rows put its this; any other scope leaves it to the rows.
bool TRoutineTranslator::TranslateScopeRow(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op) {
    if (op == OP_BEGIN_WITH) s.WithTop = s.Evaluated ? -1 : row.Arg1;
    if (op == OP_END_WITH) s.WithTop = -1;
    if (op != OP_EVAL_WITH) return true;
    s.Evaluated = true;
    return s.Receiver && s.WithTop == TVOVSymbolTable::GetThisID(s.Sub);
}

bool TRoutineTranslator::TranslateRow(TRoutineState& s, std::int32_t n) {
    const TVOVCodeRec& row = FCode.Row(n);
    const std::int32_t op = *EmittedOperation(row);
    if (op == OP_BEGIN_WITH || op == OP_END_WITH || op == OP_EVAL_WITH) return TranslateScopeRow(s, row, op);
    if (op == OP_CREATE_REF) return IsOneStepRead(FCode, n, s.Last) ? TranslateFieldRead(s, n) : s.Writes && TranslateBind(s, n);
    if (op == OP_CREATE_OBJECT) return s.Writes && TranslateMaking(s, n);
    if (op == OP_PUT_PROPERTY) return s.Writes && TranslateWrite(s, n);
    if (IsPassedRow(op)) return op != OP_DESTROY_LOCAL_VAR || OwnRegister(s, row.Arg1).has_value();
    if (IsReturnRow(row, op)) {
        if (!s.Pushes.empty()) return false;
        // "return x" copies x into the result right before: the return gives x itself, unless
        // a jump lands between the two.
        const std::int32_t result = TVOVSymbolTable::GetResultID(s.Sub);
        const auto isCopy = [](TCompiledOp step) { return step == TCompiledOp::Copy || step == TCompiledOp::CopyReal || step == TCompiledOp::CopyText; };
        if (!s.Out.Steps.empty() && !s.Targets[static_cast<std::size_t>(n - s.First)] && isCopy(s.Out.Steps.back().Op) &&
            s.Symbols[static_cast<std::size_t>(s.Out.Steps.back().Res)] == result && s.JumpRows.back() == 0) {
            s.Out.Steps.back() = {TCompiledOp::Return, -1, s.Out.Steps.back().Left, -1};
            return true;
        }
        Emit(s, TCompiledOp::Return, -1, -1, -1);
        return true;
    }
    if (op == OP_PUSH) {
        // A field read's kind is the parameter's it is passed to.
        const auto value = Operand(s, row.Arg1, TValueKind::Unknown);
        if (!value) return false;
        s.Pushes.push_back({n, *value});
        return true;
    }
    if (op == OP_CALL) return TranslateCall(s, row);
    // A push waits for its call: no jump leaves the rows between the two.
    const bool isJump = op == OP_GO || op == OP_GO_FALSE || op == OP_GO_TRUE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE_EX ||
                        op == OP_EXIT || op == OP_RETURN;
    if (isJump && !s.Pushes.empty()) return false;
    if (op == OP_GO || op == OP_EXIT || op == OP_RETURN) {
        // A backward exit restores the with-stack height its label row noted: left to the rows.
        if (op != OP_GO && row.Arg1 < n) return false;
        Emit(s, TCompiledOp::Jump, -1, -1, row.Arg1);
        return true;
    }
    if (op == OP_GO_FALSE || op == OP_GO_TRUE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE_EX) {
        const auto condition = Operand(s, row.Arg2);
        if (!condition) return false;
        const bool onTrue = op == OP_GO_TRUE || op == OP_GO_TRUE_EX;
        Emit(s, onTrue ? TCompiledOp::JumpIfNonZero : TCompiledOp::JumpIfZero, -1, condition->Register, row.Arg1);
        return true;
    }
    if (row.AltID > 0) return false;  // a user operator routine
    if ((op == OP_EQ || op == OP_NE) && (IsNullConstant(row.Arg1) || IsNullConstant(row.Arg2))) return TranslateNullTest(s, row, op);
    if (op == OP_ASSIGN || op == OP_ASSIGN_RESULT || op == OP_TO_INTEGER || op == OP_TO_BOOLEAN) {
        // An assignment reads its second word, a conversion its first; a conversion of a value of
        // its own kind copies it.
        const bool converts = op == OP_TO_INTEGER || op == OP_TO_BOOLEAN;
        const auto source = Operand(s, converts ? row.Arg1 : row.Arg2);
        if (!source || (op == OP_TO_INTEGER && source->Kind != TValueKind::Integer) ||
            (op == OP_TO_BOOLEAN && source->Kind != TValueKind::Boolean))
            return false;
        const auto target = Target(s, row.Res, source->Kind);
        if (!target) return false;
        if (source->Kind == TValueKind::Object) {
            // An assignment counts an object put over another, as the rows' plain assignment does.
            Emit(s, TCompiledOp::CopyObject, *target, source->Register, 1);
            s.Out.ObjectLocals.push_back(*target);
            if (IsFresh(s, source->Register)) s.FreshRegisters.push_back(*target);
            return true;
        }
        const TCompiledOp copy = source->Kind == TValueKind::Real   ? TCompiledOp::CopyReal
                                 : source->Kind == TValueKind::Text ? TCompiledOp::CopyText
                                                                    : TCompiledOp::Copy;
        Emit(s, copy, *target, source->Register, -1);
        return true;
    }
    if (op == OP_NOT || op == OP_UNARY_MINUS) {
        const auto value = Operand(s, row.Arg1);
        if (!value) return false;
        const bool integer = value->Kind == TValueKind::Integer;
        const bool real = value->Kind == TValueKind::Real;
        if (op == OP_UNARY_MINUS ? !integer && !real : !integer && value->Kind != TValueKind::Boolean) return false;
        const auto target = Target(s, row.Res, value->Kind);
        if (!target) return false;
        const TCompiledOp step = op == OP_NOT ? (integer ? TCompiledOp::BitNot : TCompiledOp::LogicalNot)
                                 : integer    ? TCompiledOp::Negate
                                              : TCompiledOp::RealNegate;
        Emit(s, step, *target, value->Register, -1);
        return true;
    }
    const TBinaryRow* binary = BinaryRow(op);
    if (!binary && op != OP_DIV) return false;
    const auto left = Operand(s, row.Arg1);
    const auto right = Operand(s, row.Arg2);
    if (!left || !right) return false;
    const bool plain = left->Kind == right->Kind && (left->Kind == TValueKind::Integer || left->Kind == TValueKind::Boolean);
    if (!binary || !plain) return TranslateMixedBinary(s, row, op, *left, *right);
    const bool integers = left->Kind == TValueKind::Integer;
    const TCompiledOp step = integers ? binary->OnIntegers : binary->OnBooleans;
    const TValueKind gives = integers && !binary->Compares ? TValueKind::Integer : TValueKind::Boolean;
    const auto target = Target(s, row.Res, gives);
    if (step == TCompiledOp::Copy || !target) return false;
    Emit(s, step, *target, left->Register, right->Register);
    return true;
}

// An operator row where a double or a text takes part, or "/", which always gives a double.
bool TRoutineTranslator::TranslateMixedBinary(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op, TOperand left, TOperand right) {
    const auto isNumber = [](TValueKind kind) { return kind == TValueKind::Integer || kind == TValueKind::Real; };
    if (isNumber(left.Kind) && isNumber(right.Kind) && (op == OP_DIV || left.Kind == TValueKind::Real || right.Kind == TValueKind::Real)) {
        const TCompiledOp step = RealStep(op);
        if (step == TCompiledOp::Return) return false;
        const auto a = AsReal(s, left);
        const auto b = AsReal(s, right);
        const bool compares = step >= TCompiledOp::RealLess;
        const auto target = a && b ? Target(s, row.Res, compares ? TValueKind::Boolean : TValueKind::Real) : std::nullopt;
        if (!target) return false;
        Emit(s, step, *target, *a, *b);
        return true;
    }
    if (left.Kind != TValueKind::Text || right.Kind != TValueKind::Text || (op != OP_PLUS && op != OP_EQ && op != OP_NE)) return false;
    const auto target = Target(s, row.Res, op == OP_PLUS ? TValueKind::Text : TValueKind::Boolean);
    if (!target) return false;
    const TCompiledOp step = op == OP_PLUS ? TCompiledOp::Concatenate : op == OP_EQ ? TCompiledOp::TextsSame : TCompiledOp::TextsDiffer;
    Emit(s, step, *target, left.Register, right.Register);
    return true;
}

// A number's register as a double: an integer constant becomes a double constant, an integer
// register is copied into a register of its own first.
std::optional<std::int32_t> TRoutineTranslator::AsReal(TRoutineState& s, TOperand operand) {
    if (operand.Kind == TValueKind::Real) return operand.Register;
    if (operand.Register <= -2) {
        const std::int32_t value = s.Constants[static_cast<std::size_t>(-2 - operand.Register)];
        return AddConstant(s, TValueKind::Real, 0, value, {});
    }
    if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters) return std::nullopt;
    s.Symbols.push_back(0);  // no symbol's: never read by the rows
    s.Kinds.push_back(TValueKind::Real);
    s.Written.push_back(false);
    const auto r = static_cast<std::int32_t>(s.Symbols.size()) - 1;
    Emit(s, TCompiledOp::IntegerToReal, r, operand.Register, -1);
    return r;
}

// A routine holding doubles or texts runs on its own, from the rows only (see the header).
bool TRoutineTranslator::SettleMixed(TRoutineState& s) {
    const auto mixed = [](TValueKind kind) { return kind == TValueKind::Real || kind == TValueKind::Text; };
    s.Out.Mixed = std::any_of(s.Kinds.begin(), s.Kinds.end(), mixed) || std::any_of(s.ConstantKinds.begin(), s.ConstantKinds.end(), mixed);
    if (!s.Out.Mixed) return true;
    const auto isCall = [](const TCompiledStep& step) { return step.Op == TCompiledOp::Call; };
    if (s.Receiver || !s.Out.Globals.empty() || std::any_of(s.Out.Steps.begin(), s.Out.Steps.end(), isCall)) return false;
    for (std::int32_t k = 0; k < s.Out.Params; ++k) {
        const TValueKind kind = s.Kinds[static_cast<std::size_t>(k)];
        s.Out.ParamKinds.push_back(kind == TValueKind::Real   ? TCompiledKind::Real
                                   : kind == TValueKind::Text ? TCompiledKind::Text
                                                              : TCompiledKind::Integer);
    }
    return true;
}

// The routine a call row enters and its first row: the cached call's, else the one the callee's
// function value names now, as the call would find it.
std::optional<std::pair<std::int32_t, std::int32_t>> TRoutineTranslator::Callee(const TVOVCodeRec& row) {
    if (row.CallEntry != 0) return std::make_pair(row.CallSubID, row.CallEntry);
    if (row.Arg1 <= 0 || FTable.GetKind(row.Arg1) != KindSUB) return std::nullopt;
    const std::int32_t routine = row.AltID != 0 ? row.AltID : row.Arg1;
    if (routine <= 0 || routine > FTable.Card()) return std::nullopt;
    const Variant* cell = GetTerminal(FTable.Rec(routine).Addr);
    const TVOVDelegate* delegate = cell ? RoutineDelegate(*cell) : nullptr;
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0 || delegate->SubID > FTable.Card()) return std::nullopt;
    return std::make_pair(delegate->SubID, delegate->HostIndex);
}

bool TRoutineTranslator::TranslateCall(TRoutineState& s, const TVOVCodeRec& row) {
    if (const auto method = CalledMethod(s, row.Arg1)) return TranslateMethodCall(s, row, *method);
    if (row.Arg1 <= 0 || FTable.GetKind(row.Arg1) != KindSUB) return false;
    const auto callee = Callee(row);
    if (!callee) return false;
    const std::int32_t count = row.Arg2;
    if (count < 0 || static_cast<std::size_t>(count) > s.Pushes.size() || count != FTable.Rec(callee->first).Count) return false;
    const std::int32_t index = Compile(callee->first, callee->second);
    if (index < 0 || !FRoutines.Routine(index).Globals.empty() || FRoutines.Routine(index).Mixed) return false;
    // Objects go only to the routine itself: another's member references would be left as its
    // outermost activation leaves them, which the call does not track.
    const bool self = callee->first == s.Sub && callee->second == s.First;
    if (!self && FRoutines.Routine(index).HoldsObjects) return false;
    std::int32_t res = -1;
    if (row.Res != 0) {
        if (row.Res > 0 && row.Res <= FTable.Card() && IsClassTyped(row.Res)) return false;
        const auto kind = ResultKind(s, callee->first, index);
        const auto target = kind ? Target(s, row.Res, *kind) : std::nullopt;
        if (!target) return false;
        res = *target;
    }
    const auto first = static_cast<std::int32_t>(s.Out.Arguments.size());
    for (std::size_t k = s.Pushes.size() - static_cast<std::size_t>(count); k < s.Pushes.size(); ++k) {
        const std::int32_t r = s.Pushes[k].Value.Register;
        const auto param = static_cast<std::int32_t>(k - (s.Pushes.size() - static_cast<std::size_t>(count)));
        const bool object = self ? (s.Out.ObjectParams >> param & 1) != 0
                                 : TakesObject(callee->first, callee->second, TVOVSymbolTable::GetParamID(callee->first, param + 1));
        const TValueKind wanted = object ? TValueKind::Object : TValueKind::Integer;
        TValueKind kind = s.Pushes[k].Value.Kind;
        if (kind == TValueKind::Unknown) {
            TValueKind& held = s.Kinds[static_cast<std::size_t>(r)];
            if (held == TValueKind::Unknown) held = wanted;
            kind = held;
        }
        if (kind != wanted) return false;
        s.Out.Arguments.push_back(r);
    }
    s.Pushes.resize(s.Pushes.size() - static_cast<std::size_t>(count));
    s.Out.Calls.Widen(Cost(callee->first, callee->first == s.Sub, s.Pushes.size()));
    Emit(s, TCompiledOp::Call, res, index, first);
    return true;
}

// The kind of value a call of `sub` (compiled as `index`) gives: its declared result type's, or for
// an untyped result the kind its returns give, known once it is compiled, or for a routine calling
// itself from the writes of its result translated so far (every later write must match them).
auto TRoutineTranslator::ResultKind(TRoutineState& s, std::int32_t sub, std::int32_t index) -> std::optional<TValueKind> {
    const std::int32_t resultID = TVOVSymbolTable::GetResultID(sub);
    const std::int32_t type = FTable.Rec(resultID).Type;
    if (type == typeINTEGER) return TValueKind::Integer;
    if (type == typeBOOLEAN) return TValueKind::Boolean;
    if (type != typeVARIANT) return std::nullopt;
    if (sub == s.Sub) {
        const auto known = std::find(s.Symbols.begin(), s.Symbols.end(), resultID);
        if (known == s.Symbols.end()) return std::nullopt;
        const TValueKind kind = s.Kinds[static_cast<std::size_t>(known - s.Symbols.begin())];
        return kind == TValueKind::Unknown ? std::nullopt : std::optional(kind);
    }
    // A routine still being translated has no steps yet.
    const TCompiledRoutine& callee = FRoutines.Routine(index);
    if (callee.Steps.empty() || callee.Result < 0) return std::nullopt;
    return callee.ResultIsBoolean() ? TValueKind::Boolean : TValueKind::Integer;
}

// Whether untyped parameter `param` of routine `sub` entered at `first` holds an object: a member
// reference row of the routine reads from it.
bool TRoutineTranslator::TakesObject(std::int32_t sub, std::int32_t first, std::int32_t param) const {
    if (param <= 0 || param > FTable.Card() || FTable.Rec(param).Level != sub || FTable.Rec(param).Type != typeVARIANT) return false;
    for (std::int32_t n = first; n > 0 && n <= FCode.Card && n < first + kMaxRows; ++n) {
        const TVOVCodeRec& row = FCode.Row(n);
        const auto op = EmittedOperation(row);
        if (!op || *op == OP_RET) return false;
        if (*op == OP_CREATE_REF && row.Arg1 == param) return true;
    }
    return false;
}

// A member reference row and the call row reading the member into the reference, as the rows'
// one-step field read takes them: the read step finds the field the reference row remembers when
// it runs. The reference gets a register of its own in every activation (the rows keep and put
// back its one cell around a re-entry).
bool TRoutineTranslator::TranslateFieldRead(TRoutineState& s, std::int32_t n) {
    const TVOVCodeRec& reference = FCode.Row(n);
    const std::int32_t ref = reference.Res;
    if (n + 1 > s.Last || s.Targets[static_cast<std::size_t>(n + 1 - s.First)]) return false;
    const TVOVCodeRec& call = FCode.Row(n + 1);
    if (EmittedOperation(call) != OP_CALL || call.Arg1 != ref || call.Res != ref || call.Arg2 != 0 || call.AltID != 0) return false;
    // A field followed by an address row becomes an alias of the slot instead.
    std::int32_t after = n + 2;
    while (after < FCode.Card && EmittedOperation(FCode.Row(after)) == OP_SEPARATOR) ++after;
    if (after > FCode.Card || EmittedOperation(FCode.Row(after)) == OP_ASSIGN_ADDRESS) return false;
    if (ref <= 0 || ref > FTable.Card() || FTable.Rec(ref).Level != kBorrowedLevel) return false;
    const auto holder = Operand(s, reference.Arg1, TValueKind::Object);
    if (!holder || holder->Kind != TValueKind::Object) return false;
    const std::int32_t r = ReferenceRegister(s, ref, true);
    if (r < 0) return false;
    const std::int32_t slot = ReferenceSlot(s, ref);
    const auto read = static_cast<std::int32_t>(s.Out.FieldReads.size());
    s.Out.FieldReads.push_back({n, ref, FTable.Rec(ref).NameIndex, reference.Arg2 & 0xFF, slot});
    // Its kind is settled by its uses (SettleObjects).
    Emit(s, TCompiledOp::ReadIntegerField, r, holder->Register, read);
    s.ReadCallRow = n + 1;
    return true;
}

// The register of member reference `ref`: one for every activation (the rows keep and put back
// its one cell around a re-entry), filled by its field reads (`read`) or bound by its binds, never
// both; -1 when there is none to give.
std::int32_t TRoutineTranslator::ReferenceRegister(TRoutineState& s, std::int32_t ref, bool read) {
    const auto known = std::find(s.Symbols.begin(), s.Symbols.end(), ref);
    if (known != s.Symbols.end()) {
        const auto r = static_cast<std::int32_t>(known - s.Symbols.begin());
        const bool bound = std::find(s.BindRegisters.begin(), s.BindRegisters.end(), r) != s.BindRegisters.end();
        return (read ? IsFieldRegister(s, r) : bound) ? r : -1;
    }
    if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters) return -1;
    const auto r = static_cast<std::int32_t>(s.Symbols.size());
    s.Symbols.push_back(ref);
    s.Kinds.push_back(read ? TValueKind::Unknown : TValueKind::Object);
    s.Written.push_back(false);
    (read ? s.FieldRegisters : s.BindRegisters).push_back(r);
    return r;
}

// Reads and binds of one reference share a slot (numbered from 0), which keeps the last one.
std::int32_t TRoutineTranslator::ReferenceSlot(TRoutineState& s, std::int32_t ref) {
    for (const TCompiledRoutine::TFieldRead& earlier : s.Out.FieldReads)
        if (earlier.Reference == ref) return earlier.Slot;
    for (const TCompiledRoutine::TBind& earlier : s.Out.Binds)
        if (earlier.Reference == ref) return earlier.Slot;
    return s.Out.ReferenceCount++;
}

// A member reference a bind may bind: one of the borrowed level, or one of the routine's own
// outside its frame (a single cell every activation binds in turn).
bool TRoutineTranslator::IsBindableReference(const TRoutineState& s, std::int32_t ref) const {
    if (ref <= 0 || ref > FTable.Card()) return false;
    const TVOVSymbolRec& rec = FTable.Rec(ref);
    if (rec.Level == kBorrowedLevel) return true;
    if (rec.Level != s.Sub || rec.Kind == KindSUB) return false;
    for (std::int32_t id = FTable.Rec(s.Sub).Next; id > 0 && id <= FTable.Card(); id = FTable.Rec(id).Next)
        if (id == ref) return false;
    return true;
}

// The PUT PROPERTY row writing one value through reference `ref` bound at row n, on the straight
// way from n (no jump, no jump target, the reference not bound again); 0 for none.
std::int32_t TRoutineTranslator::UsingRow(const TRoutineState& s, std::int32_t n, std::int32_t ref) const {
    for (std::int32_t m = n + 1; m <= s.Last; ++m) {
        if (s.Targets[static_cast<std::size_t>(m - s.First)]) return 0;
        const TVOVCodeRec& row = FCode.Row(m);
        const auto op = EmittedOperation(row);
        if (!op || *op == OP_GO || *op == OP_GO_FALSE || *op == OP_GO_TRUE || *op == OP_GO_FALSE_EX || *op == OP_GO_TRUE_EX ||
            *op == OP_EXIT || *op == OP_RETURN || *op == OP_RET)
            return 0;
        if (*op == OP_PUT_PROPERTY && row.Arg1 == ref) return row.Arg2 == 1 ? m : 0;
        if (row.Res == ref || row.Arg1 == ref || row.Arg2 == ref) return 0;
    }
    return 0;
}

// A member reference bound to an object for a field write ("t.left = ..."): the write's checks
// are made here, before anything in the statement runs (see CompiledRoutine.h), unless the object
// was made on the straight way here, whose field places the making checks.
bool TRoutineTranslator::TranslateBind(TRoutineState& s, std::int32_t n) {
    const TVOVCodeRec& row = FCode.Row(n);
    const std::int32_t ref = row.Res;
    if (!IsBindableReference(s, ref)) return false;
    const auto holder = Operand(s, row.Arg1, TValueKind::Object);
    if (!holder || holder->Kind != TValueKind::Object) return false;
    const std::int32_t put = UsingRow(s, n, ref);
    const std::int32_t r = put > 0 ? ReferenceRegister(s, ref, false) : -1;
    if (r < 0) return false;
    const bool fresh = IsFresh(s, holder->Register);
    const auto bind = static_cast<std::int32_t>(s.Out.Binds.size());
    s.Out.Binds.push_back({n, ref, FTable.Rec(ref).NameIndex, row.Arg2 & 0xFF, ReferenceSlot(s, ref), put, fresh,
                           FTable.Rec(ref).Level == kBorrowedLevel});
    if (fresh) s.Out.Makings[static_cast<std::size_t>(s.FreshMaking)].FreshBinds.push_back(bind);
    Emit(s, TCompiledOp::BindReference, r, holder->Register, bind);
    return true;
}

// The PUT PROPERTY row of a bind: the value pushed last goes into the field the bind found.
bool TRoutineTranslator::TranslateWrite(TRoutineState& s, std::int32_t n) {
    const TVOVCodeRec& row = FCode.Row(n);
    if (row.Arg2 != 1 || s.Pushes.empty()) return false;
    const auto bound = std::find_if(s.Out.Binds.begin(), s.Out.Binds.end(), [n](const TCompiledRoutine::TBind& b) { return b.PutRow == n; });
    if (bound == s.Out.Binds.end()) return false;
    const auto reference = std::find(s.Symbols.begin(), s.Symbols.end(), row.Arg1);
    if (reference == s.Symbols.end()) return false;
    const TOperand value = s.Pushes.back().Value;
    s.Pushes.pop_back();
    TValueKind kind = value.Kind;
    // A field read's register pushed as it is holds what the field holds: an object register's
    // read gives up on anything else.
    if (kind == TValueKind::Unknown) kind = s.Kinds[static_cast<std::size_t>(value.Register)] = TValueKind::Object;
    if (kind != TValueKind::Integer && kind != TValueKind::Object) return false;
    const auto r = static_cast<std::int32_t>(reference - s.Symbols.begin());
    Emit(s, kind == TValueKind::Integer ? TCompiledOp::WriteIntegerField : TCompiledOp::WriteObjectField, -1, r, value.Register);
    return true;
}

// The script class a CREATE OBJECT row makes an object of, as the row finds it; null for any
// other (a host class, a base type, a structure, a class of the Function line, one the row checks
// access to).
TVOVClassRec* TRoutineTranslator::MadeClass(const TVOVCodeRec& row) const {
    if (row.Arg1 <= 0 || row.Arg1 > FTable.Card() || FTable.Rec(row.Arg1).Kind == KindSUB || FTable.Rec(row.Arg1).Kind == KindREF) return nullptr;
    const Variant* cell = GetTerminal(FTable.Rec(row.Arg1).Addr);
    const TZOVOrovuzObject* classObject = cell ? LiveScriptObject(*cell) : nullptr;
    TVOVClassRec* record = classObject ? classObject->ClassRec : nullptr;
    if (!record || record->ClassKind != ckClass || record->ClassDef || record->AncestorName == "Function") return nullptr;
    const TVOVClassRec* owner = record->OwnerRec;
    if (owner && (owner->ClassID != FTable.RootNamespaceID() || owner->Ancestor)) return nullptr;
    return record;
}

// "new C()" of a class without a constructor of its own: CREATE OBJECT into a temporary, a
// reference to the object named like the class, and the call of that constructor, which the
// class does not have, giving the object. The three rows become the making, the reference's bind
// and a copy.
bool TRoutineTranslator::TranslateMaking(TRoutineState& s, std::int32_t n) {
    const TVOVCodeRec& row = FCode.Row(n);
    TVOVClassRec* record = MadeClass(row);
    if (!record || n + 2 > s.Last || s.Targets[static_cast<std::size_t>(n + 1 - s.First)] || s.Targets[static_cast<std::size_t>(n + 2 - s.First)])
        return false;
    const TVOVCodeRec& reference = FCode.Row(n + 1);
    const TVOVCodeRec& call = FCode.Row(n + 2);
    const std::int32_t ref = reference.Res;
    if (EmittedOperation(reference) != OP_CREATE_REF || reference.Arg1 != row.Res || !IsBindableReference(s, ref)) return false;
    // Linking turns the call of a class's constructor into a plain call on the reference.
    const auto calls = EmittedOperation(call);
    if ((calls != OP_CALL_CONSTRUCTOR && calls != OP_CALL) || call.Arg1 != ref || call.Arg2 != 0 || call.Res <= 0) return false;
    const auto made = Target(s, row.Res, TValueKind::Object);
    const std::int32_t r = made ? ReferenceRegister(s, ref, false) : -1;
    if (r < 0) return false;
    const auto making = static_cast<std::int32_t>(s.Out.Makings.size());
    s.Out.Makings.push_back({n, record, {}});
    Emit(s, TCompiledOp::MakeObject, *made, -1, making);
    const auto bind = static_cast<std::int32_t>(s.Out.Binds.size());
    s.Out.Binds.push_back({n + 1, ref, FTable.Rec(ref).NameIndex, reference.Arg2 & 0xFF, ReferenceSlot(s, ref), 0, true,
                           FTable.Rec(ref).Level == kBorrowedLevel});
    s.Out.Makings.back().FreshBinds.push_back(bind);
    Emit(s, TCompiledOp::BindReference, r, *made, bind);
    const auto given = Target(s, call.Res, TValueKind::Object);
    if (!given) return false;
    // The call's result is stored as a copy, nothing counted.
    Emit(s, TCompiledOp::CopyObject, *given, *made, 0);
    s.FreshRegisters = {*made, *given};
    s.FreshMaking = making;
    s.TakenUpTo = n + 2;
    return true;
}

// A writing routine (see CompiledRoutine.h): its result, if an object, lives in its frame; it
// calls only itself and routines of integers; and from its first step that may have made an
// object or written a field on, no step on any way to its return may give up.
bool TRoutineTranslator::SettleWrites(TRoutineState& s) {
    if (!s.Writes) return true;
    s.Out.Writes = true;
    if (s.Out.ResultCell && s.Out.ResultIsObject())
        for (TCompiledStep& step : s.Out.Steps)
            if (step.Op == TCompiledOp::CopyObject && step.Res == s.Out.Result) step.Right = 2;
    const auto& steps = s.Out.Steps;
    const auto commits = [&](const TCompiledStep& step) {
        return step.Op == TCompiledOp::MakeObject || IsFieldWriteStep(step.Op) ||
               (step.Op == TCompiledOp::Call && FRoutines.Routine(step.Left).Sub == s.Sub);
    };
    const auto mayGiveUp = [&](std::size_t k) {
        const TCompiledStep& step = steps[k];
        switch (step.Op) {
        case TCompiledOp::Add:
        case TCompiledOp::Subtract:
        case TCompiledOp::Multiply:
        case TCompiledOp::Remainder:
        case TCompiledOp::Negate:
        case TCompiledOp::SignFillShift:
        case TCompiledOp::Call:
        case TCompiledOp::ReadIntegerField:
        case TCompiledOp::ReadObjectField:
        case TCompiledOp::MakeObject: return true;
        case TCompiledOp::BindReference: return !s.Out.Binds[static_cast<std::size_t>(step.Right)].Fresh;
        case TCompiledOp::Jump:
        case TCompiledOp::JumpIfZero:
        case TCompiledOp::JumpIfNonZero: return step.Right <= static_cast<std::int32_t>(k);  // the stop flag
        default: return false;
        }
    };
    std::vector<bool> committed(steps.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (!committed[k] && !commits(steps[k])) continue;
            const auto flow = [&](std::size_t to) {
                if (to < steps.size() && !committed[to]) committed[to] = changed = true;
            };
            if (steps[k].Op != TCompiledOp::Return && steps[k].Op != TCompiledOp::Jump) flow(k + 1);
            if (IsJumpStep(steps[k].Op)) flow(static_cast<std::size_t>(steps[k].Right));
        }
    }
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (committed[k] && mayGiveUp(k)) return false;
    std::sort(s.Out.ObjectLocals.begin(), s.Out.ObjectLocals.end());
    s.Out.ObjectLocals.erase(std::unique(s.Out.ObjectLocals.begin(), s.Out.ObjectLocals.end()), s.Out.ObjectLocals.end());
    return true;
}

// The symbol `null` names, which holds the empty value.
bool TRoutineTranslator::IsNullConstant(std::int32_t id) const {
    if (id <= 0 || id > FTable.Card() || id != FTable.UndefinedID()) return false;
    const Variant* cell = GetTerminal(FTable.Rec(id).Addr);
    return cell && IsUndefined(*cell);
}

// An object compared with null: equal when the register's cell holds the same null (an object,
// or the other null, is not).
bool TRoutineTranslator::TranslateNullTest(TRoutineState& s, const TVOVCodeRec& row, std::int32_t op) {
    const bool nullLeft = IsNullConstant(row.Arg1);
    const auto object = Operand(s, nullLeft ? row.Arg2 : row.Arg1, TValueKind::Object);
    if (!object || object->Kind != TValueKind::Object) return false;
    const auto target = Target(s, row.Res, TValueKind::Boolean);
    if (!target) return false;
    const Variant* null = GetTerminal(FTable.Rec(nullLeft ? row.Arg1 : row.Arg2).Addr);
    Emit(s, op == OP_EQ ? TCompiledOp::ObjectIsNull : TCompiledOp::ObjectIsNotNull, *target, object->Register, null->VType);
    return true;
}

// A routine taking objects holds no doubles, texts or globals and is no method; each field read
// reads the kind its uses settled.
bool TRoutineTranslator::SettleObjects(TRoutineState& s) {
    s.Out.HoldsObjects = s.Out.ObjectParams != 0 || !s.Out.FieldReads.empty() || s.Writes;
    if (!s.Out.HoldsObjects) return true;
    if (s.Out.Mixed || s.Receiver || !s.Out.Globals.empty()) return false;
    for (TCompiledStep& step : s.Out.Steps) {
        if (step.Op != TCompiledOp::ReadIntegerField) continue;
        const TValueKind kind = s.Kinds[static_cast<std::size_t>(step.Res)];
        if (kind != TValueKind::Integer && kind != TValueKind::Object) return false;
        if (kind == TValueKind::Object) step.Op = TCompiledOp::ReadObjectField;
    }
    return true;
}

// A constant's register is numbered from -2 down until the routine's own registers are counted.
auto TRoutineTranslator::Operand(TRoutineState& s, std::int32_t id, TValueKind unsettled) -> std::optional<TOperand> {
    if (id <= 0 || id > FTable.Card()) return std::nullopt;
    const TVOVSymbolRec& rec = FTable.Rec(id);
    if (rec.Kind == KindCONST) {
        const Variant* cell = GetTerminal(rec.Addr);
        if (!cell) return std::nullopt;
        switch (cell->VType) {
        case varInteger: return TOperand{AddConstant(s, TValueKind::Integer, cell->VInteger, 0, {}), TValueKind::Integer};
        case varBoolean: return TOperand{AddConstant(s, TValueKind::Boolean, cell->VBoolean != 0, 0, {}), TValueKind::Boolean};
        case varDouble: return TOperand{AddConstant(s, TValueKind::Real, 0, cell->VDouble, {}), TValueKind::Real};
        case varString: return TOperand{AddConstant(s, TValueKind::Text, 0, 0, cell->Text()), TValueKind::Text};
        default: return std::nullopt;
        }
    }
    const auto reg = OwnRegister(s, id);
    // A bound reference's value is its member's, which the rows read through it: not its register's.
    if (!reg || std::find(s.BindRegisters.begin(), s.BindRegisters.end(), *reg) != s.BindRegisters.end()) return std::nullopt;
    TValueKind& kind = s.Kinds[static_cast<std::size_t>(*reg)];
    if (kind == TValueKind::Unknown) {
        // A field read's register takes the kind of its first use (a push leaves it to the call).
        if (!IsFieldRegister(s, *reg)) return std::nullopt;
        kind = unsettled;
    }
    return TOperand{*reg, kind};
}

// A constant's register (numbered from -2 down), one for each value of each kind; a double is
// told apart by its bits (0 and -0 differ).
std::int32_t TRoutineTranslator::AddConstant(TRoutineState& s, TValueKind kind, std::int32_t value, double real, const std::string& text) {
    const auto same = [&](std::size_t k) {
        if (s.ConstantKinds[k] != kind) return false;
        if (kind == TValueKind::Real) return std::memcmp(&s.RealConstants[k], &real, sizeof real) == 0;
        if (kind == TValueKind::Text) return s.TextConstants[k] == text;
        return s.Constants[k] == value;
    };
    for (std::size_t k = 0; k < s.Constants.size(); ++k)
        if (same(k)) return -2 - static_cast<std::int32_t>(k);
    s.Constants.push_back(value);
    s.ConstantKinds.push_back(kind);
    s.RealConstants.push_back(real);
    s.TextConstants.push_back(kind == TValueKind::Text ? text : std::string());
    return -1 - static_cast<std::int32_t>(s.Constants.size());
}

// A symbol written with a value of `kind`: an untyped temporary takes the kind of its first write
// in row order, and every other write must match.
std::optional<std::int32_t> TRoutineTranslator::Target(TRoutineState& s, std::int32_t id, TValueKind kind) {
    const auto reg = OwnRegister(s, id);
    // Only a field read fills a member reference; an object goes into a variable only in a
    // writing routine, whose copies count objects as the rows do.
    if (!reg || (kind == TValueKind::Object && !s.Writes) || IsFieldRegister(s, *reg)) return std::nullopt;
    TValueKind& held = s.Kinds[static_cast<std::size_t>(*reg)];
    if (held == TValueKind::Unknown) held = kind;
    if (held != kind) return RetypedTarget(s, id, kind);
    s.Written[static_cast<std::size_t>(*reg)] = true;
    s.FreshRegisters.erase(std::remove(s.FreshRegisters.begin(), s.FreshRegisters.end(), *reg), s.FreshRegisters.end());
    return reg;
}

// A compiler temporary written with a value of another kind than before: its register of that
// kind, made at need, becomes the one its reads in row order read. Any other symbol keeps one kind.
std::optional<std::int32_t> TRoutineTranslator::RetypedTarget(TRoutineState& s, std::int32_t id, TValueKind kind) {
    if (!FTable.IsTemporary(id) || kind == TValueKind::Unknown) return std::nullopt;
    std::int32_t r = -1;
    for (std::size_t k = 0; k < s.Symbols.size() && r < 0; ++k)
        if (s.Symbols[k] == id && s.Kinds[k] == kind) r = static_cast<std::int32_t>(k);
    if (r < 0) {
        if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters) return std::nullopt;
        s.Symbols.push_back(id);
        s.Kinds.push_back(kind);
        s.Written.push_back(false);
        r = static_cast<std::int32_t>(s.Symbols.size()) - 1;
    }
    const auto current = std::find_if(s.Retyped.begin(), s.Retyped.end(), [id](const auto& held) { return held.first == id; });
    if (current == s.Retyped.end())
        s.Retyped.emplace_back(id, r);
    else
        current->second = r;
    s.Written[static_cast<std::size_t>(r)] = true;
    return r;
}

// The routine's own typed symbols, its this excepted.
std::optional<std::int32_t> TRoutineTranslator::OwnRegister(TRoutineState& s, std::int32_t id) {
    if (id <= 0) return std::nullopt;
    for (const auto& [symbol, r] : s.Retyped)
        if (symbol == id) return r;
    const auto known = std::find(s.Symbols.begin(), s.Symbols.end(), id);
    if (known != s.Symbols.end()) return static_cast<std::int32_t>(known - s.Symbols.begin());
    if (id > 0 && id <= FTable.Card() && FTable.Rec(id).Level != s.Sub) return GlobalRegister(s, id);
    if (id <= s.Sub || id == TVOVSymbolTable::GetThisID(s.Sub) || id > FTable.Card()) return std::nullopt;
    const TVOVSymbolRec& rec = FTable.Rec(id);
    if (rec.Level != s.Sub || rec.Kind != KindVAR || rec.Rank > 0 || rec.Addr == nullptr) return std::nullopt;
    // Untyped symbols (the compiler's temporaries, a result a routine does not declare, locals
    // declared without a type) are typed by their writes: the rows' cell holds what was last
    // written to it, of the one kind every write gives, and a read before the first write in row
    // order leaves the routine to the rows.
    TValueKind kind = TValueKind::Unknown;
    if (rec.Type == typeINTEGER)
        kind = TValueKind::Integer;
    else if (rec.Type == typeBOOLEAN)
        kind = TValueKind::Boolean;
    else if (rec.Type == typeDOUBLE)
        kind = TValueKind::Real;
    else if (rec.Type == typeSTRING)
        kind = TValueKind::Text;
    else if (s.Writes && IsClassTyped(id))
        kind = TValueKind::Object;  // an object assigned in place, as the rows' plain assignment puts it
    else if (rec.Type != typeVARIANT)
        return std::nullopt;
    if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters) return std::nullopt;
    s.Symbols.push_back(id);
    s.Kinds.push_back(kind);
    s.Written.push_back(false);
    return static_cast<std::int32_t>(s.Symbols.size()) - 1;
}

// A typed integer or Boolean variable of the main namespace, which a routine of that namespace
// (no method) reads and writes by its symbol: its cell is found at each call.
std::optional<std::int32_t> TRoutineTranslator::GlobalRegister(TRoutineState& s, std::int32_t id) {
    const TVOVSymbolRec& rec = FTable.Rec(id);
    const std::int32_t root = FTable.RootNamespaceID();
    if (s.Receiver || root <= 0 || rec.Level != root || FTable.Rec(s.Sub).Level != root) return std::nullopt;
    if (rec.Kind != KindVAR || rec.Rank > 0 || rec.Temporary != 0 || rec.Addr == nullptr) return std::nullopt;
    if (rec.Type != typeINTEGER && rec.Type != typeBOOLEAN) return std::nullopt;
    if (static_cast<std::int32_t>(s.Symbols.size()) >= kMaxRegisters) return std::nullopt;
    const bool isBoolean = rec.Type == typeBOOLEAN;
    s.Symbols.push_back(id);
    s.Kinds.push_back(isBoolean ? TValueKind::Boolean : TValueKind::Integer);
    s.Written.push_back(false);
    const auto r = static_cast<std::int32_t>(s.Symbols.size()) - 1;
    s.Out.Globals.push_back({id, r, isBoolean});
    return r;
}

bool TRoutineTranslator::HoldsGlobal(const TRoutineState& s, std::size_t r) const {
    for (const TCompiledRoutine::TGlobal& global : s.Out.Globals)
        if (static_cast<std::size_t>(global.Register) == r) return true;
    return false;
}

void TRoutineTranslator::Emit(TRoutineState& s, TCompiledOp op, std::int32_t res, std::int32_t left, std::int32_t right) {
    // An object made is known fresh only on the straight way from its making.
    if (IsJumpStep(op) || op == TCompiledOp::Return) s.FreshRegisters.clear();
    s.Out.Steps.push_back({op, res, left, right});
    s.JumpRows.push_back(IsJumpStep(op) ? right : 0);
}

bool TRoutineTranslator::ResolveJumps(TRoutineState& s) {
    for (std::size_t k = 0; k < s.Out.Steps.size(); ++k) {
        if (s.JumpRows[k] == 0) continue;
        const std::int32_t step = s.StepOfRow[static_cast<std::size_t>(s.JumpRows[k] - s.First)];
        if (step < 0 || step >= static_cast<std::int32_t>(s.Out.Steps.size())) return false;
        s.Out.Steps[k].Right = step;
    }
    return true;
}

// Every symbol the routine writes lives in its frame, the result excepted, whose one cell the
// rows leave holding the last result.
bool TRoutineTranslator::PlaceResult(TRoutineState& s) {
    std::vector<std::int32_t> chained;
    for (std::int32_t id = FTable.Rec(s.Sub).Next; id > 0 && id <= FTable.Card(); id = FTable.Rec(id).Next) chained.push_back(id);
    const std::int32_t resultID = TVOVSymbolTable::GetResultID(s.Sub);
    const std::size_t fieldsEnd = static_cast<std::size_t>(s.Out.Params) + s.Out.Fields.size();
    for (std::size_t r = 0; r < s.Symbols.size(); ++r) {
        const bool inFrame = std::find(chained.begin(), chained.end(), s.Symbols[r]) != chained.end();
        const bool field = r >= static_cast<std::size_t>(s.Out.Params) && r < fieldsEnd;
        if (!s.Written[r] || inFrame || field || HoldsGlobal(s, r)) continue;
        if (s.Symbols[r] != resultID) return false;
        Variant* cell = FTable.Rec(resultID).Addr;
        // An object result's cell is made by the first return of the rows.
        if (s.Kinds[r] == TValueKind::Object && (!cell || cell == &Undefined)) FResultCellLater = true;
        // A text result leaves the cell holding a text, the rows' last one before.
        const bool text = s.Kinds[r] == TValueKind::Text && cell && cell->VType == varString;
        // An object result is assigned there as the rows assign it (CopyObject), whatever it held.
        const bool object = s.Kinds[r] == TValueKind::Object;
        if (!cell || cell == &Undefined || cell->VType == varAlias || !(OwnsNothing(cell->VType) || text || object)) return false;
        s.Out.ResultCell = cell;
    }
    const auto result = std::find(s.Symbols.begin(), s.Symbols.end(), resultID);
    if (result != s.Symbols.end() && s.Written[static_cast<std::size_t>(result - s.Symbols.begin())]) {
        s.Out.Result = static_cast<std::int32_t>(result - s.Symbols.begin());
        const TValueKind kind = s.Kinds[static_cast<std::size_t>(s.Out.Result)];
        s.Out.ResultKind = kind == TValueKind::Boolean  ? TCompiledKind::Boolean
                           : kind == TValueKind::Real   ? TCompiledKind::Real
                           : kind == TValueKind::Text   ? TCompiledKind::Text
                           : kind == TValueKind::Object ? TCompiledKind::Object
                                                        : TCompiledKind::Integer;
        for (TCompiledStep& step : s.Out.Steps)
            if (step.Op == TCompiledOp::Return && step.Left == -1) step.Left = s.Out.Result;
    }
    return true;
}

// Constants take the registers after the routine's own.
void TRoutineTranslator::NumberConstants(TRoutineState& s) {
    const auto own = static_cast<std::int32_t>(s.Symbols.size());
    const auto renumber = [own](std::int32_t& r) {
        if (r <= -2) r = own + (-2 - r);
    };
    for (TCompiledStep& step : s.Out.Steps) {
        if (step.Op != TCompiledOp::Call && step.Op != TCompiledOp::Return && !IsJumpStep(step.Op)) {
            renumber(step.Left);
            renumber(step.Right);
        } else if (step.Op != TCompiledOp::Call && step.Op != TCompiledOp::Jump) {
            renumber(step.Left);
        }
    }
    for (std::int32_t& r : s.Out.Arguments) renumber(r);
    s.Out.Constants = s.Constants;
    for (std::size_t k = 0; k < s.Constants.size(); ++k) {
        const std::int32_t r = own + static_cast<std::int32_t>(k);
        if (s.ConstantKinds[k] == TValueKind::Real) s.Out.RealConstants.emplace_back(r, s.RealConstants[k]);
        if (s.ConstantKinds[k] == TValueKind::Text) s.Out.TextConstants.emplace_back(r, s.TextConstants[k]);
    }
    s.Out.Registers = own + static_cast<std::int32_t>(s.Constants.size());
}

// A symbol read before every path to it wrote it would read what the rows' fresh frame holds: such
// a routine stays with the rows. Parameters, fields and constants hold their values from the start.
// A write of a retyped temporary unassigns its registers of the other kinds: a read of one must
// come after a write of that very kind on every path, since the rows' cell holds the last.
bool TRoutineTranslator::AssignedBeforeRead(const TRoutineState& s) const {
    const auto& steps = s.Out.Steps;
    const auto inputs = s.Out.Params + static_cast<std::int32_t>(s.Out.Fields.size());
    std::uint64_t params = inputs >= 64 ? ~0ull : (1ull << inputs) - 1;
    for (const TCompiledRoutine::TGlobal& global : s.Out.Globals) params |= 1ull << global.Register;
    const std::uint64_t all = ~0ull;
    std::vector<std::uint64_t> in(steps.size(), all);
    in[0] = params;
    const auto bit = [](std::int32_t r) { return r >= 0 ? 1ull << r : 0ull; };  // constants: below 0
    std::vector<std::uint64_t> others(s.Symbols.size(), 0);  // by register: the same temporary's other kinds
    for (const auto& retyped : s.Retyped)
        for (std::size_t r = 0; r < s.Symbols.size(); ++r)
            for (std::size_t k = 0; k < s.Symbols.size(); ++k)
                if (k != r && s.Symbols[r] == retyped.first && s.Symbols[k] == retyped.first) others[r] |= 1ull << k;
    const auto kills = [&](std::int32_t r) {
        return r >= 0 && static_cast<std::size_t>(r) < others.size() ? others[static_cast<std::size_t>(r)] : 0ull;
    };
    const auto reads = [&](std::size_t k) {
        const TCompiledStep& step = steps[k];
        std::uint64_t mask = 0;
        if (step.Op == TCompiledOp::Call) {
            // A callee still being translated has its parameter count in its symbol already.
            const std::int32_t count = FTable.Rec(FRoutines.Routine(step.Left).Sub).Count;
            for (std::int32_t a = 0; a < count; ++a) mask |= bit(s.Out.Arguments[static_cast<std::size_t>(step.Right + a)]);
            return mask;
        }
        if (step.Op == TCompiledOp::Jump) return mask;
        mask |= bit(step.Left);
        if (IsFieldWriteStep(step.Op)) mask |= bit(step.Right);
        if (IsObjectStep(step.Op)) return mask;
        if (!IsJumpStep(step.Op) && step.Op != TCompiledOp::Return) mask |= bit(step.Right);
        return mask;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const TCompiledStep& step = steps[k];
            const std::uint64_t out = (in[k] & ~kills(step.Res)) | bit(step.Res);
            const auto flow = [&](std::size_t to) {
                if (to < steps.size() && (in[to] & out) != in[to]) {
                    in[to] &= out;
                    changed = true;
                }
            };
            if (step.Op != TCompiledOp::Return && step.Op != TCompiledOp::Jump) flow(k + 1);
            if (IsJumpStep(step.Op)) flow(static_cast<std::size_t>(step.Right));
        }
    }
    for (std::size_t k = 0; k < steps.size(); ++k)
        if ((reads(k) & ~in[k]) != 0) return false;
    return true;
}

// What the rows' entry of routine `sub` takes: its call row, routine and result on the argument
// stack after the arguments still waiting there; on the saved-binding stack its count, a pair per
// parameter bound to its argument's cell, and a pair for its this unless a routine calls itself
// (which keeps its this); and its frame's cells.
TActivationCost TRoutineTranslator::Cost(std::int32_t sub, bool sameRoutine, std::size_t pending) const {
    TActivationCost cost;
    cost.StackWords = 3 + static_cast<int>(pending);
    cost.SavedWords = 1 + (sameRoutine ? 0 : 2);
    for (std::int32_t k = 1; k <= FTable.Rec(sub).Count; ++k)
        if (FTable.Rec(TVOVSymbolTable::GetParamID(sub, k)).ByRef != kByValue) cost.SavedWords += 2;
    for (std::int32_t id = FTable.Rec(sub).Next; id > 0 && id <= FTable.Card(); id = FTable.Rec(id).Next) ++cost.FrameCells;
    return cost;
}

void TActivationCost::Widen(const TActivationCost& other) {
    StackWords = std::max(StackWords, other.StackWords);
    SavedWords = std::max(SavedWords, other.SavedWords);
    FrameCells = std::max(FrameCells, other.FrameCells);
}

std::int32_t TCompiledRoutines::Find(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t entry) {
    const std::int32_t known = Recorded(code, FState, sub, entry);
    if (known != kNotLookedAt) return known;
    const std::size_t before = FRoutines.size();
    return Settle(before, TRoutineTranslator(code, table, *this).Compile(sub, entry));
}

std::int32_t TCompiledRoutines::FindMethod(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t entry,
                                           TZOVOrovuzObject& receiver) {
    const std::int32_t known = Recorded(code, FMethodState, sub, entry);
    if (known != kNotLookedAt) return known;
    const std::size_t before = FRoutines.size();
    return Settle(before, TRoutineTranslator(code, table, *this).CompileMethod(sub, entry, receiver));
}

// What `state` records for routine `sub` entered at row `entry`: its index, -1 when it is not
// pure, kNotLookedAt. A change in the number of rows forgets everything compiled before.
std::int32_t TCompiledRoutines::Recorded(const TVOVCode& code, const std::vector<std::int32_t>& state, std::int32_t sub,
                                         std::int32_t entry) {
    if (FCard != code.Card) {
        Clear();
        FCard = code.Card;
    }
    if (static_cast<std::size_t>(sub) >= state.size()) return kNotLookedAt;
    const std::int32_t known = state[static_cast<std::size_t>(sub)];
    if (known == 0) return kNotLookedAt;
    return known > 0 && FRoutines[static_cast<std::size_t>(known - 1)].Entry == entry ? known - 1 : -1;
}

// A translation that failed leaves nothing it made on the way behind.
std::int32_t TCompiledRoutines::Settle(std::size_t before, std::int32_t index) {
    if (index < 0) {
        Forget(before);
        return -1;
    }
    for (std::size_t k = before; k < FRoutines.size(); ++k) FCallCost.Widen(FRoutines[k].Calls);
    return index;
}

// Routines that counted on one that failed are forgotten, to be looked at again on their own;
// those that failed stay marked.
void TCompiledRoutines::Forget(std::size_t from) {
    FConstantsPlaced = -1;
    FRoutines.resize(from);
    for (std::vector<std::int32_t>* state : {&FState, &FMethodState})
        for (std::int32_t& known : *state)
            if (known > static_cast<std::int32_t>(from)) known = 0;
}

bool TCompiledRoutines::TryAgainLater(std::int32_t sub) {
    constexpr std::uint8_t kMostTries = 8;
    if (static_cast<std::size_t>(sub) >= FTries.size()) FTries.resize(static_cast<std::size_t>(sub) + 1, 0);
    return FTries[static_cast<std::size_t>(sub)]++ < kMostTries;
}

void TCompiledRoutines::Clear() {
    FTries.clear();
    FConstantsPlaced = -1;
    FRoutines.clear();
    FState.clear();
    FMethodState.clear();
    FCard = -1;
    FCallCost = {};
}
