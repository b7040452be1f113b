// Field initialisers that only copy a constant ("int n = 0;"): taken without a nested run of the
// machine while the fast forms are on, with the effects such a run has.
#include "framework/base/Exception.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

std::int32_t TVOVCode::ConstantInitialiserRow(std::int32_t from) {
    // A fast form of the nested run: off with the others.
    if (!TakesConstantInitialisers() || from < 0 || from + 3 > Card) return 0;
    // Looked at for every object made: the rows are read in place, within 1..Card.
    const TVOVCodeRec* rows = FProg.data();
    const std::int32_t skip = OP_SKIP;
    const std::int32_t nop = OP_NOP;
    std::int32_t row = from + 1;
    while (row < Card && (rows[row].Op == skip || rows[row].Op == nop)) ++row;
    const TVOVCodeRec& assign = rows[row];
    if (assign.Op != OP_ASSIGN || assign.AltID != 0 || assign.Arg1 != assign.Res || row + 1 > Card ||
        rows[row + 1].Op != OP_HALT)
        return 0;
    if (assign.Arg2 <= 0 || assign.Res <= 0 || FSymbolTable.GetKind(assign.Arg2) != KindCONST) return 0;
    return row;
}

bool TVOVCode::RunConstantInitialiser(std::int32_t from) {
    const std::int32_t row = ConstantInitialiserRow(from);
    if (row == 0 || FSymbolTable.GetKind(Row(row).Res) != KindVAR) return false;
    // The nested run would run the row with the fast forms off and leave N and the switches as
    // they were; its end at the HALT is an end of a run like any other.
    const std::int32_t keptN = N;
    const bool keptOptimization = Optimization;
    N = row;
    Optimization = false;
    bool assigned = true;
    try {
        OperAssign();
    } catch (const Exception&) {
        assigned = false;  // the nested run redoes the row and raises the failure as it does
    }
    N = keptN;
    Optimization = keptOptimization;
    if (assigned && OnTerminated) OnTerminated();
    return assigned;
}
