// The comparison and identity rows: each stores a Boolean into Res.
#include "framework/core/VariantOps.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptComparisons.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

bool Below(int order) { return order < 0; }
bool Above(int order) { return order > 0; }
bool NotAbove(int order) { return order <= 0; }
bool NotBelow(int order) { return order >= 0; }

}  // namespace

// The operands' cells when both are plain symbols, which the comparison reads where they are:
// a copy of each (a text's shared body taken and let go again) is what most of a comparison of
// two texts cost. False for any other operand, which is read as a value.
bool TVOVCode::OperandCells(const Variant*& left, const Variant*& right) {
    const TVOVCodeRec& row = Row(N);
    left = PlainCell(FSymbolTable, row.Arg1);
    right = left ? PlainCell(FSymbolTable, row.Arg2) : nullptr;
    return left && right;
}

// Two script arrays compare as sets (the set test takes the operands in the given order, or
// swapped); other values by the variant order.
void TVOVCode::RelationalRow(bool (*sets)(const Variant&, const Variant&), bool swapSets, bool (*order)(int),
                             std::int32_t family) {
    if (HandsOverToOperator(false)) return;
    const auto compare = [&](const Variant& l, const Variant& r, std::int32_t request) {
        if (IsVovArray(l) && IsVovArray(r)) return FinishOperatorRow(Variant(swapSets ? sets(r, l) : sets(l, r)), 0, false);
        FinishOperatorRow(Variant(order(VarCompare(l, r))), request, false);
    };
    const Variant* left = nullptr;
    const Variant* right = nullptr;
    if (OperandCells(left, right)) return compare(*left, *right, RequestsForm(Row(N), *left, *right, family) ? family : 0);
    Variant l, r;
    ReadOperands(l, r);
    compare(l, r, family);
}

// The script comparison X < Y with X, Y the operands (swapped when asked); an undefined answer
// (a NaN operand) gives false, and a negated comparison gives true for any answer that is no
// Boolean.
void TVOVCode::RelationalRow_Ex(const char* overload, bool swap, bool negate, std::int32_t family) {
    if (HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload(overload, l, r)) return;
    Variant answer;
    RelationalComparison(swap ? r : l, swap ? l : r, answer);
    bool result = false;
    if (IsBoolean(answer))
        result = negate ? answer.VBoolean == 0 : answer.VBoolean != 0;
    else if (answer.VType != varEmpty)
        result = negate;
    FinishOperatorRow(Variant(result), family, true);
}

void TVOVCode::EqualityRow(bool declaredTypes, bool negate, std::int32_t family) {
    if (declaredTypes && HandsOverToOperator(false)) return;
    const TVOVCodeRec& row = Row(N);
    const auto compare = [&](const Variant& l, const Variant& r, std::int32_t request) {
        const std::int32_t t1 = declaredTypes ? FSymbolTable.GetType(row.Arg1) : -1;
        const std::int32_t t2 = declaredTypes ? FSymbolTable.GetType(row.Arg2) : -1;
        const bool equal = EqualVariants(nullptr, l, r, t1, t2);
        FinishOperatorRow(Variant(equal != negate), request, false);
    };
    const Variant* left = nullptr;
    const Variant* right = nullptr;
    if (OperandCells(left, right)) return compare(*left, *right, RequestsForm(row, *left, *right, family) ? family : 0);
    Variant l, r;
    ReadOperands(l, r);
    compare(l, r, family);
}

// `t == null` on objects would ask for a fast form at every run and never get one (asking costs
// more than the comparison): when the operands' own cells are the ones compared, the result goes
// to neither, and no form takes them, the row does not ask.
bool TVOVCode::RequestsForm(const TVOVCodeRec& row, const Variant& left, const Variant& right, std::int32_t family) {
    if (row.Res == row.Arg1 || row.Res == row.Arg2) return true;
    if (&left != FSymbolTable.Rec(row.Arg1).Addr || &right != FSymbolTable.Rec(row.Arg2).Addr) return true;
    if (NoFormForValues(left, right, family)) return false;
    // Texts compared into a named variable take none either (see SetFOP).
    return left.VType != varString || right.VType != varString || FSymbolTable.IsTemporary(row.Res);
}

void TVOVCode::EqualityRow_Ex(const char* overload, bool strict, bool negate, std::int32_t family) {
    if (!strict && HandsOverToOperator(false)) return;
    Variant l, r;
    ReadOperands(l, r);
    if (FoundOverload(overload, l, r)) return;
    const bool equal = strict ? StrictEqualityComparison(l, r) : EqualityComparison(l, r);
    FinishOperatorRow(Variant(equal != negate), family, true);
}

void TVOVCode::OperLT() { RelationalRow(IsStrictSubSet, false, Below, OP_LT); }
void TVOVCode::OperGT() { RelationalRow(IsStrictSubSet, true, Above, OP_GT); }
void TVOVCode::OperLE() { RelationalRow(IsSubSet, false, NotAbove, OP_LE); }
void TVOVCode::OperGE() { RelationalRow(IsSubSet, true, NotBelow, OP_GE); }
void TVOVCode::OperLT_Ex() { RelationalRow_Ex("op_LessThan", false, false, OP_LT); }
void TVOVCode::OperGT_Ex() { RelationalRow_Ex("op_GreaterThan", true, false, OP_GT); }
void TVOVCode::OperLE_Ex() { RelationalRow_Ex("op_LessThanOrEqual", true, true, OP_LE); }
void TVOVCode::OperGE_Ex() { RelationalRow_Ex("op_GreaterThanOrEqual", false, true, OP_GE); }
void TVOVCode::OperEQ() { EqualityRow(true, false, OP_EQ); }
void TVOVCode::OperNE() { EqualityRow(true, true, OP_NE); }
void TVOVCode::OperID() { EqualityRow(false, false, OP_EQ); }
void TVOVCode::OperNI() { EqualityRow(false, true, OP_NE); }
void TVOVCode::OperEQ_Ex() { EqualityRow_Ex("op_Equality", false, false, OP_EQ); }
void TVOVCode::OperNE_Ex() { EqualityRow_Ex("op_Inequality", false, true, OP_NE); }
void TVOVCode::OperID_Ex() { EqualityRow_Ex("op_StrictEquality", true, false, OP_EQ); }
void TVOVCode::OperNI_Ex() { EqualityRow_Ex("op_StrictInequality", true, true, OP_NE); }
