// Label linking and the peephole pass over the rows of a module just compiled.
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

bool TVOVCode::IsJumpRow(const TVOVCodeRec& row) {
    const std::int32_t op = row.Op;
    if (op == OP_EXIT) return row.Arg1 > 0;  // EXIT 0 (or below) leaves the routine
    return op == OP_GO || op == OP_GO_FALSE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE || op == OP_GO_TRUE_EX ||
           op == OP_TRY_ON;
}

namespace {

[[noreturn]] void LabelNotFound(TVOVCode& code, std::int32_t row, bool writeDumps) {
    code.Card = row;
    code.RowsRewritten();
    if (writeDumps && _IsDump && code.OnWriteDumps) code.OnWriteDumps();
    throw TZOVOrovuzFailure("Label not found");
}

// The row a jump lands on for a label set at `l`: the last of two or more SEPARATOR rows there,
// past NOP rows, and then onto the SEPARATOR before the instruction when only NOP rows lie
// between them, so the run loop sees the target's line (breakpoints and stepping): a line that
// starts with a NOP (a return of a plain value, a call statement) is a line all the same.
std::int32_t LandingRow(const TVOVCode& code, std::int32_t l) {
    std::int32_t j = l;
    while (j <= code.Card && code.Row(j).Op == OP_SEPARATOR) ++j;
    if (j - l >= 2) l = j - 1;
    while (l <= code.Card && code.Row(l).Op == OP_NOP) ++l;
    if (l > code.Card) return l;  // a label at the end of the rows
    if (code.Row(l).Op == OP_SEPARATOR) return l;
    std::int32_t before = l - 1;
    while (before >= 1 && code.Row(before).Op == OP_NOP) --before;
    return before >= 1 && code.Row(before).Op == OP_SEPARATOR ? before : l;
}

}  // namespace

void TVOVCode::LinkGoTo(std::int32_t from, std::int32_t to) {
    if (to < from) return;
    RowsRewritten();
    for (std::int32_t i = from; i <= to; ++i) {
        TVOVCodeRec& row = Row(i);
        if (!IsJumpRow(row)) continue;
        if (row.Arg1 <= 0 || row.Arg1 > FSymbolTable.Card()) LabelNotFound(*this, i, false);
        Variant value;
        FSymbolTable.GetVariant(row.Arg1, value);
        if (value.Type() == varEmpty) LabelNotFound(*this, i, true);
        const std::int32_t l = VarToInteger(value);
        if (l <= 0) continue;
        if (l >= Length()) LabelNotFound(*this, i, true);  // not a row of this code
        row.Arg1 = LandingRow(*this, l);
    }
    for (std::int32_t i = from; i <= to; ++i) {
        TVOVCodeRec& row = Row(i);
        if (!IsJumpRow(row) || row.Arg1 > Card) continue;
        const TVOVCodeRec& target = Row(row.Arg1);
        if (target.Op == OP_GO) row.Arg1 = target.Arg1;
    }
}

namespace {

bool IsFoldableOperation(std::int32_t op) {
    for (std::int32_t foldable :
         {OP_PLUS, OP_PLUS_EX, OP_MINUS, OP_MINUS_EX, OP_MULT, OP_MULT_EX, OP_DIV, OP_DIV_EX, OP_INT_DIV, OP_MOD,
          OP_MOD_EX, OP_AND, OP_OR, OP_XOR, OP_LEFT_SHIFT, OP_LEFT_SHIFT_EX, OP_RIGHT_SHIFT, OP_RIGHT_SHIFT_EX,
          OP_UNSIGNED_RIGHT_SHIFT, OP_UNSIGNED_RIGHT_SHIFT_EX, OP_NOT, OP_UNARY_MINUS, OP_UNARY_MINUS_EX, OP_GT,
          OP_GT_EX, OP_GE, OP_GE_EX, OP_LT, OP_LT_EX, OP_LE, OP_LE_EX, OP_EQ, OP_EQ_EX, OP_NE, OP_NE_EX,
          OP_ASSIGN_ADDRESS})
        if (op == foldable) return true;
    return false;
}

// How many times each symbol id appears as an operand of the rows (SEPARATOR rows excepted), kept
// up to date while rows change, so that "is this result read anywhere else" is one look-up
// instead of a scan of every row.
class TOperandUses {
public:
    TOperandUses(const TVOVCode& code, std::int32_t symbolCount) : FUses(static_cast<std::size_t>(symbolCount) + 1) {
        for (std::int32_t n = 1; n <= code.Card; ++n) Count(code.Row(n), 1);
    }
    void Count(const TVOVCodeRec& row, int delta) {
        if (row.Op == OP_SEPARATOR) return;
        for (std::int32_t word : {row.Arg1, row.Arg2, row.Res})
            if (word > 0 && static_cast<std::size_t>(word) < FUses.size()) FUses[static_cast<std::size_t>(word)] += delta;
    }
    // Uses of the id outside the given rows.
    int UsesElsewhere(std::int32_t id, std::initializer_list<const TVOVCodeRec*> rows) const {
        int uses = FUses.at(static_cast<std::size_t>(id));
        for (const TVOVCodeRec* row : rows)
            if (row->Op != OP_SEPARATOR)
                for (std::int32_t word : {row->Arg1, row->Arg2, row->Res}) uses -= word == id ? 1 : 0;
        return uses;
    }

private:
    std::vector<int> FUses;
};

}  // namespace

void TVOVCode::PeepholeOptimization(std::int32_t from, std::int32_t to) {
    if (to <= from) return;
    RowsRewritten();
    TOperandUses uses(*this, FSymbolTable.Card());
    const auto isSymbol = [this](std::int32_t id) { return id > 0 && id <= FSymbolTable.Card(); };
    for (std::int32_t i = from; i < to; ++i) {
        TVOVCodeRec& a = Row(i);
        TVOVCodeRec& b = Row(i + 1);
        if (a.Op == OP_EVAL_WITH && isSymbol(a.Res) && FSymbolTable.IsLocal(a.Res)) {
            a.Op = OP_NOP;
        } else if (a.Op == OP_CALL) {
            if (isSymbol(a.Res) && uses.UsesElsewhere(a.Res, {&a}) == 0) {
                uses.Count(a, -1);
                a.Res = 0;
                uses.Count(a, 1);
            }
        } else if (b.Op == OP_ASSIGN && isSymbol(a.Res) && b.Arg2 == a.Res && b.Res != 0 && IsFoldableOperation(a.Op) &&
                   FSymbolTable.GetName(a.Res).find('$') != std::string::npos &&
                   uses.UsesElsewhere(a.Res, {&a, &b}) == 0) {
            // Only a compiler temporary that nothing else reads may vanish into the assignment.
            uses.Count(a, -1);
            uses.Count(b, -1);
            a.Res = b.Res;
            b.Op = OP_NOP;
            b.Arg1 = b.Arg2 = b.Res = 0;
            uses.Count(a, 1);
            uses.Count(b, 1);
        }
    }
}
