// Running a compiled stretch: the registers are loaded from their cells, the operations run on
// them, and what they wrote goes back into the cells before the rows go on.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "script/engine/Code.h"
#include "script/engine/CompiledFieldWrites.h"
#include "script/engine/CompiledFields.h"
#include "script/engine/CompiledObjects.h"
#include "script/engine/CompiledElements.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/PlainArrays.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/StretchRoutineValues.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TextOrder.h"
#include "script/engine/TypedOperations.h"

namespace {

using C = TStretchCode;
namespace TO = TypedOperations;

TVarType CodeOfNative(TNativeType type) {
    if (type == TNativeType::Text) return varString;
    return type == TNativeType::Integer ? varInteger : type == TNativeType::Real ? varDouble : varBoolean;
}

// The register an operation stores into (the run names its value R).
std::size_t ResultOf(const TStretchOp* op) { return op->R; }
// The register its first operand is read from (the run names that value A).
std::size_t FirstOperandOf(const TStretchOp* op) { return op->A; }

// A stop may be asked for from outside the run (another thread, a host's handler): the flag is
// read afresh at every jump back.
bool StopAskedFromOutside(const bool& terminated) { return *static_cast<const volatile bool*>(&terminated); }

// Marks a cell's bit among 128 (cells lie 16 bytes apart); true when it was marked already, and
// only then is the cell compared with the others: a loop in a routine enters its stretch on every
// call, and comparing every pair of its cells cost more than the loop's turns in a short call.
bool SeenBefore(std::uint64_t (&seen)[2], const Variant* cell) {
    const std::size_t bit = (reinterpret_cast<std::uintptr_t>(cell) / sizeof(Variant)) % 128;
    const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
    const bool marked = (seen[bit / 64] & mask) != 0;
    seen[bit / 64] |= mask;
    return marked;
}

// An Object register's copy of its cell's value at entry, which it holds until an operation gives
// it another cell: no write of the stretch reaches it, nor the cells written back at the way out.
union TObjectCopy {
    Variant V;
    TObjectCopy() {}
    ~TObjectCopy() {}
};

// Whether register k's cell is an earlier register's.
bool SharesACell(Variant* const* at, std::size_t k) {
    for (std::size_t j = 0; j < k; ++j)
        if (at[j] == at[k]) return true;
    return false;
}

// An Object register's cell and a copy of its value, which must be null or a live object.
bool LoadObject(const TStretchCell& cell, TVOVSymbolTable& table, Variant** at, TNativeSlot* slots, TObjectCopy* copies,
                std::size_t k, std::uint64_t (&seen)[2]) {
    const auto id = static_cast<std::int32_t>(cell.Word);
    if (cell.ById && BorrowsACell(table, id)) return false;
    Variant* v = cell.ById ? table.Entry(id).Addr : reinterpret_cast<Variant*>(cell.Word);
    if (!v || v == &Undefined || !MayEnterObjectRegister(*v)) return false;
    at[k] = v;
    if (SeenBefore(seen, v) && SharesACell(at, k)) return false;
    Variant::RawCopy(copies[k].V, *v);
    slots[k].P = &copies[k].V;
    return true;
}

// The cells of the registers and their values; false when a cell is missing, holds another type
// than the stretch was made for (a fresh register's may hold nothing), or is shared by two
// registers. Held registers are found after; a lent register gets its cell from its element read.
// `at` starts all null: only the registers an entry loads are looked at.
bool LoadRegisters(const std::vector<TStretchCell>& cells, const std::vector<std::uint16_t>& loaded, TVOVSymbolTable& table,
                   Variant** at, TNativeSlot* slots, TObjectCopy* copies) {
    std::uint64_t seen[2] = {0, 0};
    for (const std::uint16_t k : loaded) {
        const TStretchCell& cell = cells[k];
        if (cell.Copies) {
            if (cell.Type == TNativeType::Object) {
                if (!LoadObject(cell, table, at, slots, copies, k, seen)) return false;
                continue;
            }
            // Nothing read yet: the cell keeps what it holds.
            slots[k].P = nullptr;
            at[k] = CopyingCell(table, static_cast<std::int32_t>(cell.Word));
            if (!at[k] || (SeenBefore(seen, at[k]) && SharesACell(at, k))) return false;
            continue;
        }
        if (cell.Lent) {
            if (!BorrowsElementNow(table, static_cast<std::int32_t>(cell.Word))) return false;
            continue;
        }
        Variant* v;
        if (cell.ById) {
            // A symbol that borrows an element's cell may point into a block the array has let go.
            const TVOVSymbolRec& entry = table.Entry(static_cast<std::int32_t>(cell.Word));
            if (BorrowsACell(table, entry)) return false;
            v = entry.Addr;
        } else {
            v = reinterpret_cast<Variant*>(cell.Word);
        }
        if (!v || v == &Undefined) return false;
        const bool empty = v->VType != cell.Code;
        if (empty && !(cell.Fresh && v->VType == varEmpty)) return false;
        at[k] = v;
        if (SeenBefore(seen, v) && SharesACell(at, k)) return false;
        if (cell.Type == TNativeType::Text)
            slots[k].P = v;
        else if (empty)
            slots[k] = {};
        else if (cell.Type == TNativeType::Real)
            slots[k].D = v->VDouble;
        else if (cell.Type == TNativeType::Integer)
            slots[k].I = v->VInteger;
        else
            slots[k].I = v->VBoolean != 0;
    }
    return true;
}

// Each written register goes back as the fast forms store a value of its type; a lent one's
// symbol borrows the element it read last, as the read row leaves it.
void StoreRegisters(const std::vector<TStretchCell>& cells, const std::vector<std::uint16_t>& stored, TVOVSymbolTable& table,
                    Variant* const* at, const TNativeSlot* slots) {
    for (const std::uint16_t k : stored) {
        const TStretchCell& cell = cells[k];
        if (cell.Copies) {
            if (slots[k].P) CopyCell(*at[k], *static_cast<const Variant*>(slots[k].P));
            continue;
        }
        if (cell.Lent) {
            if (at[k]) table.Entry(static_cast<std::int32_t>(cell.Word)).Addr = at[k];
            continue;
        }
        Variant& v = *at[k];
        if (cell.Type == TNativeType::Text) {
            CopyCell(v, *static_cast<const Variant*>(slots[k].P));
            continue;
        }
        if (cell.Fresh) {
            v.VType = cell.Code;
            v.Reserved1 = v.Reserved2 = v.Reserved3 = 0;
        }
        if (cell.Type == TNativeType::Real) {
            v.VDouble = slots[k].D;
        } else if (cell.Type == TNativeType::Integer) {
            v.VBits = static_cast<std::uint32_t>(slots[k].I);
        } else {
            v.VBits = 0;
            v.VBoolean = slots[k].I ? -1 : 0;
        }
    }
}

// Whether every register's cell is one of the table's own (a reference parameter's may be any
// array's element): an inner array a stretch picks is found only while it runs, too late to check
// that no register reads one of its elements beside the writes into it.
bool OnlyTableCells(Variant* const* at, std::size_t count, const TVOVSymbolTable& table) {
    for (std::size_t k = 0; k < count; ++k)
        if (at[k] && !table.IsTableCell(at[k])) return false;
    return true;
}

// A call of a routine of doubles or texts: each argument in a cell as the rows would push it, a
// text one its register's cell as it is.
bool RunMixedCall(TVOVCode& code, const TStretchRoutineCall& call, const TPreparedRoutineCall& ready, const TNativeSlot* r,
                  TNativeSlot& value) {
    TObjectCopy numbers[TStretchRoutineCall::kMaxArguments];
    const Variant* cells[TStretchRoutineCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) {
        const TNativeSlot& slot = r[call.Arguments[j]];
        Variant& number = numbers[j].V;
        switch (call.Kinds[j]) {
        case TNativeType::Integer:
            number.VType = varInteger;
            number.VInteger = slot.I;
            break;
        case TNativeType::Real:
            number.VType = varDouble;
            number.VDouble = slot.D;
            break;
        default: cells[j] = static_cast<const Variant*>(slot.P); continue;
        }
        cells[j] = &number;
    }
    return code.RunPreparedMixedCall(ready, cells, value);
}

// What one run of a stretch prepared for its calls of one kind: the first few are prepared once
// and kept, any later one is prepared again at each of its runs into the spare.
template <class Prepared>
struct TPreparedOnce {
    static constexpr std::size_t kKept = 8;
    Prepared Kept[kKept];
    Prepared Spare;
    std::uint32_t FPrepared = 0;
    // The words for call k; `fresh` when they are still to be prepared.
    Prepared& For(std::size_t k, bool& fresh) {
        fresh = k >= kKept || (FPrepared & (1u << k)) == 0;
        return k < kKept ? Kept[k] : Spare;
    }
    void Done(std::size_t k) {
        if (k < kKept) FPrepared |= 1u << k;
    }
};

}  // namespace

TStretchEnd TCompiledStretch::Run(TVOVCode& code, TVOVSymbolTable& table, TVOVStack& withStack, std::int32_t start,
                                  const bool& terminated) const {
    Variant* at[kMaxRegisters];
    // Only the stretch's own registers start at zero: a short loop entered at every call of its
    // routine would clear all of them at each entry.
    TNativeSlot r[kMaxRegisters];
    std::fill_n(r, FCells.size(), TNativeSlot{});
    std::fill_n(at, FCells.size(), nullptr);
    TObjectCopy copies[kMaxRegisters];
    if (!LoadRegisters(FCells, FLoaded, table, at, r, copies) ||
        (!FFields.empty() && !FindFieldCells(FFields, table, at, FCells.size(), r)) ||
        (!FArrays.empty() && !FindArrays(FArrays, table, at, FCells.size(), r)) ||
        (!FElementFields.empty() && !CheckElementFields(FElementFields, table, at)) ||
        (!FObjectFields.empty() && !CheckElementFields(FObjectFields, table, at)) ||
        (!FLengthReads.empty() && !CheckElementFields(FLengthReads, table, at)) ||
        (FPicksArrays && !OnlyTableCells(at, FCells.size(), table)) ||
        (!FFieldWrites.empty() && !WrittenReferencesHoldCells(FFieldWrites, table)))
        return {start, true, false, true};
    // Each operation goes on to the next through its own jump (the labels' addresses, a compiler
    // extension of both toolchains): a stretch's turn is a few operations of a few instructions.
    static constexpr const void* kLabels[] = {
        &&IntegerAdd, &&IntegerSubtract, &&IntegerMultiply, &&IntegerDivide, &&IntegerRemainder,
        &&IntegerAnd, &&IntegerOr, &&IntegerXor, &&ShiftLeft, &&ShiftRight, &&SignFillShift,
        &&ExactAdd, &&ExactSubtract, &&ExactMultiply,
        &&IntegerLess, &&IntegerLessEqual, &&IntegerGreater, &&IntegerGreaterEqual, &&IntegerEqual, &&IntegerNotEqual,
        &&RealAdd, &&RealSubtract, &&RealMultiply, &&RealDivide,
        &&RealLess, &&RealLessEqual, &&RealGreater, &&RealGreaterEqual, &&RealEqual, &&RealNotEqual,
        &&IntegerNegate, &&IntegerNot, &&RealNegate, &&BooleanNot, &&Increment, &&ToReal, &&Move,
        &&Jump, &&Loop, &&JumpIfFalse, &&JumpIfTrue, &&Miss, &&Leave,
        &&IntegerLessThenJump, &&IntegerLessEqualThenJump, &&IntegerGreaterThenJump, &&IntegerGreaterEqualThenJump,
        &&IntegerEqualThenJump, &&IntegerNotEqualThenJump,
        &&RealLessThenJump, &&RealLessEqualThenJump, &&RealGreaterThenJump, &&RealGreaterEqualThenJump,
        &&RealEqualThenJump, &&RealNotEqualThenJump,
        &&ReadIntegerField, &&ReadRealField,
        &&ReadIntegerElement, &&ReadRealElement, &&ReadBooleanElement,
        &&LendIntegerElement, &&LendRealElement, &&LendBooleanElement,
        &&WriteIntegerElement, &&WriteRealElement, &&WriteBooleanElement,
        &&ReadIntegerElementField, &&ReadRealElementField,
        &&BeginWith, &&EndWith, &&MethodCall, &&RoutineCall, &&MixedRoutineCall,
        &&ObjectsEqual, &&ObjectsDiffer,
        &&ReadIntegerObjectField, &&ReadRealObjectField, &&ReadObjectObjectField, &&MoveObject,
        &&BooleanAnd, &&BooleanOr, &&BooleanXor, &&RealNotGreater, &&RealNotLess, &&RealRoutineCall,
        &&ReadArrayLength, &&TextMember,
        &&LendTextElement, &&ReadTextElement, &&WriteTextElement, &&TextMove,
        &&TextLess, &&TextLessEqual, &&TextGreater, &&TextGreaterEqual, &&TextCharacter, &&TextJoin,
        &&TextEqual, &&TextNotEqual, &&PickInnerArray, &&TextRoutineCall,
        &&ReadRoutineElement, &&RoutineValueCall,
        &&MoveObjectElement, &&BindObjectReference, &&WriteIntegerObjectField, &&WriteRealObjectField, &&HaltOrNop,
        &&ReadIntegerBoundField, &&ReadRealBoundField,
    };
    static_assert(std::size(kLabels) == std::size_t(C::ReadRealBoundField) + 1);
    // The calls and member reads this run prepared once (the first few of the stretch's).
    TPreparedOnce<TPreparedMethodCall> preparedMethods;
    TPreparedOnce<TPreparedRoutineCall> preparedRoutines;
    TPreparedOnce<TPreparedTextMember> preparedTexts;
    TPreparedValueCalls preparedValueCalls;
    constexpr std::size_t kPreparedCalls = TPreparedOnce<TPreparedMethodCall>::kKept;
    // The text cell whose text the box kept for texts holds now, as the text member reads leave it.
    const Variant* boxedText = nullptr;
    // The pure host routine calls whose routine this run has found unchanged.
    std::uint32_t checkedRealCalls = 0;
    std::uint32_t checkedTextCalls = 0;
    // The bytes a pure text routine made last, kept so that short texts cost no allocation.
    std::string madeText;
    const TStretchOp* const ops = FOps.data();
    const TStretchOp* op = ops + FRowOps[static_cast<std::size_t>(start - FFirst)];
#define GO_ON goto* kLabels[std::size_t((++op)->Code)]
#define JUMP goto* kLabels[std::size_t((op = ops + op->Next)->Code)]
#define A r[op->A]
#define B r[op->B]
#define R r[op->R]
// The comparison's result is stored, then the jump after it taken on false, or passed.
#define COMPARED_THEN_JUMP(value) \
    if (!(R.I = (value))) {      \
        ++op;                    \
        JUMP;                    \
    }                            \
    ++op;                        \
    GO_ON
// An element of the type the result register holds, at an index inside the array's length.
#define READ_ELEMENT(code, value, lend)                     \
    {                                                       \
        Variant* e = ElementInRange(B.P, A.I);              \
        if (!e || e->VType != (code)) goto Miss;            \
        R.value;                                            \
        if (lend) at[ResultOf(op)] = e;                          \
    }                                                       \
    GO_ON
// The element stays in the copying register, for the read result's cell at the way out; it still
// holds its object then, since no element write of a stretch replaces an object (see
// PutNativeElement).
#define READ_ELEMENT_FIELD(code, value)                                                   \
    {                                                                                    \
        const TStretchElementField& read = FElementFields[std::size_t(op->Next)];        \
        Variant* e = nullptr;                                                            \
        const Variant* field = ElementFieldCell(B.P, A.I, read, e);                      \
        if (!field || field->VType != (code)) goto Miss;                                 \
        R.value;                                                                         \
        r[read.Read.Slot].P = e;                                                         \
    }                                                                                    \
    GO_ON
// A field of the object an Object register holds, of the type its result register holds.
#define READ_OBJECT_FIELD(test, value)                                                                         \
    {                                                                                                         \
        const Variant* field = FieldCellOf(RegisterObject(*static_cast<const Variant*>(A.P)), FObjectFields[std::size_t(op->Next)]); \
        if (!field || !(test)) goto Miss;                                                                     \
        R.value;                                                                                              \
    }                                                                                                         \
    GO_ON
// Two texts in the order of the rows' fast forms; a register's cell may hold no text (a fresh one).
#define TEXTS_COMPARED(relation)                                                   \
    {                                                                             \
        const Variant& x = *static_cast<const Variant*>(A.P);                     \
        const Variant& y = *static_cast<const Variant*>(B.P);                     \
        if (x.VType != varString || y.VType != varString) goto Miss;              \
        R.I = CompareTextBytes(x, y) relation 0;                                  \
    }                                                                             \
    GO_ON
#define WRITE_ELEMENT(code, bits)                                         \
    if (!PutNativeElement(ElementInRange(B.P, A.I), (code), (bits))) goto Miss; \
    GO_ON
    goto* kLabels[std::size_t(op->Code)];
IntegerAdd: R.I = TO::Sum(A.I, B.I); GO_ON;
IntegerSubtract: R.I = TO::Difference(A.I, B.I); GO_ON;
IntegerMultiply: R.I = TO::Product(A.I, B.I); GO_ON;
IntegerDivide:
    if (!TO::Quotient(A.I, B.I, R.I)) goto Miss;
    GO_ON;
IntegerRemainder:
    if (!TO::Remainder(A.I, B.I, R.I)) goto Miss;
    GO_ON;
IntegerAnd: R.I = A.I & B.I; GO_ON;
IntegerOr: R.I = A.I | B.I; GO_ON;
IntegerXor: R.I = A.I ^ B.I; GO_ON;
ShiftLeft: R.I = TO::ShiftLeft(A.I, B.I); GO_ON;
ShiftRight: R.I = TO::ShiftRight(A.I, B.I); GO_ON;
SignFillShift:
    if (!TO::SignFillShift(A.I, B.I, R.I)) goto Miss;
    GO_ON;
ExactAdd:
    if (!TO::FitsInteger(TO::ExactSum(A.I, B.I))) goto Miss;
    R.I = std::int32_t(TO::ExactSum(A.I, B.I));
    GO_ON;
ExactSubtract:
    if (!TO::FitsInteger(TO::ExactDifference(A.I, B.I))) goto Miss;
    R.I = std::int32_t(TO::ExactDifference(A.I, B.I));
    GO_ON;
ExactMultiply:
    if (!TO::FitsInteger(TO::ExactProduct(A.I, B.I))) goto Miss;
    R.I = std::int32_t(TO::ExactProduct(A.I, B.I));
    GO_ON;
IntegerLess: R.I = A.I < B.I; GO_ON;
IntegerLessEqual: R.I = A.I <= B.I; GO_ON;
IntegerGreater: R.I = A.I > B.I; GO_ON;
IntegerGreaterEqual: R.I = A.I >= B.I; GO_ON;
IntegerEqual: R.I = A.I == B.I; GO_ON;
IntegerNotEqual: R.I = A.I != B.I; GO_ON;
RealAdd:
    if (!TO::IsFinite(A.D + B.D)) goto Miss;
    R.D = A.D + B.D;
    GO_ON;
RealSubtract:
    if (!TO::IsFinite(A.D - B.D)) goto Miss;
    R.D = A.D - B.D;
    GO_ON;
RealMultiply:
    if (!TO::IsFinite(A.D * B.D)) goto Miss;
    R.D = A.D * B.D;
    GO_ON;
RealDivide:
    if (!TO::RealQuotient(A.D, B.D, R.D)) goto Miss;
    GO_ON;
RealLess: R.I = TO::RealLess(A.D, B.D); GO_ON;
RealLessEqual: R.I = TO::RealNotGreater(A.D, B.D); GO_ON;
RealGreater: R.I = TO::RealGreater(A.D, B.D); GO_ON;
RealGreaterEqual: R.I = TO::RealNotLess(A.D, B.D); GO_ON;
RealEqual: R.I = TO::RealSame(A.D, B.D); GO_ON;
RealNotEqual: R.I = TO::RealDiffers(A.D, B.D); GO_ON;
IntegerNegate: R.I = TO::Negation(A.I); GO_ON;
IntegerNot: R.I = ~A.I; GO_ON;
RealNegate: R.D = -A.D; GO_ON;
BooleanNot: R.I = !A.I; GO_ON;
Increment: R.I = TO::Successor(A.I); GO_ON;
ToReal: R.D = A.I; GO_ON;
Move: R = A; GO_ON;
Loop:
    if (StopAskedFromOutside(terminated)) {
        LeaveCells(table, at, r);
        return {op->Row, false};  // the row the jump goes to
    }
    JUMP;
Jump: JUMP;
JumpIfFalse:
    if (!A.I) JUMP;
    GO_ON;
JumpIfTrue:
    if (A.I) JUMP;
    GO_ON;
IntegerLessThenJump: COMPARED_THEN_JUMP(A.I < B.I);
IntegerLessEqualThenJump: COMPARED_THEN_JUMP(A.I <= B.I);
IntegerGreaterThenJump: COMPARED_THEN_JUMP(A.I > B.I);
IntegerGreaterEqualThenJump: COMPARED_THEN_JUMP(A.I >= B.I);
IntegerEqualThenJump: COMPARED_THEN_JUMP(A.I == B.I);
IntegerNotEqualThenJump: COMPARED_THEN_JUMP(A.I != B.I);
RealLessThenJump: COMPARED_THEN_JUMP(TO::RealLess(A.D, B.D));
RealLessEqualThenJump: COMPARED_THEN_JUMP(TO::RealNotGreater(A.D, B.D));
RealGreaterThenJump: COMPARED_THEN_JUMP(TO::RealGreater(A.D, B.D));
RealGreaterEqualThenJump: COMPARED_THEN_JUMP(TO::RealNotLess(A.D, B.D));
RealEqualThenJump: COMPARED_THEN_JUMP(TO::RealSame(A.D, B.D));
RealNotEqualThenJump: COMPARED_THEN_JUMP(TO::RealDiffers(A.D, B.D));
// A field that holds another type now is read by the rows, from its reference row.
ReadIntegerField:
    if (static_cast<const Variant*>(A.P)->VType != varInteger) goto Miss;
    R.I = static_cast<const Variant*>(A.P)->VInteger;
    GO_ON;
ReadRealField:
    if (static_cast<const Variant*>(A.P)->VType != varDouble) goto Miss;
    R.D = static_cast<const Variant*>(A.P)->VDouble;
    GO_ON;
ReadIntegerElement: READ_ELEMENT(varInteger, I = e->VInteger, false);
ReadRealElement: READ_ELEMENT(varDouble, D = e->VDouble, false);
ReadBooleanElement: READ_ELEMENT(varBoolean, I = e->VBoolean != 0, false);
LendIntegerElement: READ_ELEMENT(varInteger, I = e->VInteger, true);
LendRealElement: READ_ELEMENT(varDouble, D = e->VDouble, true);
LendBooleanElement: READ_ELEMENT(varBoolean, I = e->VBoolean != 0, true);
WriteIntegerElement: WRITE_ELEMENT(varInteger, static_cast<std::uint32_t>(R.I));
WriteRealElement: WRITE_ELEMENT(varDouble, std::bit_cast<std::uint64_t>(R.D));
WriteBooleanElement: WRITE_ELEMENT(varBoolean, R.I ? 0xFFFFu : 0u);
ReadIntegerElementField: READ_ELEMENT_FIELD(varInteger, I = field->VInteger);
ReadRealElementField: READ_ELEMENT_FIELD(varDouble, D = field->VDouble);
BeginWith:
    withStack.Push(TVOVStackItem(FRows[std::size_t(op->Row - FFirst)].Arg1));
    GO_ON;
EndWith:
    if (withStack.Count() > 0) withStack.Pop();
    GO_ON;
MethodCall: {
    const auto k = std::size_t(op->Next);
    const TStretchMethodCall& call = FMethodCalls[k];
    bool fresh = false;
    TPreparedMethodCall& ready = preparedMethods.For(k, fresh);
    if (fresh) {
        if (!code.PrepareStretchMethodCall(call, ready)) goto Miss;
        preparedMethods.Done(k);
    }
    std::int32_t arguments[TStretchMethodCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) arguments[j] = r[call.Arguments[j]].I;
    std::int32_t value = 0;
    if (!code.RunPreparedMethodCall(ready, arguments, value)) goto Miss;
    if (call.TakesResult) R.I = value;
    GO_ON;
}
// The routine call's words, and the compiled routine this run found for it the first time.
#define PREPARED_ROUTINE_CALL                                                                \
    const auto k = std::size_t(op->Next);                                                    \
    const TStretchRoutineCall& call = FRoutineCalls[k];                                      \
    bool fresh = false;                                                                      \
    TPreparedRoutineCall& ready = preparedRoutines.For(k, fresh);                            \
    if (fresh) {                                                                             \
        if (!code.PrepareStretchRoutineCall(call, ready)) goto Miss;                         \
        preparedRoutines.Done(k);                                                            \
    }
RoutineCall: {
    PREPARED_ROUTINE_CALL
    std::int32_t arguments[TStretchRoutineCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) arguments[j] = r[call.Arguments[j]].I;
    std::int32_t value = 0;
    if (!code.RunPreparedRoutineCall(ready, arguments, value)) goto Miss;
    if (call.TakesResult) R.I = value;
    GO_ON;
}
MixedRoutineCall: {
    PREPARED_ROUTINE_CALL
    TNativeSlot value;
    if (!RunMixedCall(code, call, ready, r, value)) goto Miss;
    if (call.TakesResult) R = value;
    GO_ON;
}
ObjectsEqual:
ObjectsDiffer: {
    const int same = SameObjects(*static_cast<const Variant*>(A.P), *static_cast<const Variant*>(B.P));
    if (same < 0) goto Miss;
    R.I = same == (op->Code == C::ObjectsEqual);
    GO_ON;
}
ReadIntegerObjectField: READ_OBJECT_FIELD(field->VType == varInteger, I = field->VInteger);
ReadRealObjectField: READ_OBJECT_FIELD(field->VType == varDouble, D = field->VDouble);
ReadObjectObjectField: READ_OBJECT_FIELD(IsCopiedObjectValue(*field), P = field);
MoveObject:
    if (!MoveObjectCounted(*static_cast<const Variant*>(A.P), *static_cast<const Variant*>(R.P))) goto Miss;
    R.P = A.P;
    GO_ON;
BooleanAnd: R.I = A.I && B.I; GO_ON;
BooleanOr: R.I = A.I || B.I; GO_ON;
BooleanXor: R.I = (A.I != 0) != (B.I != 0); GO_ON;
RealNotGreater: R.I = !(A.D > B.D); GO_ON;
RealNotLess: R.I = !(A.D < B.D); GO_ON;
RealRoutineCall: {
    const auto k = std::size_t(op->Next);
    const TStretchRealCall& call = FRealCalls[k];
    if (k >= kPreparedCalls || (checkedRealCalls & (1u << k)) == 0) {
        if (code.PureRealRoutineAt(call.CallRow) != call.Native) goto Miss;
        if (k < kPreparedCalls) checkedRealCalls |= 1u << k;
    }
    double arguments[TStretchRealCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) arguments[j] = r[call.Arguments[j]].D;
    double value;
    if (!call.Native(arguments, value)) goto Miss;
    R.D = value;
    code.ParamCount = call.ArgumentCount;  // as the call row leaves it
    GO_ON;
}
// No operation of a stretch resizes an array it holds: the length is the one the rows would read.
ReadArrayLength: R.I = static_cast<const TVOVArray*>(B.P)->GetLength(); GO_ON;
TextMember: {
    const auto k = std::size_t(op->Next);
    const TStretchTextMember& read = FTextMembers[k];
    bool fresh = false;
    TPreparedTextMember& ready = preparedTexts.For(k, fresh);
    if (fresh) {
        if (!code.PrepareStretchTextMember(read, ready)) goto Miss;
        preparedTexts.Done(k);
        if (ready.BoxHoldsText) boxedText = ready.Text;
    }
    // The reference row gives the box the text it reads (a loop reading two texts in turn).
    if (boxedText != ready.Text) {
        ready.Box->SetDefaultValue(*ready.Text);
        boxedText = ready.Text;
    }
    std::int32_t arguments[TStretchTextMember::kMaxArguments];
    for (int j = 0; j < read.ArgumentCount; ++j) arguments[j] = r[read.Arguments[j]].I;
    std::int32_t value = 0;
    if (!ready.Native(ready.Text->Text(), arguments, value)) goto Miss;
    R.I = value;
    if (ready.CountsArguments) code.ParamCount = read.ArgumentCount;  // as the call row leaves it
    GO_ON;
}
// An element holding a text, lent: R's symbol borrows it at the way out, as the read row leaves it.
LendTextElement: {
    Variant* e = ElementInRange(B.P, A.I);
    if (!e || e->VType != varString) goto Miss;
    R.P = e;
    at[ResultOf(op)] = e;
    GO_ON;
}
// A text's copy goes into R's own cell at once, as the read row puts it there.
ReadTextElement: {
    const Variant* e = ElementInRange(B.P, A.I);
    if (!e || e->VType != varString) goto Miss;
    Variant* own = at[ResultOf(op)];
    CopyCell(*own, *e);
    R.P = own;
    GO_ON;
}
// The element takes a copy of R's text, as the write row leaves it; an element holding an object
// or anything else that owns more than a text is left to the rows, which release it.
WriteTextElement: {
    Variant* e = ElementInRange(B.P, A.I);
    const Variant& value = *static_cast<const Variant*>(R.P);
    if (!e || value.VType != varString || (e->VType != varString && !OwnsNothing(e->VType))) goto Miss;
    CopyCell(*e, value);
    GO_ON;
}
TextMove: {
    const Variant& value = *static_cast<const Variant*>(A.P);
    if (value.VType != varString) goto Miss;
    Variant* own = at[ResultOf(op)];
    CopyCell(*own, value);
    R.P = own;
    GO_ON;
}
TextLess: TEXTS_COMPARED(<);
TextLessEqual: TEXTS_COMPARED(<=);
TextGreater: TEXTS_COMPARED(>);
TextGreaterEqual: TEXTS_COMPARED(>=);
TextEqual: TEXTS_COMPARED(==);
TextNotEqual: TEXTS_COMPARED(!=);
// An element holding no plain array is read by the rows, from the outer index's push.
PickInnerArray: {
    Variant* e = ElementInRange(B.P, A.I);
    TVOVArray* inner = e ? PlainArrayHeld(*e) : nullptr;
    if (!inner) goto Miss;
    R.P = e;
    r[op->Next].P = inner;
    GO_ON;
}
// A position outside the text leaves at the push, where the rows raise "Index out of range".
TextCharacter: {
    const std::string_view bytes = BytesOf(*static_cast<const Variant*>(B.P));
    if (static_cast<const Variant*>(B.P)->VType != varString || A.I < 1 || std::size_t(A.I) > bytes.size()) goto Miss;
    Variant* own = at[ResultOf(op)];
    PutCharacterCell(*own, bytes[std::size_t(A.I) - 1]);
    R.P = own;
    GO_ON;
}
// A text R's cell alone holds takes B's bytes at its end when it is A's (`s = s + t`), where the
// fast form makes a new text and frees the old one at every turn; the bytes are the same.
TextJoin: {
    const Variant& x = *static_cast<const Variant*>(A.P);
    const Variant& y = *static_cast<const Variant*>(B.P);
    if (x.VType != varString || y.VType != varString) goto Miss;
    Variant* own = at[ResultOf(op)];
    if (&x == own && &y != own && GetRefCount(x) == 1) {
        own->VString->Value.append(BytesOf(y));
    } else if (own != &x && own != &y && GetRefCount(*own) == 1) {
        // A text the cell alone holds (what the join left there last turn) takes the bytes in its
        // own room, where a new text would be made and copied at every turn.
        std::string& bytes = own->VString->Value;
        bytes.assign(BytesOf(x));
        bytes.append(BytesOf(y));
        own->Reserved1 = own->Reserved2 = own->Reserved3 = 0;
    } else {
        *own = Variant(x.Text() + y.Text());
    }
    R.P = own;
    GO_ON;
}
// The routine is the one translated for (a host may have replaced it while the run was paused);
// the text goes where the call row's store puts it.
TextRoutineCall: {
    const auto k = std::size_t(op->Next);
    const TStretchTextCall& call = FTextCalls[k];
    if (k >= kPreparedCalls || (checkedTextCalls & (1u << k)) == 0) {
        if (code.PureTextRoutineAt(call.CallRow) != call.Native) goto Miss;
        if (k < kPreparedCalls) checkedTextCalls |= 1u << k;
    }
    std::int32_t arguments[TStretchTextCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) arguments[j] = r[call.Arguments[j]].I;
    if (!call.Native(arguments, madeText)) goto Miss;
    Variant* own = at[ResultOf(op)];
    PutTextCell(*own, madeText);
    R.P = own;
    code.ParamCount = call.ArgumentCount;  // as the call row leaves it
    GO_ON;
}
// The variable's register holds the element read last, as the temporary's does; before its first
// read in a run the variable's own cell holds what the assignment would put its value over.
ReadRoutineElement: {
    Variant* e = ElementInRange(B.P, A.I);
    TNativeSlot& variable = r[op->Next];
    if (!e || !PutsRoutineValue(*e, variable.P ? nullptr : at[op->Next])) goto Miss;
    if (FCells[ResultOf(op)].Lent)
        at[ResultOf(op)] = e;
    else
        R.P = e;
    variable.P = e;
    GO_ON;
}
RoutineValueCall: {
    const auto k = std::size_t(op->Next);
    const TStretchRoutineCall& call = FRoutineCalls[k];
    const Variant& held = A.P ? *static_cast<const Variant*>(A.P) : *at[FirstOperandOf(op)];
    const TPreparedRoutineCall* ready = preparedValueCalls.For(code, call, k, held);
    if (!ready) goto Miss;
    std::int32_t arguments[TStretchRoutineCall::kMaxArguments];
    for (int j = 0; j < call.ArgumentCount; ++j) arguments[j] = r[call.Arguments[j]].I;
    std::int32_t value = 0;
    if (!code.RunPreparedRoutineCall(*ready, arguments, value)) goto Miss;
    if (call.TakesResult) R.I = value;
    GO_ON;
}
// The element's object goes into R as the assignment puts it (a plain live object, counted).
MoveObjectElement: {
    Variant* e = ElementInRange(B.P, A.I);
    if (!e || e->VType != varScriptObject || !IsCopiedObjectValue(*e) || !MoveObjectCounted(*e, *static_cast<const Variant*>(R.P)))
        goto Miss;
    R.P = e;
    at[std::size_t(op->Next)] = e;
    GO_ON;
}
BindObjectReference: {
    const TStretchFieldWrite& write = FFieldWrites[std::size_t(op->Next)];
    TZOVOrovuzObject* object = RegisterObject(*static_cast<const Variant*>(A.P));
    if (!BindsForWrite(object, FRows[std::size_t(write.PutRow - FFirst)])) goto Miss;
    r[write.Slot].P = object;
    GO_ON;
}
// The number goes over the number the field holds, through the object the reference's register
// bound (none: the rows bind it).
#define WRITE_OBJECT_FIELD(code, bits)                                                                  \
    {                                                                                                   \
        const TStretchFieldWrite& write = FFieldWrites[std::size_t(op->Next)];                          \
        const TVOVCodeRec& put = FRows[std::size_t(write.PutRow - FFirst)];                             \
        if (!PutNativeElement(NumberFieldCell(A.P, put, write.NameIndex), (code), (bits))) goto Miss; \
    }                                                                                                   \
    GO_ON
WriteIntegerObjectField: WRITE_OBJECT_FIELD(varInteger, static_cast<std::uint32_t>(R.I));
WriteRealObjectField: WRITE_OBJECT_FIELD(varDouble, std::bit_cast<std::uint64_t>(R.D));
HaltOrNop:
    if (code.StaticInitRun) goto Miss;
    GO_ON;
#define READ_BOUND_FIELD(code, value)                                                                                       \
    {                                                                                                                      \
        const Variant* field = FieldCellOf(RegisterObject(*static_cast<const Variant*>(A.P)), FBoundReads[std::size_t(op->Next)]); \
        if (!field || field->VType != (code)) goto Miss;                                                                   \
        R.value;                                                                                                           \
    }                                                                                                                      \
    GO_ON
ReadIntegerBoundField: READ_BOUND_FIELD(varInteger, I = field->VInteger);
ReadRealBoundField: READ_BOUND_FIELD(varDouble, D = field->VDouble);
Miss:
    LeaveCells(table, at, r);
    return {op->Row, true, op->Code == C::Miss};
Leave:
    LeaveCells(table, at, r);
    return {op->Row, false};
#undef GO_ON
#undef JUMP
#undef A
#undef B
#undef R
#undef COMPARED_THEN_JUMP
#undef READ_ELEMENT
#undef READ_ELEMENT_FIELD
#undef READ_OBJECT_FIELD
#undef PREPARED_ROUTINE_CALL
#undef WRITE_ELEMENT
#undef TEXTS_COMPARED
#undef WRITE_OBJECT_FIELD
#undef READ_BOUND_FIELD
}

void TCompiledStretch::PlanEntry() {
    for (std::size_t k = 0; k < FCells.size(); ++k) {
        TStretchCell& cell = FCells[k];
        if (cell.Type != TNativeType::Scratch && cell.Type != TNativeType::Held && cell.Type != TNativeType::Object)
            cell.Code = CodeOfNative(cell.Type);
        if (cell.Copies || (cell.Type != TNativeType::Scratch && cell.Type != TNativeType::Held)) FLoaded.push_back(std::uint16_t(k));
        if (cell.Written && cell.Type != TNativeType::Scratch) FStored.push_back(std::uint16_t(k));
    }
    FHoldsHeapValues = !FFields.empty() || !FArrays.empty() || !FElementFields.empty() || !FMethodCalls.empty() || FHoldsObjects ||
                       !FTextMembers.empty() || !FFieldWrites.empty();
}

void TCompiledStretch::LeaveCells(TVOVSymbolTable& table, Variant* const* at, const TNativeSlot* slots) const {
    StoreRegisters(FCells, FStored, table, at, slots);
    if (!FFieldWrites.empty()) BindWrittenReferences(FFieldWrites, table, slots);
}
