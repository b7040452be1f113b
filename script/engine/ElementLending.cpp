// Whether an element read may lend its result the element's own cell. A lent cell is the array's:
// anything that runs before the result is used (a routine, a host routine, a property's accessor,
// the per-row event) may grow, shrink or free the array and take the cell with it. So a read lends
// only where its use follows at once; elsewhere the result is a copy of its own, which also gives
// each activation of a recursive routine its own value.
#include <algorithm>
#include <initializer_list>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsOneOf(std::int32_t op, std::initializer_list<const std::int32_t*> ops) {
    return std::any_of(ops.begin(), ops.end(), [op](const std::int32_t* o) { return *o == op; });
}

// Rows that take their operands as values of their own before anything can run (an operator
// routine gets them as arguments, a conversion or a print works on the copy).
bool ReadsSymbolsFirst(std::int32_t op) {
    return IsOneOf(op, {&OP_ASSIGN,   &OP_PLUS,    &OP_PLUS_EX, &OP_MINUS,     &OP_MINUS_EX, &OP_MULT,
                        &OP_MULT_EX,  &OP_DIV,     &OP_DIV_EX,  &OP_INT_DIV,   &OP_MOD,      &OP_MOD_EX,
                        &OP_POWER,    &OP_LT,      &OP_LT_EX,   &OP_GT,        &OP_GT_EX,    &OP_EQ,
                        &OP_EQ_EX,    &OP_NE,      &OP_NE_EX,   &OP_ID,        &OP_ID_EX,    &OP_NI,
                        &OP_NI_EX,    &OP_GE,      &OP_GE_EX,   &OP_LE,        &OP_LE_EX,    &OP_AND,
                        &OP_OR,       &OP_XOR,     &OP_LEFT_SHIFT, &OP_LEFT_SHIFT_EX, &OP_RIGHT_SHIFT,
                        &OP_RIGHT_SHIFT_EX, &OP_UNSIGNED_RIGHT_SHIFT, &OP_UNSIGNED_RIGHT_SHIFT_EX});
}

// Rows whose first operand is their only symbol operand.
bool ReadsFirstOperandFirst(std::int32_t op) {
    return IsOneOf(op, {&OP_PRINT, &OP_NOT, &OP_UNARY_PLUS, &OP_UNARY_MINUS, &OP_UNARY_MINUS_EX, &OP_TO_INTEGER,
                        &OP_TO_STRING, &OP_TO_BOOLEAN});
}

bool IsConditionalJump(std::int32_t op) { return IsOneOf(op, {&OP_GO_FALSE, &OP_GO_FALSE_EX, &OP_GO_TRUE, &OP_GO_TRUE_EX}); }

// Whether the row reads the symbol's value before it runs anything. Rows are judged by the
// operation they were emitted as, whatever fast form they run now.
bool UsesAtOnce(const TVOVCodeRec& row, std::int32_t id) {
    const std::int32_t op = row.SavedOp;
    if (IsConditionalJump(op)) return row.Arg2 == id;
    if (ReadsFirstOperandFirst(op)) return row.Arg1 == id;
    return ReadsSymbolsFirst(op) && (row.Arg1 == id || row.Arg2 == id);
}

}  // namespace

std::int32_t TVOVCode::RowAfterNops(std::int32_t at) const {
    std::int32_t next = at + 1;
    while (next <= Card && Row(next).SavedOp == OP_NOP) ++next;
    return next;
}

// The read row at `at` lends when the next row uses its result at once, or pushes it as the last
// argument of the call right after to a parameter that takes it by reference (which then aliases
// the element itself, as the program asked), or as the value of an element store into a plain
// variable right after, which takes it off the stack first.
bool TVOVCode::ElementUsedAtOnce(std::int32_t at) const {
    const std::int32_t result = Row(at).Res;
    const std::int32_t next = RowAfterNops(at);
    if (next > Card) return false;
    const TVOVCodeRec& user = Row(next);
    if (user.SavedOp != OP_PUSH) return UsesAtOnce(user, result);
    const std::int32_t taker = RowAfterNops(next);
    if (user.Arg1 != result || taker > Card) return false;
    const TVOVCodeRec& row = Row(taker);
    if (row.SavedOp == OP_CALL) return row.Arg2 >= 1 && PassesByReference(row, row.Arg2) && TakesLastArgumentByReference(row);
    return row.SavedOp == OP_PUT_PROPERTY && FSymbolTable.GetKind(row.Arg1) == KindVAR;
}

// A script routine binds a parameter it never assigns to its argument's cell as well, and runs
// before it reads it: that parameter, like a by-value one, gets a copy. So does the last argument
// of a call pushed before an argument-less call right after it (`f(a[0], grow())`), which is not
// the call that takes it. The parameters of a method or a host routine are known only when the
// call runs: their arguments are lent as the program passes them.
bool TVOVCode::TakesLastArgumentByReference(const TVOVCodeRec& call) const {
    if (call.Arg1 <= 0 || FSymbolTable.GetKind(call.Arg1) != KindSUB) return true;
    const std::int32_t routine = call.AltID != 0 ? call.AltID : call.Arg1;
    if (routine <= 0) return true;
    const std::int32_t param = TVOVSymbolTable::GetParamID(routine, call.Arg2);
    return param <= FSymbolTable.Card() && FSymbolTable.GetLevel(param) == routine && FSymbolTable.Rec(param).ByRef == kByReference;
}
