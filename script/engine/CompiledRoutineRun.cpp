// The run of a compiled routine: registers on one array and return points on one stack, both
// kept from run to run, so that a call is a few copies and a jump and allocates nothing once they
// have grown to the program's depth.
#include <algorithm>

#include "script/engine/CodeRows.h"
#include "script/engine/CompiledObjects.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypedOperations.h"

// The array grown to hold `end` registers (which moves it: callers take their frames' addresses
// anew); out of line, since it runs only while the runs reach deeper than before.
void TCompiledRoutines::GrowRegisters(std::size_t end) {
    FRegisters.resize(std::max<std::size_t>(end, 2 * FRegisters.size() + 64));
    FObjects.resize(FRegisters.size(), nullptr);
}

namespace {

// A frame's constants follow its own registers.
// (A routine has a few: a plain loop copies them faster than a call would.)
void PlaceConstants(const TCompiledRoutine& routine, std::int32_t* frame) {
    const std::size_t count = routine.Constants.size();
    std::int32_t* to = frame + (static_cast<std::size_t>(routine.Registers) - count);
    for (std::size_t k = 0; k < count; ++k) to[k] = routine.Constants[k];
}

// Inside a routine the rows add, subtract, multiply and negate exactly, turning to doubles past 32
// bits: the compiled call gives those cases back.
bool Exactly(std::int64_t x, std::int32_t& result) {
    if (!TypedOperations::FitsInteger(x)) return false;
    result = static_cast<std::int32_t>(x);
    return true;
}

// A loop looks at the stop flag on its way back, as the rows' run loop would after each row;
// false gives up.
bool JumpTo(std::int32_t target, const TCompiledStep* steps, const TCompiledStep*& step, const TCompiledRoutines::TRunLimits& limits) {
    if (target < step - steps && *limits.Stop) return false;
    step = steps + target;
    return true;
}

// A double result outside the finite range is the rows' to report.
bool Finite(double x, double& result) {
    if (!TypedOperations::IsFinite(x)) return false;
    result = x;
    return true;
}

// Texts joined into `out`, which may be either of them.
void Join(std::string& out, const std::string& left, const std::string& right) {
    if (&out == &right) {
        out.insert(0, left);
        return;
    }
    if (&out != &left) out.assign(left);
    out.append(right);
}

}  // namespace

// The rows leave a result symbol outside the frame holding the last result given. Its cell holds
// nothing but the results of its routine: integers and Booleans own nothing (the caller stores
// those); a double or a text is register `r`'s.
void TCompiledRoutines::KeepMixedResult(const TCompiledRoutine& routine, std::int32_t value, std::int32_t r) {
    Variant& cell = *routine.ResultCell;
    switch (routine.ResultKind) {
    case TCompiledKind::Real:
        EmptyCell(cell);
        cell.VType = varDouble;
        cell.VDouble = FReals[static_cast<std::size_t>(r)];
        return;
    case TCompiledKind::Text: cell = Variant(FTexts[static_cast<std::size_t>(r)]); return;
    default: return PutCompiledValue(cell, routine.ResultIsBoolean(), value);
    }
}

bool TCompiledRoutines::EnterMixed(std::int32_t index, const Variant* const* arguments, std::int32_t* inputs) {
    const TCompiledRoutine& routine = FRoutines[static_cast<std::size_t>(index)];
    const auto registers = static_cast<std::size_t>(routine.Registers);
    if (FReals.size() < registers) FReals.resize(registers);
    if (FTexts.size() < registers) FTexts.resize(registers);
    // Another routine's arguments may land on this one's constants.
    if (FConstantsPlaced != index) FConstantsPlaced = -1;
    for (std::size_t k = 0; k < routine.ParamKinds.size(); ++k) {
        const Variant& argument = *arguments[k];
        inputs[k] = 0;
        switch (routine.ParamKinds[k]) {
        case TCompiledKind::Integer:
            if (argument.VType != varInteger) return false;
            inputs[k] = argument.VInteger;
            break;
        case TCompiledKind::Real:
            if (argument.VType != varDouble) return false;
            FReals[k] = argument.VDouble;
            break;
        case TCompiledKind::Text:
            if (argument.VType != varString) return false;
            FTexts[k].assign(argument.Text());
            break;
        case TCompiledKind::Boolean: return false;
        }
    }
    // No step writes a constant's register: they hold their values until another routine's run.
    if (FConstantsPlaced == index) return true;
    for (const auto& [r, value] : routine.RealConstants) FReals[static_cast<std::size_t>(r)] = value;
    for (const auto& [r, value] : routine.TextConstants) FTexts[static_cast<std::size_t>(r)].assign(value);
    FConstantsPlaced = index;
    return true;
}

Variant TCompiledRoutines::MixedResult(const TCompiledRoutine& routine, std::int32_t value) const {
    switch (routine.ResultKind) {
    case TCompiledKind::Boolean: return Variant(value != 0);
    case TCompiledKind::Real: return Variant(FReals[static_cast<std::size_t>(FReturned)]);
    case TCompiledKind::Text: return Variant(FTexts[static_cast<std::size_t>(FReturned)]);
    case TCompiledKind::Integer: break;
    }
    return Variant(value);
}

// The value cell of the field a read step reads from the object its holder register holds, where
// the rows' one-step read would find it now: the call row still follows the reference row, which
// remembers a field of the object's class at a place its property list still has. Null when the
// rows are to read it (null, another class, a changed list).
[[gnu::always_inline]] inline const Variant* TCompiledRoutines::FieldCell(const TCompiledRoutine& routine, const TCompiledStep& s,
                                                                         std::size_t base, const TVOVCodeRec* rows) const {
    const TCompiledRoutine::TFieldRead& read = routine.FieldReads[static_cast<std::size_t>(s.Right)];
    const TZOVOrovuzObject* object = RegisterObject(*FObjects[base + static_cast<std::size_t>(s.Left)]);
    const TVOVCodeRec& reference = rows[read.Row];
    if (!object || reference.Arg1Cache == 0 || rows[read.Row + 1].Op != OP_CALL ||
        reinterpret_cast<std::intptr_t>(object->ClassRec) != reference.Arg1Cache)
        return nullptr;
    const TVOVProperty* slot = SlotAtPlace(object->PropertyList, reference.Arg2Cache, read.NameIndex,
                                           reinterpret_cast<const TVOVMemberRec*>(reference.ResCache));
    return slot ? slot->PTerminalValue() : nullptr;
}

// One step of a routine taking objects on its frame at `base` (`outermost`: the activation the
// rows entered); false gives up.
[[gnu::always_inline]] inline bool TCompiledRoutines::ObjectStep(const TCompiledRoutine& routine, const TCompiledStep& s, std::size_t base,
                                                                bool outermost, const TVOVCodeRec* rows, std::int32_t* r) {
    const Variant* cell = nullptr;
    switch (s.Op) {
    case TCompiledOp::ReadIntegerField:
        cell = FieldCell(routine, s, base, rows);
        if (!cell || cell->VType != varInteger) return false;
        r[s.Res] = cell->VInteger;
        break;
    case TCompiledOp::ReadObjectField:
        cell = FieldCell(routine, s, base, rows);
        if (!cell || !IsCopiedObjectValue(*cell)) return false;
        FObjects[base + static_cast<std::size_t>(s.Res)] = cell;
        break;
    case TCompiledOp::ObjectIsNull: r[s.Res] = FObjects[base + static_cast<std::size_t>(s.Left)]->VType == s.Right; return true;
    case TCompiledOp::ObjectIsNotNull: r[s.Res] = FObjects[base + static_cast<std::size_t>(s.Left)]->VType != s.Right; return true;
    default: return false;
    }
    FReadAField = true;
    if (outermost) FLastReads[static_cast<std::size_t>(routine.FieldReads[static_cast<std::size_t>(s.Right)].Slot)] = {cell, s.Right};
    return true;
}

// A call's object arguments into the callee's frame (only a routine taking objects passes any).
[[gnu::always_inline]] inline void TCompiledRoutines::PassObjects(const TCompiledRoutine& callee, const std::int32_t* argument, std::size_t base,
                                                                 std::size_t calleeBase) {
    if (callee.ObjectParams == 0) return;
    const Variant** objects = FObjects.data();
    for (std::int32_t k = 0; k < callee.Params; ++k)
        if (callee.ObjectParams & (std::uint64_t{1} << k)) objects[calleeBase + static_cast<std::size_t>(k)] = objects[base + static_cast<std::size_t>(argument[k])];
}

// A method's fields go back into its caller's registers they came from, before its result.
[[gnu::always_inline]] inline void TCompiledRoutines::TakeFieldsBack(const TCompiledRoutine& callee, const TReturnPoint& back,
                                                                    const std::int32_t* frame) {
    const TCompiledStep& call = back.Next[-1];
    const std::int32_t* field = back.Routine->Arguments.data() + call.Right + callee.Params;
    std::int32_t* r = FRegisters.data() + back.Base;
    const auto count = static_cast<std::int32_t>(callee.Fields.size());
    for (std::int32_t k = 0; k < count; ++k) r[field[k]] = frame[callee.Params + k];
}

// One step of a routine of doubles or texts on its registers, the first; false gives up.
[[gnu::always_inline]] inline bool TCompiledRoutines::MixedStep(const TCompiledStep& s, std::int32_t* r) {
    namespace ops = TypedOperations;
    double* const d = FReals.data();
    std::string* const t = FTexts.data();
    switch (s.Op) {
    case TCompiledOp::CopyReal: d[s.Res] = d[s.Left]; break;
    case TCompiledOp::CopyText: t[s.Res] = t[s.Left]; break;
    case TCompiledOp::IntegerToReal: d[s.Res] = r[s.Left]; break;
    case TCompiledOp::RealAdd:
        if (!Finite(d[s.Left] + d[s.Right], d[s.Res])) return false;
        break;
    case TCompiledOp::RealSubtract:
        if (!Finite(d[s.Left] - d[s.Right], d[s.Res])) return false;
        break;
    case TCompiledOp::RealMultiply:
        if (!Finite(d[s.Left] * d[s.Right], d[s.Res])) return false;
        break;
    case TCompiledOp::RealDivide:
        if (!ops::RealQuotient(d[s.Left], d[s.Right], d[s.Res])) return false;
        break;
    case TCompiledOp::RealNegate: d[s.Res] = -d[s.Left]; break;
    case TCompiledOp::RealLess: r[s.Res] = ops::RealLess(d[s.Left], d[s.Right]); break;
    case TCompiledOp::RealNotGreater: r[s.Res] = ops::RealNotGreater(d[s.Left], d[s.Right]); break;
    case TCompiledOp::RealGreater: r[s.Res] = ops::RealGreater(d[s.Left], d[s.Right]); break;
    case TCompiledOp::RealNotLess: r[s.Res] = ops::RealNotLess(d[s.Left], d[s.Right]); break;
    case TCompiledOp::RealSame: r[s.Res] = ops::RealSame(d[s.Left], d[s.Right]); break;
    case TCompiledOp::RealDiffers: r[s.Res] = ops::RealDiffers(d[s.Left], d[s.Right]); break;
    case TCompiledOp::Concatenate: Join(t[s.Res], t[s.Left], t[s.Right]); break;
    case TCompiledOp::TextsSame: r[s.Res] = t[s.Left] == t[s.Right]; break;
    case TCompiledOp::TextsDiffer: r[s.Res] = t[s.Left] != t[s.Right]; break;
    default: return false;
    }
    return true;
}

// A routine of doubles or texts calls nothing and nothing compiled calls it: its registers are
// the first. It and a routine taking objects run with Mixed steps; the run of the others keeps to
// integers.
template <bool Mixed>
bool TCompiledRoutines::RunSteps(std::int32_t index, const std::int32_t* inputs, const TRunLimits& limits, TOutcome& outcome) {
    namespace ops = TypedOperations;
    const TCompiledRoutine* routine = &FRoutines[static_cast<std::size_t>(index)];
    std::size_t base = 0;
    if (static_cast<std::size_t>(routine->Registers) > FRegisters.size()) GrowRegisters(static_cast<std::size_t>(routine->Registers));
    std::int32_t* r = FRegisters.data();
    const auto inputCount = static_cast<std::size_t>(routine->Inputs);
    for (std::size_t k = 0; k < inputCount; ++k) r[k] = inputs[k];
    if (routine->HasGlobals) [[unlikely]]
        for (std::size_t k = 0; k < routine->Globals.size(); ++k) r[routine->Globals[k].Register] = inputs[inputCount + k];
    PlaceConstants(*routine, r);
    const TCompiledStep* steps = routine->Steps.data();
    const TCompiledStep* step = steps;
    // Return points for every level the limit allows, so that a call only stores one.
    if (limits.Depth <= 0) return false;
    if (FReturns.size() < static_cast<std::size_t>(limits.Depth)) FReturns.resize(static_cast<std::size_t>(limits.Depth));
    std::size_t depth = 0;
    const auto deepest = static_cast<std::size_t>(limits.Depth) - 1;
    std::int32_t lastCount = routine->Params;
    for (;;) {
        const TCompiledStep& s = *step++;
        switch (s.Op) {
        case TCompiledOp::Copy: r[s.Res] = r[s.Left]; break;
        case TCompiledOp::Add:
            if (!Exactly(ops::ExactSum(r[s.Left], r[s.Right]), r[s.Res])) return false;
            break;
        case TCompiledOp::Subtract:
            if (!Exactly(ops::ExactDifference(r[s.Left], r[s.Right]), r[s.Res])) return false;
            break;
        case TCompiledOp::Multiply:
            if (!Exactly(ops::ExactProduct(r[s.Left], r[s.Right]), r[s.Res])) return false;
            break;
        case TCompiledOp::Remainder:
            if (!ops::Remainder(r[s.Left], r[s.Right], r[s.Res])) return false;
            break;
        case TCompiledOp::Negate:
            if (!Exactly(ops::ExactDifference(0, r[s.Left]), r[s.Res])) return false;
            break;
        case TCompiledOp::BitAnd: r[s.Res] = r[s.Left] & r[s.Right]; break;
        case TCompiledOp::BitOr: r[s.Res] = r[s.Left] | r[s.Right]; break;
        case TCompiledOp::BitXor: r[s.Res] = r[s.Left] ^ r[s.Right]; break;
        case TCompiledOp::BitNot: r[s.Res] = ~r[s.Left]; break;
        case TCompiledOp::ShiftLeft: r[s.Res] = ops::ShiftLeft(r[s.Left], r[s.Right]); break;
        case TCompiledOp::ShiftRight: r[s.Res] = ops::ShiftRight(r[s.Left], r[s.Right]); break;
        case TCompiledOp::SignFillShift:
            if (!ops::SignFillShift(r[s.Left], r[s.Right], r[s.Res])) return false;
            break;
        case TCompiledOp::LogicalAnd: r[s.Res] = r[s.Left] & r[s.Right]; break;
        case TCompiledOp::LogicalOr: r[s.Res] = r[s.Left] | r[s.Right]; break;
        case TCompiledOp::LogicalXor: r[s.Res] = r[s.Left] ^ r[s.Right]; break;
        case TCompiledOp::LogicalNot: r[s.Res] = r[s.Left] == 0; break;
        case TCompiledOp::Less: r[s.Res] = r[s.Left] < r[s.Right]; break;
        case TCompiledOp::LessEqual: r[s.Res] = r[s.Left] <= r[s.Right]; break;
        case TCompiledOp::Greater: r[s.Res] = r[s.Left] > r[s.Right]; break;
        case TCompiledOp::GreaterEqual: r[s.Res] = r[s.Left] >= r[s.Right]; break;
        case TCompiledOp::Equal: r[s.Res] = r[s.Left] == r[s.Right]; break;
        case TCompiledOp::NotEqual: r[s.Res] = r[s.Left] != r[s.Right]; break;
        case TCompiledOp::Jump:
            if (!JumpTo(s.Right, steps, step, limits)) return false;
            break;
        case TCompiledOp::JumpIfZero:
            if (r[s.Left] == 0 && !JumpTo(s.Right, steps, step, limits)) return false;
            break;
        case TCompiledOp::JumpIfNonZero:
            if (r[s.Left] != 0 && !JumpTo(s.Right, steps, step, limits)) return false;
            break;
        case TCompiledOp::Call: {
            if (depth == deepest) return false;
            const TCompiledRoutine& callee = FRoutines[static_cast<std::size_t>(s.Left)];
            const std::size_t calleeBase = base + static_cast<std::size_t>(routine->Registers);
            if (calleeBase + static_cast<std::size_t>(callee.Registers) > FRegisters.size()) {
                GrowRegisters(calleeBase + static_cast<std::size_t>(callee.Registers));
                r = FRegisters.data() + base;
            }
            std::int32_t* frame = r + routine->Registers;
            const std::int32_t* argument = routine->Arguments.data() + s.Right;
            for (std::int32_t k = 0; k < callee.Inputs; ++k) frame[k] = r[argument[k]];
            if constexpr (Mixed) PassObjects(callee, argument, base, calleeBase);
            PlaceConstants(callee, frame);
            FReturns[depth++] = {routine, step, base, s.Res};
            lastCount = callee.Params;
            routine = &callee;
            base = calleeBase;
            r = frame;
            steps = step = callee.Steps.data();
            break;
        }
        case TCompiledOp::Return: {
            const std::int32_t value = s.Left >= 0 ? r[s.Left] : 0;
            if (routine->ResultCell) {
                if constexpr (Mixed)
                    KeepMixedResult(*routine, value, s.Left);
                else
                    PutCompiledValue(*routine->ResultCell, routine->ResultIsBoolean(), value);
            }
            if (depth == 0) {
                if constexpr (Mixed) FReturned = s.Left;
                outcome.Value = value;
                outcome.LastArgumentCount = lastCount;
                return true;
            }
            const TReturnPoint& back = FReturns[--depth];
            if (!routine->Fields.empty()) TakeFieldsBack(*routine, back, r);
            routine = back.Routine;
            steps = routine->Steps.data();
            step = back.Next;
            base = back.Base;
            r = FRegisters.data() + base;
            if (back.Res >= 0) r[back.Res] = value;
            break;
        }
        default:
            if constexpr (Mixed) {
                if (!(s.Op >= TCompiledOp::ReadIntegerField ? ObjectStep(*routine, s, base, depth == 0, limits.Rows, r) : MixedStep(s, r)))
                    return false;
                break;
            } else {
                return false;
            }
        }
    }
}

template bool TCompiledRoutines::RunSteps<false>(std::int32_t, const std::int32_t*, const TRunLimits&, TOutcome&);
template bool TCompiledRoutines::RunSteps<true>(std::int32_t, const std::int32_t*, const TRunLimits&, TOutcome&);

void TCompiledRoutines::PlaceObjects(const TCompiledRoutine& routine, const Variant* const* cells) {
    if (FObjects.size() < static_cast<std::size_t>(routine.Registers)) GrowRegisters(static_cast<std::size_t>(routine.Registers));
    for (std::int32_t k = 0; k < routine.Params; ++k) FObjects[static_cast<std::size_t>(k)] = cells[k];
    FLastReads.assign(static_cast<std::size_t>(routine.ReferenceCount), TLastRead{});
    FReadAField = false;
}
