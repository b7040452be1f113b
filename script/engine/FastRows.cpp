// The fast forms of rewritten rows, and the run loop, which runs the commonest of them in place.
// Each form reads the cells its row caches (see FastOperations.cpp), checks that the operands
// still hold the type codes it was made for, and otherwise runs the row's emitted operation, which
// may rewrite the row anew.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/MathErrors.h"
#include "framework/core/VariantOps.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TextOrder.h"
#include "script/engine/TypedOperations.h"

namespace {

enum class TFastShape { Binary, Unary, Equality, Increment, Assign, Jump, Push };

// A result cell mostly holds a value of the type it is given again, which owns nothing.
[[gnu::always_inline]] inline void Release(Variant& cell, TVarType next) {
    if (cell.VType != next && !OwnsNothing(cell.VType)) cell.Clear();
}

// The stores run once per fast row: inlined, they cost a few moves instead of a call.
[[gnu::always_inline]] inline void StoreInteger(Variant& cell, std::int32_t x) {
    Release(cell, varInteger);
    cell.VType = varInteger;
    cell.VBits = static_cast<std::uint32_t>(x);
}

// A conversion's target mostly holds the integer of its last pass already, so the test for a cell
// bound to another (which goes to the handler) is passed by one comparison.
[[gnu::always_inline]] inline bool StoreConverted(Variant& target, std::int32_t x) {
    if (target.VType != varInteger && target.VType == varAlias) return false;
    StoreInteger(target, x);
    return true;
}

[[gnu::always_inline]] inline void StoreDouble(Variant& cell, double x) {
    Release(cell, varDouble);
    cell.VType = varDouble;
    cell.VDouble = x;
}

[[gnu::always_inline]] inline void StoreBoolean(Variant& cell, bool x) {
    Release(cell, varBoolean);
    cell.VType = varBoolean;
    cell.VBits = 0;
    cell.VBoolean = x ? -1 : 0;
}

// A double result that left the finite range goes to the generic operation, which reports the
// overflow as the variant arithmetic does.
[[gnu::always_inline]] inline bool StoreFinite(Variant& cell, double x) {
    if (!TypedOperations::IsFinite(x)) return false;
    StoreDouble(cell, x);
    return true;
}

struct Sum {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, TypedOperations::Sum(a, b)), true; }
    static bool Real(Variant& res, double a, double b) { return StoreFinite(res, a + b); }
};
struct Difference {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, TypedOperations::Difference(a, b)), true; }
    static bool Real(Variant& res, double a, double b) { return StoreFinite(res, a - b); }
};
struct Product {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, TypedOperations::Product(a, b)), true; }
    static bool Real(Variant& res, double a, double b) { return StoreFinite(res, a * b); }
};
// A zero divisor fails as in the generic operation; the one quotient that does not fit 32 bits
// goes to the generic operation too.
struct Quotient {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) {
        if (b == 0) throw EDivByZero();
        std::int32_t x;
        return TypedOperations::Quotient(a, b, x) && (StoreInteger(res, x), true);
    }
    static bool Real(Variant& res, double a, double b) {
        double x;
        return TypedOperations::RealQuotient(a, b, x) && (StoreDouble(res, x), true);
    }
};
struct Remainder {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) {
        if (b == 0) throw EDivByZero();
        std::int32_t x;
        return TypedOperations::Remainder(a, b, x) && (StoreInteger(res, x), true);
    }
};
struct ShiftLeft {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, TypedOperations::ShiftLeft(a, b)), true; }
};
struct ShiftRight {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, TypedOperations::ShiftRight(a, b)), true; }
};
struct SignFillShift {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) {
        std::int32_t x;
        return TypedOperations::SignFillShift(a, b, x) && (StoreInteger(res, x), true);
    }
};
struct BitAnd {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, a & b), true; }
    static bool Logical(bool a, bool b) { return a && b; }
};
struct BitOr {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, a | b), true; }
    static bool Logical(bool a, bool b) { return a || b; }
};
struct BitXor {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreInteger(res, a ^ b), true; }
    static bool Logical(bool a, bool b) { return a != b; }
};
// Doubles are ordered as the emitted rows order them, a value that is no number included.
template <class Order>
bool RealOrder(double a, double b) {
    namespace TO = TypedOperations;
    if constexpr (std::is_same_v<Order, std::less<>>) return TO::RealLess(a, b);
    else if constexpr (std::is_same_v<Order, std::less_equal<>>) return TO::RealNotGreater(a, b);
    else if constexpr (std::is_same_v<Order, std::greater<>>) return TO::RealGreater(a, b);
    else if constexpr (std::is_same_v<Order, std::greater_equal<>>) return TO::RealNotLess(a, b);
    else if constexpr (std::is_same_v<Order, std::equal_to<>>) return TO::RealSame(a, b);
    else {
        static_assert(std::is_same_v<Order, std::not_equal_to<>>);
        return TO::RealDiffers(a, b);
    }
}

template <class Order>
struct Compare {
    static bool Integer(Variant& res, std::int32_t a, std::int32_t b) { return StoreBoolean(res, Order()(a, b)), true; }
    static bool Real(Variant& res, double a, double b) { return StoreBoolean(res, RealOrder<Order>(a, b)), true; }
    static bool Variants(const Variant& l, const Variant& r) { return Order()(VarCompare(l, r), 0); }
};

template <int L>
struct FormBase {
    static constexpr int Level = L;
    static constexpr TFastShape Shape = TFastShape::Binary;
};

template <int L, class Op>
struct IntegerForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        return l.VType == varInteger && r.VType == varInteger && Op::Integer(res, l.VInteger, r.VInteger);
    }
};

template <int L, class Op>
struct DoubleForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        return l.VType == varDouble && r.VType == varDouble && Op::Real(res, l.VDouble, r.VDouble);
    }
};

template <int L, class Op>
struct LogicalForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        if (l.VType != varBoolean || r.VType != varBoolean) return false;
        StoreBoolean(res, Op::Logical(l.VBoolean != 0, r.VBoolean != 0));
        return true;
    }
};

// A join `s = s + t` writes into the text s holds when nothing else shares it, so a text built up
// piece by piece is not copied at every piece; any other join makes its text once, at its size.
template <int L>
struct StringPlusForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        if (l.VType != varString || r.VType != varString) return false;
        if (&res == &l && &res != &r && l.VString && r.VString && l.VString->RefCount.load(std::memory_order_acquire) == 1) {
            res.VString->Value += r.VString->Value;
            return true;
        }
        const std::string& a = l.Text();
        const std::string& b = r.Text();
        std::string joined;
        joined.reserve(a.size() + b.size());
        joined.append(a).append(b);
        auto* body = new TVarString{{1}, std::move(joined)};
        res.Clear();
        res.VType = varString;
        res.VString = body;
        return true;
    }
};

// The variant operation on values of other codes; a set or an object operand, which the generic
// handler treats apart, goes back to it.
bool IsPlainOperand(const Variant& v) { return v.VType != varScriptObject && v.VType != varAlias; }

// "+", "-" and "*" of two integers as the variant arithmetic does them, without its dispatch on
// the pair of codes: an integer, or a double when the 32-bit result overflows.
template <TVarOp Op>
void StoreIntegerResult(Variant& res, std::int32_t a, std::int32_t b) {
    static_assert(Op == TVarOp::Add || Op == TVarOp::Subtract || Op == TVarOp::Multiply);
    const std::int64_t x = Op == TVarOp::Add        ? TypedOperations::ExactSum(a, b)
                           : Op == TVarOp::Subtract ? TypedOperations::ExactDifference(a, b)
                                                    : TypedOperations::ExactProduct(a, b);
    if (TypedOperations::FitsInteger(x))
        StoreInteger(res, std::int32_t(x));
    else
        StoreDouble(res, Op == TVarOp::Multiply ? double(a) * double(b) : double(x));
}

bool IsIntegerOrDouble(const Variant& v) { return v.VType == varInteger || v.VType == varDouble; }
double AsDouble(const Variant& v) { return v.VType == varInteger ? double(v.VInteger) : v.VDouble; }

// The variant arithmetic on numbers of the two codes where it works in doubles (any "/", and a
// double on either side): a finite result is stored as it gives it; the rest (an overflow, a zero
// divisor) goes to it for its error.
template <TVarOp Op>
bool StoreRealResult(Variant& res, const Variant& l, const Variant& r) {
    const double a = AsDouble(l);
    const double b = AsDouble(r);
    const double x = Op == TVarOp::Add        ? a + b
                     : Op == TVarOp::Subtract ? a - b
                     : Op == TVarOp::Multiply ? a * b
                                              : a / b;
    return StoreFinite(res, x);
}

template <int L, TVarOp Op>
struct GenericForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        if (!IsPlainOperand(l) || !IsPlainOperand(r)) return false;
        if constexpr (Op == TVarOp::Add || Op == TVarOp::Subtract || Op == TVarOp::Multiply) {
            if (l.VType == varInteger && r.VType == varInteger) {
                StoreIntegerResult<Op>(res, l.VInteger, r.VInteger);
                return true;
            }
        }
        if (IsIntegerOrDouble(l) && IsIntegerOrDouble(r) && StoreRealResult<Op>(res, l, r)) return true;
        res = VarBinaryOp(l, Op, r);
        return true;
    }
};

template <int L, class Order>
struct GenericCompareForm : FormBase<L> {
    static bool Apply(Variant& res, const Variant& l, const Variant& r) {
        if (!IsPlainOperand(l) || !IsPlainOperand(r)) return false;
        if (l.VType == varInteger && r.VType == varInteger)
            StoreBoolean(res, Order()(l.VInteger, r.VInteger));
        else if (l.VType == varString && r.VType == varString)
            StoreBoolean(res, Order()(CompareTextBytes(l, r), 0));
        else
            StoreBoolean(res, Compare<Order>::Variants(l, r));
        return true;
    }
};

// Equality of the generic forms is the plain handler's: by the declared types for "=" and "<>",
// without them for "===" and "!==".
template <int L, bool Negate>
struct GenericEqualityForm {
    static constexpr int Level = L;
    static constexpr TFastShape Shape = TFastShape::Equality;
    static constexpr bool Negated = Negate;
};

template <int L>
struct UnaryBase {
    static constexpr int Level = L;
    static constexpr TFastShape Shape = TFastShape::Unary;
};

template <int L>
struct BitNotForm : UnaryBase<L> {
    static bool Apply(Variant& res, const Variant& v) { return v.VType == varInteger && (StoreInteger(res, ~v.VInteger), true); }
};
template <int L>
struct LogicalNotForm : UnaryBase<L> {
    static bool Apply(Variant& res, const Variant& v) { return v.VType == varBoolean && (StoreBoolean(res, v.VBoolean == 0), true); }
};
template <int L>
struct NegateIntegerForm : UnaryBase<L> {
    static bool Apply(Variant& res, const Variant& v) {
        return v.VType == varInteger && (StoreInteger(res, TypedOperations::Negation(v.VInteger)), true);
    }
};
template <int L>
struct NegateDoubleForm : UnaryBase<L> {
    static bool Apply(Variant& res, const Variant& v) { return v.VType == varDouble && (StoreDouble(res, -v.VDouble), true); }
};

struct IncrementForm {
    static constexpr int Level = 1;
    static constexpr TFastShape Shape = TFastShape::Increment;
};
// An assignment row says in its first cache word which words the other two hold (see SetFOP):
// level 0 stands for "as the row says".
template <int L>
struct AssignForm {
    static constexpr int Level = L;
    static constexpr TFastShape Shape = TFastShape::Assign;
};
template <int L, bool OnTrue>
struct JumpForm {
    static constexpr int Level = L;
    static constexpr TFastShape Shape = TFastShape::Jump;
    static constexpr bool JumpsOnTrue = OnTrue;
};
struct PushForm {
    static constexpr TFastShape Shape = TFastShape::Push;
};

// The cell a cache word leads to: the address itself (level 1) or the current cell of the symbol
// id (level 2); none for a symbol that reads the shared empty value.
[[gnu::always_inline]] inline Variant* CellOf(TVOVSymbolTable& table, std::intptr_t word, int level) {
    if (level == 1) return reinterpret_cast<Variant*>(word);
    Variant* cell = word > 0 ? table.Entry(static_cast<std::int32_t>(word)).Addr : nullptr;
    return cell == &Undefined ? nullptr : cell;
}

bool IsCopiedAsIs(TVarType code) { return code == varInteger || code == varDouble || code == varBoolean; }

template <class Form>
constexpr bool StoresComparison = false;
template <int L, class Order>
constexpr bool StoresComparison<IntegerForm<L, Compare<Order>>> = true;
template <int L, class Order>
constexpr bool StoresComparison<DoubleForm<L, Compare<Order>>> = true;
template <int L, class Order>
constexpr bool StoresComparison<GenericCompareForm<L, Order>> = true;
template <int L, bool Negate>
constexpr bool StoresComparison<GenericEqualityForm<L, Negate>> = true;

// Loops and conditions end in a comparison whose Boolean the very next row jumps on. When that row
// is the fast jump reading the cell just stored, the jump is taken here, saving a turn of the run
// loop; the run loop's own per-row work (the running-update event) keeps the rows apart.
template <int Level>
[[gnu::always_inline]] inline void TakeJumpOnComparison(TVOVCode& code, const TVOVCodeRec& next, std::intptr_t resCache, bool stored) {
    if (next.Arg2Cache != resCache) return;
    const std::int32_t onFalse = Level == 1 ? FOP_GO_FALSE1 : FOP_GO_FALSE2;
    const std::int32_t onTrue = Level == 1 ? FOP_GO_TRUE1 : FOP_GO_TRUE2;
    if (next.Op == onFalse)
        code.N = stored ? code.N + 1 : next.Arg1;
    else if (next.Op == onTrue)
        code.N = stored ? next.Arg1 : code.N + 1;
}

// The fast forms the run loop runs in place, without a call through the handler table: those of
// counting loops, integer and floating-point arithmetic, and the rows around a call.
enum TLoopForm : std::uint8_t {
    lfNone,
    lfSeparator,
    lfGo,
    lfCall,
    lfLeave,
    lfIncrement,
    lfPlusInteger1,
    lfMinusInteger1,
    lfMultInteger1,
    lfMod1,
    lfAnd1,
    lfOr1,
    lfXor1,
    lfShiftLeft1,
    lfLessInteger1,
    lfLessEqualInteger1,
    lfGreaterInteger1,
    lfGreaterEqualInteger1,
    lfEqualInteger1,
    lfNotEqualInteger1,
    lfPlusDouble1,
    lfMinusDouble1,
    lfMultDouble1,
    lfLessDouble1,
    lfGreaterDouble1,
    lfGoFalse1,
    lfGoTrue1,
    lfLessInteger2,
    lfLessEqualInteger2,
    lfGreaterInteger2,
    lfGreaterEqualInteger2,
    lfPlus2,
    lfMinus2,
    lfLess2,
    lfLessEqual2,
    lfGreater2,
    lfGoFalse2,
    lfGoTrue2,
    lfAssign,
    lfPush,
    lfNop,
    lfToInteger,
    lfPlus1,
    lfMinus1,
    lfMult1,
    lfMult2,
    lfMod2,
    lfAnd2,
    lfOr2,
    lfXor2,
    lfShiftLeft2,
    lfEqualInteger2,
    lfNotEqualInteger2,
    lfGetItem,
    lfPutItem,
};

}  // namespace

// "=" and "<>" by the declared types, "===" and "!==" without them. Two texts are equal byte
// for byte whatever their symbols declare (only a set's type changes what "=" means), and a hash
// probe compares an element with a text at every step: they skip the look-up of the types.
[[gnu::always_inline]] inline bool TVOVCode::Equal(const TVOVCodeRec& row, const Variant& left, const Variant& right) {
    if (left.VType == varString && right.VType == varString) return BytesOf(left) == BytesOf(right);
    const bool declared = row.SavedOp != OP_ID && row.SavedOp != OP_NI;
    const std::int32_t t1 = declared ? FSymbolTable.GetType(row.Arg1) : -1;
    const std::int32_t t2 = declared ? FSymbolTable.GetType(row.Arg2) : -1;
    return EqualVariants(nullptr, left, right, t1, t2);
}

// The row's emitted operation, run when a fast form meets operands it was not made for.
void TVOVCode::RunSavedOperation() {
    const std::int32_t op = Row(N).SavedOp;
    if (!IsEmittedOperation(op) || op == Row(N).Op) OperUnavailable();
    (this->*FHandlers[static_cast<std::size_t>(-op)])();
}

template <class Form>
[[gnu::always_inline]] inline void TVOVCode::FastRow() {
    const TVOVCodeRec& row = CurrentRow();
    if constexpr (Form::Shape == TFastShape::Push) {
        // The padding between the pushes of one call is passed with them unless every row must
        // have its own turn for the per-row event.
        const std::int32_t push = FOP_PUSH;
        const std::int32_t nop = RunningUpdateActive ? push : OP_NOP;
        for (; N <= Card; ++N) {
            const TVOVCodeRec& pushed = CurrentRow();
            if (pushed.Op == push)
                Stack.Push(FSymbolTable.Entry(static_cast<std::int32_t>(pushed.Arg1Cache)).Addr);
            else if (pushed.Op != nop)
                break;
        }
        return;
    } else if constexpr (Form::Shape == TFastShape::Assign && Form::Level == 0) {
        if (row.Arg1Cache == kCellAddresses)
            FastRow<AssignForm<1>>();
        else
            FastRow<AssignForm<2>>();
        return;
    } else if constexpr (Form::Shape == TFastShape::Jump) {
        const Variant* condition = CellOf(FSymbolTable, row.Arg2Cache, Form::Level);
        if (!condition || condition->VType != varBoolean) return RunSavedOperation();
        N = (condition->VBoolean != 0) == Form::JumpsOnTrue ? row.Arg1 : N + 1;
        return;
    } else {
        Variant* res = CellOf(FSymbolTable, row.ResCache, Form::Level);
        if (!res || res->VType == varAlias) return RunSavedOperation();
        if constexpr (Form::Shape == TFastShape::Increment) {
            if (res->VType != varInteger) return RunSavedOperation();
            res->VInteger = TypedOperations::Successor(res->VInteger);
        } else if constexpr (Form::Shape == TFastShape::Assign) {
            const Variant* source = CellOf(FSymbolTable, row.Arg2Cache, Form::Level);
            if (!source || !IsCopiedAsIs(source->VType)) return RunSavedOperation();
            if (!OwnsNothing(res->VType)) res->Clear();
            std::memcpy(static_cast<void*>(res), static_cast<const void*>(source), sizeof(Variant));
        } else if constexpr (Form::Shape == TFastShape::Unary) {
            const Variant* value = CellOf(FSymbolTable, row.Arg1Cache, Form::Level);
            if (!value || !Form::Apply(*res, *value)) return RunSavedOperation();
        } else {
            Variant* left = CellOf(FSymbolTable, row.Arg1Cache, Form::Level);
            Variant* right = CellOf(FSymbolTable, row.Arg2Cache, Form::Level);
            if (!left || !right) return RunSavedOperation();
            if constexpr (Form::Shape == TFastShape::Equality) {
                StoreBoolean(*res, Equal(row, *GetTerminal(left), *GetTerminal(right)) != Form::Negated);
            } else if (!Form::Apply(*res, *left, *right)) {
                return RunSavedOperation();
            }
        }
        ++N;
        if constexpr (StoresComparison<Form>) {
            if (!RunningUpdateActive && N <= Card) TakeJumpOnComparison<Form::Level>(*this, CurrentRow(), row.ResCache, res->VBoolean != 0);
        }
    }
}

void TVOVCode::FillFastHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&FOP_INC1, &TVOVCode::FastRow<IncrementForm>},
        {&FOP_PLUS_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Sum>>},
        {&FOP_PLUS_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Sum>>},
        {&FOP_MINUS_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Difference>>},
        {&FOP_MINUS_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Difference>>},
        {&FOP_MULT_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Product>>},
        {&FOP_MULT_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Product>>},
        {&FOP_DIV_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Quotient>>},
        {&FOP_DIV_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Quotient>>},
        {&FOP_MOD1, &TVOVCode::FastRow<IntegerForm<1, Remainder>>},
        {&FOP_MOD2, &TVOVCode::FastRow<IntegerForm<2, Remainder>>},
        {&FOP_PLUS_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Sum>>},
        {&FOP_PLUS_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Sum>>},
        {&FOP_MINUS_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Difference>>},
        {&FOP_MINUS_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Difference>>},
        {&FOP_MULT_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Product>>},
        {&FOP_MULT_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Product>>},
        {&FOP_DIV_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Quotient>>},
        {&FOP_DIV_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Quotient>>},
        {&FOP_PLUS_STRING1, &TVOVCode::FastRow<StringPlusForm<1>>},
        {&FOP_PLUS_STRING2, &TVOVCode::FastRow<StringPlusForm<2>>},
        {&FOP_LT_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::less<>>>>},
        {&FOP_LT_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::less<>>>>},
        {&FOP_LE_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::less_equal<>>>>},
        {&FOP_LE_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::less_equal<>>>>},
        {&FOP_GT_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::greater<>>>>},
        {&FOP_GT_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::greater<>>>>},
        {&FOP_GE_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::greater_equal<>>>>},
        {&FOP_GE_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::greater_equal<>>>>},
        {&FOP_EQ_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::equal_to<>>>>},
        {&FOP_EQ_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::equal_to<>>>>},
        {&FOP_NE_INTEGER1, &TVOVCode::FastRow<IntegerForm<1, Compare<std::not_equal_to<>>>>},
        {&FOP_NE_INTEGER2, &TVOVCode::FastRow<IntegerForm<2, Compare<std::not_equal_to<>>>>},
        {&FOP_LT_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::less<>>>>},
        {&FOP_LT_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::less<>>>>},
        {&FOP_LE_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::less_equal<>>>>},
        {&FOP_LE_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::less_equal<>>>>},
        {&FOP_GT_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::greater<>>>>},
        {&FOP_GT_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::greater<>>>>},
        {&FOP_GE_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::greater_equal<>>>>},
        {&FOP_GE_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::greater_equal<>>>>},
        {&FOP_EQ_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::equal_to<>>>>},
        {&FOP_EQ_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::equal_to<>>>>},
        {&FOP_NE_DOUBLE1, &TVOVCode::FastRow<DoubleForm<1, Compare<std::not_equal_to<>>>>},
        {&FOP_NE_DOUBLE2, &TVOVCode::FastRow<DoubleForm<2, Compare<std::not_equal_to<>>>>},
        {&FOP_BITWISE_AND1, &TVOVCode::FastRow<IntegerForm<1, BitAnd>>},
        {&FOP_BITWISE_AND2, &TVOVCode::FastRow<IntegerForm<2, BitAnd>>},
        {&FOP_BITWISE_OR1, &TVOVCode::FastRow<IntegerForm<1, BitOr>>},
        {&FOP_BITWISE_OR2, &TVOVCode::FastRow<IntegerForm<2, BitOr>>},
        {&FOP_BITWISE_XOR1, &TVOVCode::FastRow<IntegerForm<1, BitXor>>},
        {&FOP_BITWISE_XOR2, &TVOVCode::FastRow<IntegerForm<2, BitXor>>},
        {&FOP_LOGICAL_AND1, &TVOVCode::FastRow<LogicalForm<1, BitAnd>>},
        {&FOP_LOGICAL_AND2, &TVOVCode::FastRow<LogicalForm<2, BitAnd>>},
        {&FOP_LOGICAL_OR1, &TVOVCode::FastRow<LogicalForm<1, BitOr>>},
        {&FOP_LOGICAL_OR2, &TVOVCode::FastRow<LogicalForm<2, BitOr>>},
        {&FOP_LOGICAL_XOR1, &TVOVCode::FastRow<LogicalForm<1, BitXor>>},
        {&FOP_LOGICAL_XOR2, &TVOVCode::FastRow<LogicalForm<2, BitXor>>},
        {&FOP_BITWISE_NOT1, &TVOVCode::FastRow<BitNotForm<1>>},
        {&FOP_BITWISE_NOT2, &TVOVCode::FastRow<BitNotForm<2>>},
        {&FOP_LOGICAL_NOT1, &TVOVCode::FastRow<LogicalNotForm<1>>},
        {&FOP_LOGICAL_NOT2, &TVOVCode::FastRow<LogicalNotForm<2>>},
        {&FOP_UNARY_MINUS_INTEGER1, &TVOVCode::FastRow<NegateIntegerForm<1>>},
        {&FOP_UNARY_MINUS_INTEGER2, &TVOVCode::FastRow<NegateIntegerForm<2>>},
        {&FOP_UNARY_MINUS_DOUBLE1, &TVOVCode::FastRow<NegateDoubleForm<1>>},
        {&FOP_UNARY_MINUS_DOUBLE2, &TVOVCode::FastRow<NegateDoubleForm<2>>},
        {&FOP_SHL1, &TVOVCode::FastRow<IntegerForm<1, ShiftLeft>>},
        {&FOP_SHL2, &TVOVCode::FastRow<IntegerForm<2, ShiftLeft>>},
        {&FOP_SHR1, &TVOVCode::FastRow<IntegerForm<1, ShiftRight>>},
        {&FOP_SHR2, &TVOVCode::FastRow<IntegerForm<2, ShiftRight>>},
        {&FOP_USHR1, &TVOVCode::FastRow<IntegerForm<1, SignFillShift>>},
        {&FOP_USHR2, &TVOVCode::FastRow<IntegerForm<2, SignFillShift>>},
        {&FOP_PLUS1, &TVOVCode::FastRow<GenericForm<1, TVarOp::Add>>},
        {&FOP_PLUS2, &TVOVCode::FastRow<GenericForm<2, TVarOp::Add>>},
        {&FOP_MINUS1, &TVOVCode::FastRow<GenericForm<1, TVarOp::Subtract>>},
        {&FOP_MINUS2, &TVOVCode::FastRow<GenericForm<2, TVarOp::Subtract>>},
        {&FOP_MULT1, &TVOVCode::FastRow<GenericForm<1, TVarOp::Multiply>>},
        {&FOP_MULT2, &TVOVCode::FastRow<GenericForm<2, TVarOp::Multiply>>},
        {&FOP_DIV1, &TVOVCode::FastRow<GenericForm<1, TVarOp::Divide>>},
        {&FOP_DIV2, &TVOVCode::FastRow<GenericForm<2, TVarOp::Divide>>},
        {&FOP_LT1, &TVOVCode::FastRow<GenericCompareForm<1, std::less<>>>},
        {&FOP_LT2, &TVOVCode::FastRow<GenericCompareForm<2, std::less<>>>},
        {&FOP_LE1, &TVOVCode::FastRow<GenericCompareForm<1, std::less_equal<>>>},
        {&FOP_LE2, &TVOVCode::FastRow<GenericCompareForm<2, std::less_equal<>>>},
        {&FOP_GT1, &TVOVCode::FastRow<GenericCompareForm<1, std::greater<>>>},
        {&FOP_GT2, &TVOVCode::FastRow<GenericCompareForm<2, std::greater<>>>},
        {&FOP_GE1, &TVOVCode::FastRow<GenericCompareForm<1, std::greater_equal<>>>},
        {&FOP_GE2, &TVOVCode::FastRow<GenericCompareForm<2, std::greater_equal<>>>},
        {&FOP_EQ1, &TVOVCode::FastRow<GenericEqualityForm<1, false>>},
        {&FOP_EQ2, &TVOVCode::FastRow<GenericEqualityForm<2, false>>},
        {&FOP_NE1, &TVOVCode::FastRow<GenericEqualityForm<1, true>>},
        {&FOP_NE2, &TVOVCode::FastRow<GenericEqualityForm<2, true>>},
        {&FOP_ASSIGN, &TVOVCode::FastRow<AssignForm<0>>},
        {&FOP_GO_FALSE1, &TVOVCode::FastRow<JumpForm<1, false>>},
        {&FOP_GO_FALSE2, &TVOVCode::FastRow<JumpForm<2, false>>},
        {&FOP_GO_TRUE1, &TVOVCode::FastRow<JumpForm<1, true>>},
        {&FOP_GO_TRUE2, &TVOVCode::FastRow<JumpForm<2, true>>},
        {&FOP_PUSH, &TVOVCode::FastRow<PushForm>},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
    const std::pair<const std::int32_t*, TLoopForm> loopForms[] = {
        {&FOP_INC1, lfIncrement},
        {&FOP_PLUS_INTEGER1, lfPlusInteger1},
        {&FOP_MINUS_INTEGER1, lfMinusInteger1},
        {&FOP_MULT_INTEGER1, lfMultInteger1},
        {&FOP_MOD1, lfMod1},
        {&FOP_BITWISE_AND1, lfAnd1},
        {&FOP_BITWISE_OR1, lfOr1},
        {&FOP_BITWISE_XOR1, lfXor1},
        {&FOP_SHL1, lfShiftLeft1},
        {&FOP_LT_INTEGER1, lfLessInteger1},
        {&FOP_LE_INTEGER1, lfLessEqualInteger1},
        {&FOP_GT_INTEGER1, lfGreaterInteger1},
        {&FOP_GE_INTEGER1, lfGreaterEqualInteger1},
        {&FOP_EQ_INTEGER1, lfEqualInteger1},
        {&FOP_NE_INTEGER1, lfNotEqualInteger1},
        {&FOP_PLUS_DOUBLE1, lfPlusDouble1},
        {&FOP_MINUS_DOUBLE1, lfMinusDouble1},
        {&FOP_MULT_DOUBLE1, lfMultDouble1},
        {&FOP_LT_DOUBLE1, lfLessDouble1},
        {&FOP_GT_DOUBLE1, lfGreaterDouble1},
        {&FOP_GO_FALSE1, lfGoFalse1},
        {&FOP_GO_TRUE1, lfGoTrue1},
        {&FOP_LT_INTEGER2, lfLessInteger2},
        {&FOP_LE_INTEGER2, lfLessEqualInteger2},
        {&FOP_GT_INTEGER2, lfGreaterInteger2},
        {&FOP_GE_INTEGER2, lfGreaterEqualInteger2},
        {&FOP_PLUS2, lfPlus2},
        {&FOP_MINUS2, lfMinus2},
        {&FOP_LT2, lfLess2},
        {&FOP_LE2, lfLessEqual2},
        {&FOP_GT2, lfGreater2},
        {&FOP_GO_FALSE2, lfGoFalse2},
        {&FOP_GO_TRUE2, lfGoTrue2},
        {&FOP_ASSIGN, lfAssign},
        {&FOP_PUSH, lfPush},
        {&FOP_PLUS1, lfPlus1},
        {&FOP_MINUS1, lfMinus1},
        {&FOP_MULT1, lfMult1},
        {&FOP_MULT2, lfMult2},
        {&FOP_MOD2, lfMod2},
        {&FOP_BITWISE_AND2, lfAnd2},
        {&FOP_BITWISE_OR2, lfOr2},
        {&FOP_BITWISE_XOR2, lfXor2},
        {&FOP_SHL2, lfShiftLeft2},
        {&FOP_EQ_INTEGER2, lfEqualInteger2},
        {&FOP_NE_INTEGER2, lfNotEqualInteger2},
    };
    FLoopForms.fill(lfNone);
    for (const auto& [op, form] : loopForms) FLoopForms[static_cast<std::size_t>(-*op)] = form;
    // Rows the compiler leaves in every loop body: padding, and the integer conversions around
    // bitwise operators.
    if (HasHandlerSlot(OP_NOP)) FLoopForms[static_cast<std::size_t>(-OP_NOP)] = lfNop;
    if (HasHandlerSlot(OP_TO_INTEGER)) FLoopForms[static_cast<std::size_t>(-OP_TO_INTEGER)] = lfToInteger;
    // Element rows of arrays read and written by index.
    if (HasHandlerSlot(OP_GET_ITEM)) FLoopForms[static_cast<std::size_t>(-OP_GET_ITEM)] = lfGetItem;
    if (HasHandlerSlot(OP_PUT_ITEM)) FLoopForms[static_cast<std::size_t>(-OP_PUT_ITEM)] = lfPutItem;
    // The loop also finds these two without the table (see ExecuteRows).
    if (HasHandlerSlot(OP_SEPARATOR)) FLoopForms[static_cast<std::size_t>(-OP_SEPARATOR)] = lfSeparator;
    if (HasHandlerSlot(OP_GO)) FLoopForms[static_cast<std::size_t>(-OP_GO)] = lfGo;
    // A call of a routine and the rows that leave one run their handlers with the row after.
    if (HasHandlerSlot(FOP_CALL) && HasHandlerSlot(OP_BEGIN_WITH)) FLoopForms[static_cast<std::size_t>(-FOP_CALL)] = lfCall;
    if (HasHandlerSlot(OP_RET)) {
        if (HasHandlerSlot(OP_EXIT)) FLoopForms[static_cast<std::size_t>(-OP_EXIT)] = lfLeave;
        if (HasHandlerSlot(OP_RETURN)) FLoopForms[static_cast<std::size_t>(-OP_RETURN)] = lfLeave;
    }
}

// A conversion row that meets an integer copies it without a call and moves on; false leaves the
// row to the handler. At the top level the row keeps its two cells (see OperToInteger); inside a
// routine, where a call moves them, it finds them through its ids.
[[gnu::always_inline]] inline bool TVOVCode::ToIntegerInPlace(const TVOVCodeRec& row) {
    if (row.ResCache != 0) {
        const auto* source = reinterpret_cast<const Variant*>(row.Arg1Cache);
        auto* target = reinterpret_cast<Variant*>(row.ResCache);
        if (source->VType != varInteger || !StoreConverted(*target, source->VInteger)) return false;
    } else {
        // A top-level row goes to the handler once, which gives it its cells.
        if (!Optimization || SubStack.Count() <= 1) return false;
        const Variant* source = PlainCell(FSymbolTable, row.Arg1);
        Variant* target = source && source->VType == varInteger ? PlainCell(FSymbolTable, row.Res) : nullptr;
        if (!target || !StoreConverted(*target, source->VInteger)) return false;
    }
    ++N;
    return true;
}

// A jump back closes a loop, which may run compiled from the row it goes to (a loop whose rows
// cannot is marked kNever there, below 0, and costs this one test).
[[gnu::always_inline]] inline void TVOVCode::TakeGo() {
    const std::int32_t from = N;
    const TVOVCodeRec& go = CurrentRow();
    JumpTo(go.Arg1);
    if (N < from && go.ResCache >= 0) RunCompiledLoop(from);
}

// True when the run stops at a line (a breakpoint or the run mode), false when the program ends.
// The loop runs for every row of a program, so it does the jump row and the commonest fast forms
// itself and calls the other handlers straight from the table; the operation numbers it compares
// with are fixed once the engine has started, so they are read once per stretch. A fast form never
// reaches the host, so the running-sync event has nothing to see at its rows.
bool TVOVCode::ExecuteRows(std::int32_t stopLine, int startHeight, std::int32_t stopRow) {
    const std::int32_t separator = OP_SEPARATOR;
    const std::int32_t go = OP_GO;
    const std::int32_t nop = OP_NOP;
    const std::int32_t toInteger = OP_TO_INTEGER;
    const std::int32_t beginWith = OP_BEGIN_WITH;
    const std::int32_t ret = OP_RET;
    const std::int32_t increment = FOP_INC1;
    const std::int32_t decrement = FOP_MINUS_INTEGER1;
    const std::int32_t push = FOP_PUSH;
    const auto inProgram = [this] { return static_cast<std::uint32_t>(N) - 1u < static_cast<std::uint32_t>(Card); };
    for (;;) {
        // N lies in 1..Card (both as unsigned: N below 1 wraps above Card), and the buffer is longer.
        if (!inProgram()) {  // the program has ended
            Terminated = true;
            return false;
        }
        const TVOVCodeRec& row = CurrentRow();
        const std::int32_t op = row.Op;
        // Operation numbers are 0 or below; a positive one wraps past the slots.
        const std::uint32_t slot = 0u - static_cast<std::uint32_t>(op);
        const TLoopForm form = slot < kHandlerSlots ? TLoopForm(FLoopForms[slot]) : lfNone;
        switch (form) {
        case lfSeparator:
        separatorRow:
            // A run inside another (a host routine calling back, an accessor) must reach its end:
            // the host's frames between the two cannot wait for a later Run.
            if (FBreakpoints.Count() > 0 && RunDepth == 1 && !FEvaluating && IsBreakpoint(N)) return true;
            if (RunMode != 0 && StopsAtSeparator(stopLine, startHeight, stopRow)) return true;
            if (row.Arg1Cache != 0 && EnteredLoopsAtLine()) break;
            ++N;
            if (RunningUpdateActive) continue;  // the event is not raised for line rows
            goto jumpable;
        case lfGo:
        goRow:
            TakeGo();
            break;
        case lfCall:
            // A routine's body starts by opening its scopes: with no event raised per row, the call
            // opens them in the same turn.
            (this->*FHandlers[slot])();
            if (!RunningUpdateActive && !Terminated && inProgram() && CurrentRow().Op == beginWith)
                (this->*FHandlers[static_cast<std::size_t>(-beginWith)])();
            break;
        case lfLeave:
            // An exit that lands on its routine's return takes it in the same turn, likewise.
            (this->*FHandlers[slot])();
            if (!RunningUpdateActive && !Terminated && inProgram() && CurrentRow().Op == ret)
                (this->*FHandlers[static_cast<std::size_t>(-ret)])();
            break;
        case lfIncrement:
            FastRow<IncrementForm>();
            goto jumpable;
        case lfPlusInteger1:
            FastRow<IntegerForm<1, Sum>>();
            goto jumpable;
        case lfMinusInteger1:
            FastRow<IntegerForm<1, Difference>>();
            goto jumpable;
        case lfMultInteger1: FastRow<IntegerForm<1, Product>>(); break;
        case lfMod1: FastRow<IntegerForm<1, Remainder>>(); break;
        case lfAnd1: FastRow<IntegerForm<1, BitAnd>>(); goto jumpable;
        case lfOr1: FastRow<IntegerForm<1, BitOr>>(); break;
        case lfXor1: FastRow<IntegerForm<1, BitXor>>(); break;
        case lfShiftLeft1: FastRow<IntegerForm<1, ShiftLeft>>(); break;
        case lfLessInteger1: FastRow<IntegerForm<1, Compare<std::less<>>>>(); goto jumpable;
        case lfLessEqualInteger1: FastRow<IntegerForm<1, Compare<std::less_equal<>>>>(); goto jumpable;
        case lfGreaterInteger1: FastRow<IntegerForm<1, Compare<std::greater<>>>>(); goto jumpable;
        case lfGreaterEqualInteger1: FastRow<IntegerForm<1, Compare<std::greater_equal<>>>>(); goto jumpable;
        case lfEqualInteger1: FastRow<IntegerForm<1, Compare<std::equal_to<>>>>(); goto jumpable;
        case lfNotEqualInteger1: FastRow<IntegerForm<1, Compare<std::not_equal_to<>>>>(); goto jumpable;
        case lfPlusDouble1: FastRow<DoubleForm<1, Sum>>(); break;
        case lfMinusDouble1: FastRow<DoubleForm<1, Difference>>(); break;
        case lfMultDouble1: FastRow<DoubleForm<1, Product>>(); break;
        case lfLessDouble1: FastRow<DoubleForm<1, Compare<std::less<>>>>(); goto jumpable;
        case lfGreaterDouble1: FastRow<DoubleForm<1, Compare<std::greater<>>>>(); goto jumpable;
        case lfGoFalse1: FastRow<JumpForm<1, false>>(); break;
        case lfGoTrue1: FastRow<JumpForm<1, true>>(); break;
        case lfLessInteger2: FastRow<IntegerForm<2, Compare<std::less<>>>>(); goto jumpable;
        case lfLessEqualInteger2: FastRow<IntegerForm<2, Compare<std::less_equal<>>>>(); goto jumpable;
        case lfGreaterInteger2: FastRow<IntegerForm<2, Compare<std::greater<>>>>(); goto jumpable;
        case lfGreaterEqualInteger2: FastRow<IntegerForm<2, Compare<std::greater_equal<>>>>(); goto jumpable;
        case lfPlus2: FastRow<GenericForm<2, TVarOp::Add>>(); goto jumpable;
        case lfMinus2: FastRow<GenericForm<2, TVarOp::Subtract>>(); break;
        case lfMult2: FastRow<GenericForm<2, TVarOp::Multiply>>(); break;
        case lfPlus1: FastRow<GenericForm<1, TVarOp::Add>>(); break;
        case lfMinus1: FastRow<GenericForm<1, TVarOp::Subtract>>(); break;
        case lfMult1: FastRow<GenericForm<1, TVarOp::Multiply>>(); break;
        case lfMod2: FastRow<IntegerForm<2, Remainder>>(); break;
        case lfAnd2: FastRow<IntegerForm<2, BitAnd>>(); goto jumpable;
        case lfOr2: FastRow<IntegerForm<2, BitOr>>(); break;
        case lfXor2: FastRow<IntegerForm<2, BitXor>>(); break;
        case lfShiftLeft2: FastRow<IntegerForm<2, ShiftLeft>>(); break;
        case lfEqualInteger2: FastRow<IntegerForm<2, Compare<std::equal_to<>>>>(); goto jumpable;
        case lfNotEqualInteger2: FastRow<IntegerForm<2, Compare<std::not_equal_to<>>>>(); goto jumpable;
        case lfLess2: FastRow<GenericCompareForm<2, std::less<>>>(); goto jumpable;
        case lfLessEqual2: FastRow<GenericCompareForm<2, std::less_equal<>>>(); goto jumpable;
        case lfGreater2: FastRow<GenericCompareForm<2, std::greater<>>>(); goto jumpable;
        case lfGoFalse2: FastRow<JumpForm<2, false>>(); break;
        case lfGoTrue2: FastRow<JumpForm<2, true>>(); break;
        case lfAssign:
            // A postfix increment copies its counter before stepping it: every counting loop's
            // step is this pair, taken in one turn.
            FastRow<AssignForm<0>>();
            if (!RunningUpdateActive && !Terminated && inProgram()) {
                if (CurrentRow().Op == increment)
                    FastRow<IncrementForm>();
                else if (CurrentRow().Op == decrement)  // a postfix decrement, likewise
                    FastRow<IntegerForm<1, Difference>>();
            }
            goto jumpable;
        case lfPush:
        pushRow:
            FastRow<PushForm>();
            // An element read or write takes its index (and value) off the stack the pushes just
            // made: with no event raised per row and no host to sync, it runs in their turn.
            if (!RunningUpdateActive && !OnRunningSync && inProgram()) {
                const std::uint32_t next = 0u - static_cast<std::uint32_t>(CurrentRow().Op);
                const TLoopForm nextForm = next < kHandlerSlots ? TLoopForm(FLoopForms[next]) : lfNone;
                if (nextForm == lfGetItem)
                    GetItemInPlace(CurrentRow());
                else if (nextForm == lfPutItem)
                    PutItemInPlace(CurrentRow());
            }
            break;
        case lfNop:
            do ++N;
            while (N <= Card && CurrentRow().Op == nop);
            // Padding mostly stands before the pushes of a call or an element access.
            if (!RunningUpdateActive && N <= Card && CurrentRow().Op == push) goto pushRow;
            break;
        case lfToInteger:
            // Bitwise operators convert up to four operands in a row; a watched variable sees each
            // conversion through the handler.
            if (OnChangedVariable || !ToIntegerInPlace(row)) {
                OperToInteger();
                break;
            }
            while (!RunningUpdateActive && inProgram() && CurrentRow().Op == toInteger && ToIntegerInPlace(CurrentRow())) {
            }
            break;
        case lfGetItem:
            if (OnRunningSync || !GetItemInPlace(CurrentRow())) goto handlerRow;
            break;
        case lfPutItem:
            if (OnRunningSync || !PutItemInPlace(CurrentRow())) goto handlerRow;
            break;
        case lfNone:
            // The loop finds these two without the table too.
            if (op == separator) goto separatorRow;
            if (op == go) goto goRow;
        handlerRow:
            if (OnRunningSync && IsHostReachingRow(row))
                OnRunningSync();
            else if (slot < kHandlerSlots)
                (this->*FHandlers[slot])();
            else
                OperUnavailable();
            break;
        }
        if (RunningUpdateActive && OnRunningUpdate) OnRunningUpdate();
        if (Terminated) return false;
        continue;
    jumpable:
        // Rows that raise no event and cannot end the run let a plain jump right after them be
        // taken in the same turn, also past a line row where nothing can stop (a loop body's last
        // line ends in one); with the per-row event on, every row keeps its own turn.
        if (RunningUpdateActive) {
            if (OnRunningUpdate) OnRunningUpdate();
        } else if (!Terminated && inProgram()) {
            // A line row that may lead into a loop keeps its own turn, which may enter it.
            if (CurrentRow().Op == separator && RunMode == 0 && FBreakpoints.Count() == 0 && CurrentRow().Arg1Cache == 0) ++N;
            if (inProgram() && CurrentRow().Op == go) TakeGo();
        }
        if (Terminated) return false;
    }
}

