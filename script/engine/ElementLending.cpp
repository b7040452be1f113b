// Whether an element read may lend its result the element's own cell. A lent cell is the array's:
// anything that runs before the result is used (a routine, a host routine, a property's accessor,
// the per-row event) may grow, shrink or free the array and take the cell with it. So a read lends
// only where its use follows at once; elsewhere the result is a copy of its own, which also gives
// each activation of a recursive routine its own value. A routine or host routine called with the
// read as its argument gets the copy too, unless its parameter takes it by reference.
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

// The read row at `at` lends when the next row uses its result at once, or pushes it as the value
// of an element store into a plain variable right after, which takes it off the stack first.
bool TVOVCode::ElementUsedAtOnce(std::int32_t at) const {
    const std::int32_t result = Row(at).Res;
    const std::int32_t next = RowAfterNops(at);
    if (next > Card) return false;
    const TVOVCodeRec& user = Row(next);
    if (user.SavedOp != OP_PUSH) return UsesAtOnce(user, result);
    const std::int32_t taker = RowAfterNops(next);
    if (user.Arg1 != result || taker > Card) return false;
    const TVOVCodeRec& row = Row(taker);
    return row.SavedOp == OP_PUT_PROPERTY && FSymbolTable.GetKind(row.Arg1) == KindVAR;
}

// Whether the read row at `at` pushes its result as the last argument of the call right after,
// where the program may pass it by reference. Which routine the call reaches, and so whether it
// takes that argument by reference, is known only when the call runs: the read makes a copy and
// tells the call which element it copied.
bool TVOVCode::ElementPassedToCall(std::int32_t at) const {
    const std::int32_t next = RowAfterNops(at);
    if (next > Card || Row(next).SavedOp != OP_PUSH || Row(next).Arg1 != Row(at).Res) return false;
    const std::int32_t taker = RowAfterNops(next);
    if (taker > Card) return false;
    const TVOVCodeRec& call = Row(taker);
    return call.SavedOp == OP_CALL && call.Arg2 >= 1 && PassesByReference(call, call.Arg2);
}

// The per-row event may run anything between the read and the call, so with it on the call gets
// the copy alone.
void TVOVCode::PassElement(std::int32_t id, Variant& element) {
    FPassedElement = RunningUpdateActive ? TPassedElement{} : TPassedElement{FSymbolTable.GetAddr(id), &element, N};
}

// Nothing runs between the read and its call, so the element is still where the read found it.
// The call takes it once.
Variant* TVOVCode::PassedArgument(Variant* argument, std::int32_t callRow) {
    if (argument != FPassedElement.Copy || FPassedElement.ReadRow == 0) return argument;
    if (RowAfterNops(RowAfterNops(FPassedElement.ReadRow)) != callRow) return argument;
    Variant* element = FPassedElement.Element;
    FPassedElement = {};
    return element;
}
