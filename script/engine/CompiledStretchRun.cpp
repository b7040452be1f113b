// Running a compiled stretch: the registers are loaded from their cells, the operations run on
// them, and what they wrote goes back into the cells before the rows go on.
#include <cstdint>

#include "script/engine/CompiledStretch.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypedOperations.h"

namespace {

union TSlot {
    std::int32_t I;
    double D;
};

using C = TStretchCode;
namespace TO = TypedOperations;

TVarType CodeOf(TNativeType type) {
    return type == TNativeType::Integer ? varInteger : type == TNativeType::Real ? varDouble : varBoolean;
}

// A stop may be asked for from outside the run (another thread, a host's handler): the flag is
// read afresh at every jump back.
bool StopAsked(const bool& terminated) { return *static_cast<const volatile bool*>(&terminated); }

// The cells of the registers and their values; false when a cell is missing, holds another type
// than the stretch was made for, or is shared by two registers.
bool LoadRegisters(const std::vector<TStretchCell>& cells, TVOVSymbolTable& table, Variant** at, TSlot* slots) {
    const std::size_t count = cells.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TStretchCell& cell = cells[k];
        if (cell.Type == TNativeType::Scratch) {
            at[k] = nullptr;
            continue;
        }
        Variant* v = cell.ById ? table.Entry(static_cast<std::int32_t>(cell.Word)).Addr : reinterpret_cast<Variant*>(cell.Word);
        if (!v || v == &Undefined || v->VType != CodeOf(cell.Type)) return false;
        for (std::size_t j = 0; j < k; ++j)
            if (at[j] == v) return false;
        at[k] = v;
        if (cell.Type == TNativeType::Real)
            slots[k].D = v->VDouble;
        else if (cell.Type == TNativeType::Integer)
            slots[k].I = v->VInteger;
        else
            slots[k].I = v->VBoolean != 0;
    }
    return true;
}

// Each written register goes back as the fast forms store a value of its type.
void StoreRegisters(const std::vector<TStretchCell>& cells, Variant* const* at, const TSlot* slots) {
    const std::size_t count = cells.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TStretchCell& cell = cells[k];
        if (!cell.Written || cell.Type == TNativeType::Scratch) continue;
        Variant& v = *at[k];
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

}  // namespace

TStretchEnd TCompiledStretch::Run(TVOVSymbolTable& table, std::int32_t start, const bool& terminated) const {
    Variant* at[kMaxRegisters];
    TSlot r[kMaxRegisters] = {};
    if (!LoadRegisters(FCells, table, at, r)) return {start, true};
    const TStretchOp* const ops = FOps.data();
    const TStretchOp* op = ops + FRowOps[static_cast<std::size_t>(start - FFirst)];
    for (;; ++op) {
        TSlot& res = r[op->R];
        const TSlot a = r[op->A];
        const TSlot b = r[op->B];
        switch (op->Code) {
        case C::IntegerAdd: res.I = TO::Sum(a.I, b.I); break;
        case C::IntegerSubtract: res.I = TO::Difference(a.I, b.I); break;
        case C::IntegerMultiply: res.I = TO::Product(a.I, b.I); break;
        case C::IntegerDivide:
            if (!TO::Quotient(a.I, b.I, res.I)) goto miss;
            break;
        case C::IntegerRemainder:
            if (!TO::Remainder(a.I, b.I, res.I)) goto miss;
            break;
        case C::IntegerAnd: res.I = a.I & b.I; break;
        case C::IntegerOr: res.I = a.I | b.I; break;
        case C::IntegerXor: res.I = a.I ^ b.I; break;
        case C::ShiftLeft: res.I = TO::ShiftLeft(a.I, b.I); break;
        case C::ShiftRight: res.I = TO::ShiftRight(a.I, b.I); break;
        case C::SignFillShift:
            if (!TO::SignFillShift(a.I, b.I, res.I)) goto miss;
            break;
        case C::ExactAdd:
        case C::ExactSubtract:
        case C::ExactMultiply: {
            const std::int64_t x = op->Code == C::ExactAdd        ? TO::ExactSum(a.I, b.I)
                                   : op->Code == C::ExactSubtract ? TO::ExactDifference(a.I, b.I)
                                                                  : TO::ExactProduct(a.I, b.I);
            if (!TO::FitsInteger(x)) goto miss;
            res.I = static_cast<std::int32_t>(x);
            break;
        }
        case C::IntegerLess: res.I = a.I < b.I; break;
        case C::IntegerLessEqual: res.I = a.I <= b.I; break;
        case C::IntegerGreater: res.I = a.I > b.I; break;
        case C::IntegerGreaterEqual: res.I = a.I >= b.I; break;
        case C::IntegerEqual: res.I = a.I == b.I; break;
        case C::IntegerNotEqual: res.I = a.I != b.I; break;
        case C::RealAdd:
        case C::RealSubtract:
        case C::RealMultiply: {
            const double x = op->Code == C::RealAdd ? a.D + b.D : op->Code == C::RealSubtract ? a.D - b.D : a.D * b.D;
            if (!TO::IsFinite(x)) goto miss;
            res.D = x;
            break;
        }
        case C::RealDivide:
            if (!TO::RealQuotient(a.D, b.D, res.D)) goto miss;
            break;
        case C::RealLess: res.I = a.D < b.D; break;
        case C::RealLessEqual: res.I = a.D <= b.D; break;
        case C::RealGreater: res.I = a.D > b.D; break;
        case C::RealGreaterEqual: res.I = a.D >= b.D; break;
        case C::RealEqual: res.I = a.D == b.D; break;
        case C::RealNotEqual: res.I = a.D != b.D; break;
        case C::IntegerNegate: res.I = TO::Negation(a.I); break;
        case C::IntegerNot: res.I = ~a.I; break;
        case C::RealNegate: res.D = -a.D; break;
        case C::BooleanNot: res.I = !a.I; break;
        case C::Increment: res.I = TO::Successor(a.I); break;
        case C::ToReal: res.D = a.I; break;
        case C::Move: res = a; break;
        case C::Loop:
            if (StopAsked(terminated)) {
                StoreRegisters(FCells, at, r);
                return {FRows[static_cast<std::size_t>(op->Row - FFirst)].Arg1, false};  // the jump taken
            }
            [[fallthrough]];
        case C::Jump: op = ops + op->Next - 1; break;
        case C::JumpIfFalse:
            if (!a.I) op = ops + op->Next - 1;
            break;
        case C::JumpIfTrue:
            if (a.I) op = ops + op->Next - 1;
            break;
        case C::Miss:
        miss:
            StoreRegisters(FCells, at, r);
            return {op->Row, true};
        case C::Leave:
            StoreRegisters(FCells, at, r);
            return {op->Row, false};
        }
    }
}
