// The arithmetic, bitwise and shift rows, and the frame every operator row shares.
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantOps.h"
#include "script/engine/Code.h"
#include "script/engine/EngineBits.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

Variant Number(const Variant& v) {
    Variant n;
    ToNumber(v, n);
    return n;
}

double NumberAsDouble(const Variant& v) { return VarToDouble(Number(v)); }

double DateValue(const Variant& date) { return NumberAsDouble(VariantToScriptObject(date)->DefaultValue()); }

std::int32_t NumberAsInteger(const Variant& v) { return VarToInteger(Number(v)); }

// The cell GetValue / PutValue reach for an operand: a symbol's own cell (PlainCell), or the slot
// of a plain field for a member reference whose object is alive (MemberSlot); null where the
// named way must go (a host-bound symbol, a reference without an object or to a field with an
// accessor, an entry that never got a value).
Variant* OperandCell(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0) return nullptr;
    const TVOVSymbolRec& rec = table.Rec(id);
    if (rec.Kind != KindREF) return PlainCell(table, id);
    const Variant* held = GetTerminal(rec.Addr);
    TZOVOrovuzObject* object = held ? LiveScriptObject(*held) : nullptr;
    return object ? table.MemberSlot(id, *object) : nullptr;
}

// Two 32-bit integers' exact sum, difference or product as the named way stores it: an integer,
// or the double it rounds to where it overflows.
void StoreExactResult(Variant& cell, std::int64_t exact) {
    EmptyCell(cell);
    if (exact == std::int32_t(exact)) {
        cell.VType = varInteger;
        cell.VInteger = std::int32_t(exact);
    } else {
        cell.VType = varDouble;
        cell.VDouble = double(exact);
    }
}

// `+`, `-` or `*` on two integers where a member reference takes part (a method's `v = v + d`):
// the operands are read in their cells and the result written into the field's slot, without the
// copies of the named way and with its result (32 bits, a double where they overflow). False,
// with nothing written, when the row must take the named way. A row of plain variables is left to
// the fast forms.
bool IntegerArithmeticOnMembers(TVOVSymbolTable& table, const TVOVCodeRec& row, TVarOp op) {
    if (row.Arg1 <= 0 || row.Arg2 <= 0 || row.Res <= 0) return false;
    const std::int32_t resKind = table.Rec(row.Res).Kind;
    if (resKind != KindREF && table.Rec(row.Arg1).Kind != KindREF && table.Rec(row.Arg2).Kind != KindREF) return false;
    const Variant* left = OperandCell(table, row.Arg1);
    if (!left || left->VType != varInteger) return false;
    const Variant* right = OperandCell(table, row.Arg2);
    if (!right || right->VType != varInteger) return false;
    const std::int64_t a = left->VInteger, b = right->VInteger;
    const std::int64_t exact = op == TVarOp::Add ? a + b : op == TVarOp::Subtract ? a - b : a * b;
    if (resKind == KindVAR) {
        if (Variant* cell = PlainCell(table, row.Res)) return StoreExactResult(*cell, exact), true;
        Variant result;  // the entry gets a cell of its own first
        StoreExactResult(result, exact);
        table.PutVariant(row.Res, result);
        return true;
    }
    if (resKind != KindREF) return false;
    Variant* slot = row.Res == row.Arg1 ? const_cast<Variant*>(left) : OperandCell(table, row.Res);
    if (!slot) return false;
    StoreExactResult(*slot, exact);
    return true;
}

// The fast form a row asks for after storing its result: none for a member reference's result
// (fast forms are made for plain variables only, so the request would be turned down).
std::int32_t FastFormRequest(const TVOVSymbolTable& table, const TVOVCodeRec& row, std::int32_t family) {
    return table.GetKind(row.Res) == KindREF ? 0 : family;
}

}  // namespace

void TVOVCode::InvokeOnChangedVariable() {
    if (!OnChangedVariable) return;
    const std::int32_t id = Row(N).Res;
    if (!FSymbolTable.IsTemporary(id)) OnChangedVariable(id);
}

// A row whose AltID names a user routine is a call of that routine, whatever its operands.
bool TVOVCode::HandsOverToOperator(bool unary) {
    if (Row(N).AltID <= 0) return false;
    CallOperator(unary);
    return true;
}

bool TVOVCode::FoundOverload(const char* name, const Variant& left, const Variant& right) {
    if (!IsObject(left) || !IsObject(right)) return false;
    FindBinaryOperator(name, left, right);
    return HandsOverToOperator(false);
}

bool TVOVCode::FoundUnaryOverload(const char* name, const Variant& value) {
    if (!IsObject(value)) return false;
    FindUnaryOperator(name, value);
    return HandsOverToOperator(true);
}

void TVOVCode::ReadOperands(Variant& left, Variant& right) {
    FSymbolTable.GetValue(Row(N).Arg1, left);
    FSymbolTable.GetValue(Row(N).Arg2, right);
    if (N > 1 && Row(N - 1).Op == OP_CREATE_REF) LendReadBox();
}

void TVOVCode::FinishOperatorRow(const Variant& result, std::int32_t family, bool exFlag) {
    FSymbolTable.PutValue(Row(N).Res, result);
    FinishRowStored(family, exFlag);
}

// After the result is stored: the watchers, the fast-form request (none for family 0), the next row.
void TVOVCode::FinishRowStored(std::int32_t family, bool exFlag) {
    InvokeOnChangedVariable();
    if (family != 0) SetFOP(family, exFlag);
    ++N;
}

// A Date result keeps the Date object the result already refers to, so every variable that
// shares it sees the new time.
void TVOVCode::PutDateResult(const Variant& date, double value) {
    Variant current;
    FSymbolTable.GetVariant(Row(N).Res, current);
    if (IsDateObject(current)) {
        VariantToScriptObject(current)->SetDefaultValue(Variant(value));
        return;
    }
    TVOVValueEngine* engine = VariantToScriptObject(date)->Engine();
    FSymbolTable.PutVariant(Row(N).Res, ScriptObjectToVariant((engine ? *engine : FValues).Box(TVOVObjectKind::Date, Variant(value))));
}

void TVOVCode::OperAnd() {
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(l, TVarOp::And, r), OP_AND, false);
}

void TVOVCode::OperOr() {
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(l, TVarOp::Or, r), OP_OR, false);
}

void TVOVCode::OperXor() {
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(l, TVarOp::Xor, r), OP_XOR, false);
}

void TVOVCode::OperNot() {
    Variant l;
    FSymbolTable.GetValue(Row(N).Arg1, l);
    FinishOperatorRow(VarNot(l), OP_NOT, false);
}

void TVOVCode::OperLeftShift() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(l, TVarOp::ShiftLeft, r), OP_LEFT_SHIFT, false);
}

void TVOVCode::OperLeftShift_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload("op_LeftShift", l, r)) return;
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::ShiftLeft, Number(r)), OP_LEFT_SHIFT, false);
}

void TVOVCode::OperRightShift() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload("op_RightShift", l, r)) return;
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::ShiftRight, Number(r)), OP_RIGHT_SHIFT, false);
}

void TVOVCode::OperRightShift_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::ShiftRight, Number(r)), OP_RIGHT_SHIFT, false);
}

void TVOVCode::OperUnsignedRightShift() {
    Variant l, r;
    ReadOperands(l, r);
    const std::int32_t count = VarToInteger(r);
    FinishOperatorRow(_Shr(VarToInteger(l), count), OP_UNSIGNED_RIGHT_SHIFT, false);
}

void TVOVCode::OperUnsignedRightShift_Ex() {
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload("op_UnsignedRightShift", l, r)) return;
    const std::int32_t count = NumberAsInteger(r);
    FinishOperatorRow(_Shr(NumberAsInteger(l), count), OP_UNSIGNED_RIGHT_SHIFT, false);
}

void TVOVCode::OperPlus() {
    if (HandsOverToOperator(false)) return;
    if (Optimization && IntegerArithmeticOnMembers(FSymbolTable, CurrentRow(), TVarOp::Add))
        return FinishRowStored(FastFormRequest(FSymbolTable, CurrentRow(), OP_PLUS), false);
    Variant l, r;
    ReadOperands(l, r);
    if (IsVovArray(l) && IsVovArray(r))
        FinishOperatorRow(AddSets(l, r), 0, false);
    else
        FinishOperatorRow(VarBinaryOp(l, TVarOp::Add, r), OP_PLUS, false);
}

void TVOVCode::OperPlus_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (IsString(l) || IsString(r) || IsStringObject(l) || IsStringObject(r)) {
        FinishOperatorRow(Variant(ToString(l) + ToString(r)), OP_PLUS, true);
    } else if (IsDateObject(l) && IsDateObject(r)) {
        FinishOperatorRow(Variant(DateValue(l) + DateValue(r)), OP_PLUS, true);
    } else if (IsDateObject(l) || IsDateObject(r)) {
        const Variant& date = IsDateObject(l) ? l : r;
        PutDateResult(date, DateValue(date) + NumberAsDouble(IsDateObject(l) ? r : l));
        FinishRowStored(OP_PLUS, true);
    } else if (!FoundOverload("op_Addition", l, r)) {
        FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Add, Number(r)), OP_PLUS, true);
    }
}

void TVOVCode::OperMinus() {
    if (HandsOverToOperator(false)) return;
    if (Optimization && IntegerArithmeticOnMembers(FSymbolTable, CurrentRow(), TVarOp::Subtract))
        return FinishRowStored(FastFormRequest(FSymbolTable, CurrentRow(), OP_MINUS), false);
    Variant l, r;
    ReadOperands(l, r);
    if (IsVovArray(l) && IsVovArray(r))
        FinishOperatorRow(SubSets(l, r), 0, false);
    else
        FinishOperatorRow(VarBinaryOp(l, TVarOp::Subtract, r), OP_MINUS, false);
}

// A number minus a Date is the Date of that difference of times.
void TVOVCode::OperMinus_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (IsDateObject(l) && IsDateObject(r)) {
        FinishOperatorRow(Variant(DateValue(l) - DateValue(r)), OP_MINUS, true);
    } else if (IsDateObject(l)) {
        PutDateResult(l, DateValue(l) - NumberAsDouble(r));
        FinishRowStored(OP_MINUS, true);
    } else if (IsDateObject(r)) {
        PutDateResult(r, NumberAsDouble(l) - DateValue(r));
        FinishRowStored(OP_MINUS, true);
    } else if (!FoundOverload("op_Subtraction", l, r)) {
        FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Subtract, Number(r)), OP_MINUS, true);
    }
}

void TVOVCode::OperUnaryPlus() {
    if (HandsOverToOperator(true)) return;
    Variant l;
    FSymbolTable.GetValue(Row(N).Arg1, l);
    FinishOperatorRow(UnaryPlus(l), 0, false);
}

void TVOVCode::OperUnaryMinus() {
    if (HandsOverToOperator(true)) return;
    Variant l;
    FSymbolTable.GetValue(Row(N).Arg1, l);
    FinishOperatorRow(VarNeg(l), OP_UNARY_MINUS, false);
}

void TVOVCode::OperUnaryMinusEx() {
    if (HandsOverToOperator(true)) return;
    Variant l;
    FSymbolTable.GetValue(Row(N).Arg1, l);
    if (FoundUnaryOverload("op_Negation", l)) return;
    FinishOperatorRow(VarNeg(Number(l)), OP_UNARY_MINUS, true);
}

void TVOVCode::OperMult() {
    if (HandsOverToOperator(false)) return;
    if (Optimization && IntegerArithmeticOnMembers(FSymbolTable, CurrentRow(), TVarOp::Multiply))
        return FinishRowStored(FastFormRequest(FSymbolTable, CurrentRow(), OP_MULT), false);
    Variant l, r;
    ReadOperands(l, r);
    if (IsVovArray(l) && IsVovArray(r))
        FinishOperatorRow(IntersectSets(l, r), 0, false);
    else
        FinishOperatorRow(VarBinaryOp(l, TVarOp::Multiply, r), OP_MULT, false);
}

void TVOVCode::OperMult_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload("op_Multiply", l, r)) return;
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Multiply, Number(r)), OP_MULT, true);
}

void TVOVCode::OperDiv() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (IsObject(l) && IsObject(r)) {
        if (FoundOverload("op_Division", l, r)) return;
        FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Divide, Number(r)), OP_DIV, false);
        return;
    }
    FinishOperatorRow(VarBinaryOp(l, TVarOp::Divide, r), OP_DIV, false);
}

// A zero divisor gives NaN, never an infinity or a failure.
void TVOVCode::OperDiv_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    const Variant divisor = Number(r);
    if (VarEquals(divisor, Variant(0))) {
        FinishOperatorRow(Variant(NaN), OP_DIV, true);
        return;
    }
    if (FoundOverload("op_Division", l, r)) return;
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Divide, divisor), OP_DIV, true);
}

void TVOVCode::OperIntDiv() {
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(Variant(VarToInteger(l)), TVarOp::IntDivide, Variant(VarToInteger(r))), OP_INT_DIV, false);
}

void TVOVCode::OperMod() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(VarBinaryOp(l, TVarOp::Modulus, r), OP_MOD, false);
}

void TVOVCode::OperMod_Ex() {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload("op_Modulus", l, r)) return;
    FinishOperatorRow(VarBinaryOp(Number(l), TVarOp::Modulus, Number(r)), OP_MOD, true);
}

void TVOVCode::OperPower() {
    Variant l, r;
    ReadOperands(l, r);
    FinishOperatorRow(Variant(Power(VarToDouble(l), VarToDouble(r))), 0, false);
}

void TVOVCode::FillOperatorHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_AND, &TVOVCode::OperAnd},
        {&OP_OR, &TVOVCode::OperOr},
        {&OP_XOR, &TVOVCode::OperXor},
        {&OP_NOT, &TVOVCode::OperNot},
        {&OP_LEFT_SHIFT, &TVOVCode::OperLeftShift},
        {&OP_LEFT_SHIFT_EX, &TVOVCode::OperLeftShift_Ex},
        {&OP_RIGHT_SHIFT, &TVOVCode::OperRightShift},
        {&OP_RIGHT_SHIFT_EX, &TVOVCode::OperRightShift_Ex},
        {&OP_UNSIGNED_RIGHT_SHIFT, &TVOVCode::OperUnsignedRightShift},
        {&OP_UNSIGNED_RIGHT_SHIFT_EX, &TVOVCode::OperUnsignedRightShift_Ex},
        {&OP_PLUS, &TVOVCode::OperPlus},
        {&OP_PLUS_EX, &TVOVCode::OperPlus_Ex},
        {&OP_MINUS, &TVOVCode::OperMinus},
        {&OP_MINUS_EX, &TVOVCode::OperMinus_Ex},
        {&OP_UNARY_PLUS, &TVOVCode::OperUnaryPlus},
        {&OP_UNARY_MINUS, &TVOVCode::OperUnaryMinus},
        {&OP_UNARY_MINUS_EX, &TVOVCode::OperUnaryMinusEx},
        {&OP_MULT, &TVOVCode::OperMult},
        {&OP_MULT_EX, &TVOVCode::OperMult_Ex},
        {&OP_DIV, &TVOVCode::OperDiv},
        {&OP_DIV_EX, &TVOVCode::OperDiv_Ex},
        {&OP_INT_DIV, &TVOVCode::OperIntDiv},
        {&OP_MOD, &TVOVCode::OperMod},
        {&OP_MOD_EX, &TVOVCode::OperMod_Ex},
        {&OP_POWER, &TVOVCode::OperPower},
        {&OP_LT, &TVOVCode::OperLT},
        {&OP_LT_EX, &TVOVCode::OperLT_Ex},
        {&OP_GT, &TVOVCode::OperGT},
        {&OP_GT_EX, &TVOVCode::OperGT_Ex},
        {&OP_LE, &TVOVCode::OperLE},
        {&OP_LE_EX, &TVOVCode::OperLE_Ex},
        {&OP_GE, &TVOVCode::OperGE},
        {&OP_GE_EX, &TVOVCode::OperGE_Ex},
        {&OP_EQ, &TVOVCode::OperEQ},
        {&OP_EQ_EX, &TVOVCode::OperEQ_Ex},
        {&OP_NE, &TVOVCode::OperNE},
        {&OP_NE_EX, &TVOVCode::OperNE_Ex},
        {&OP_ID, &TVOVCode::OperID},
        {&OP_ID_EX, &TVOVCode::OperID_Ex},
        {&OP_NI, &TVOVCode::OperNI},
        {&OP_NI_EX, &TVOVCode::OperNI_Ex},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}
