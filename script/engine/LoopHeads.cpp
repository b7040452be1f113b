// Loops entered at their head. A loop's stretch is made at its first jump back, so its first turn
// runs in the rows; a loop of a turn or two (a probe, a walk over a short text) would then run
// mostly there. Once the stretch is made, the rows that lead from the loop statement's line row to
// the stretch's first row, which go on to the next row whatever follows them (padding, line rows,
// a for loop's first assignments and the scope it opens), are marked with the loop's jump back,
// whose cache words lead to the stretch. When the rows reach a marked line row, or a compiled run
// leaves for a marked row (a loop right after another), those rows run by their own handlers and
// the stretch runs from its first row. A loop whose run from its head leaves early keeps to its
// jump back from then on, until its stretch is made again.
#include <algorithm>

#include "script/engine/Code.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/Operations.h"

namespace {

// Rows before a loop's first row looked at, at most.
constexpr std::int32_t kRowsBeforeHead = 24;
// Loops entered one after another from one row, at most, before the rows go on: each of them
// left for the next one's lead rows.
constexpr int kLoopsInARow = 64;
constexpr std::int32_t kNotAtItsHead = -1;
// A line row's cache word (unused by the row otherwise, not compared by the stretches, cleared
// with every row cache): a mark may stand for it in FLoopEntries.
constexpr std::intptr_t kMayEnterALoop = 1;
// Visits of a loop's head that learn whether runs from there pay.
constexpr int kVisitsLearnt = 16;

bool IsPaddingRow(const TVOVCodeRec& row) { return row.Op == OP_SEPARATOR || row.Op == OP_NOP || row.Op == OP_SKIP; }

// Rows that do the same whether a loop follows or not, and then go on to the next row.
bool LeadsToTheNextRow(const TVOVCodeRec& row) {
    const std::int32_t op = row.Op;
    return IsPaddingRow(row) || op == OP_ASSIGN || op == FOP_ASSIGN || op == OP_BEGIN_WITH;
}

// The lead rows an entry noted, kept on the stretch for the next entry.
void KeepLeadRows(TLeadRows& kept, const TLeadRows& found) {
    kept.From = found.From;
    kept.Generation = found.Generation;
    kept.Count = found.Count;
    std::copy_n(found.Rows, found.Count, kept.Rows);
}

}  // namespace

void TLoopHeadLearning::Visited() {
    FAwaitingTurn = true;
    if (++FVisits < kVisitsLearnt) return;
    FChoice = FTurns * 4 >= FVisits * 3 ? TChoice::Entered : TChoice::Declined;
}

void TVOVCode::MarkLoopHead(std::int32_t goRow, const TCompiledStretch& stretch) {
    const std::int32_t head = stretch.First();
    if (head < 1 || head > Card) return;
    std::int32_t from = head;
    while (from > 1 && head - from < kRowsBeforeHead && LeadsToTheNextRow(Row(from - 1))) --from;
    if (FLoopEntries.size() <= std::size_t(Card)) FLoopEntries.resize(std::size_t(Card) + 1, 0);
    for (std::int32_t n = from; n <= head; ++n) {
        if (FLoopEntries[std::size_t(n)] != 0) continue;
        FLoopEntries[std::size_t(n)] = goRow;
        // The run loop looks for a mark only at a line row that says it may have one.
        TVOVCodeRec& row = Row(n);
        if (row.Op == OP_SEPARATOR) row.Arg1Cache = kMayEnterALoop;
    }
}

void TVOVCode::UnmarkLoopHead(std::int32_t head, std::int32_t goRow) {
    for (std::int32_t n = head; n >= 1 && std::size_t(n) < FLoopEntries.size() && FLoopEntries[std::size_t(n)] == goRow; --n) {
        FLoopEntries[std::size_t(n)] = kNotAtItsHead;
        if (Row(n).Op == OP_SEPARATOR) Row(n).Arg1Cache = 0;
    }
}

// The row at N by its handler; false when it does not go on to the next row.
bool TVOVCode::RunLeadRow() {
    const std::int32_t at = N;
    Dispatch(CurrentRow().Op);
    return !Terminated && N == at + 1;
}

// The rows from N up to the stretch's first row, each looked at, those run noted in `found`.
bool TVOVCode::WalkLeadRows(std::int32_t head, TLeadRows* found) {
    while (N < head) {
        const TVOVCodeRec& row = CurrentRow();
        if (!LeadsToTheNextRow(row)) return false;
        if (IsPaddingRow(row)) {
            ++N;
            continue;
        }
        if (found && found->Count < TLeadRows::kMostRows) found->Rows[found->Count] = N;
        if (found) ++found->Count;
        if (!RunLeadRow()) return false;
    }
    return true;
}

// The rows from N up to the loop's first row `head`: those the last entry from N ran (`lead`), while
// no row has been rewritten since; else each row looked at, and the ones run noted in `found` for
// the next entry (left with no row From when the rows changed meanwhile). The rows run may reach
// the host, and through it more of the program, which may make more stretches or drop them all:
// nothing of `lead` is read once a row has run.
bool TVOVCode::RunLeadRows(std::int32_t head, const TLeadRows& lead, TLeadRows& found) {
    if (lead.From == N && lead.Generation == RowsGeneration()) {
        const std::uint64_t generation = lead.Generation;
        const int count = lead.Count;
        std::int32_t rows[TLeadRows::kMostRows];
        std::copy_n(lead.Rows, count, rows);
        for (int k = 0; k < count; ++k) {
            N = rows[k];
            if (!RunLeadRow()) return false;
            // A row run that rewrote the rows leaves the rest to be looked at again.
            if (RowsGeneration() != generation) return WalkLeadRows(head, nullptr);
        }
        N = head;
        return true;
    }
    found.From = N;
    found.Generation = RowsGeneration();
    if (!WalkLeadRows(head, &found)) return false;
    if (found.Count > TLeadRows::kMostRows || RowsGeneration() != found.Generation) found.From = 0;
    return true;
}

// From a marked row at N: the rows up to the loop's first row, then its stretch from there. True
// when the stretch ran and left for the rows as its loop does (not early).
bool TVOVCode::EnterLoopAtHead() {
    const std::int32_t goRow = FLoopEntries[std::size_t(N)];
    if (!MayRunCompiled() || goRow > Card || Row(goRow).Op != OP_GO) return false;
    TCompiledStretch* stretch = KnownLoopStretch(Row(goRow), goRow);
    if (!stretch || N > stretch->First()) return false;
    const std::int32_t head = stretch->First();
    const std::uint64_t generation = RowsGeneration();
    const TCompiledStretch* stretches = FStretches.data();
    TLeadRows found;
    if (!RunLeadRows(head, stretch->Lead, found) || !MayRunCompiled()) return false;
    // A drop of the stretches rewrites the rows; stretches made meanwhile may have moved them.
    if (RowsGeneration() != generation || FStretches.data() != stretches) stretch = KnownLoopStretch(Row(goRow), goRow);
    if (!stretch || stretch->First() != head) return false;
    if (found.From != 0) KeepLeadRows(stretch->Lead, found);
    if (stretch->HeadLearning.Choice() != TLoopHeadLearning::TChoice::Entered) {
        stretch->HeadLearning.Visited();
        if (stretch->HeadLearning.Choice() == TLoopHeadLearning::TChoice::Declined) UnmarkLoopHead(head, goRow);
        return false;
    }
    TStretchEnd end;
    if (!RunStretch(*stretch, end)) return false;
    if (end.Missed) UnmarkLoopHead(head, goRow);
    return !end.Missed;
}

// A compiled run leaves a jump out of its loop at the jump's row, for the rows to take: one going
// to a loop's lead rows is taken here, by its handler as the rows take it.
bool TVOVCode::TakeJumpToALoop() {
    if (N < 1 || N > Card) return false;
    const TVOVCodeRec& row = CurrentRow();
    const std::int32_t op = row.Op;
    const bool conditional = op == FOP_GO_FALSE1 || op == FOP_GO_FALSE2 || op == FOP_GO_TRUE1 || op == FOP_GO_TRUE2;
    if (!conditional || !LoopEntersAt(row.Arg1)) return false;
    Dispatch(op);
    return !Terminated && LoopEntersAt(N);
}

bool TVOVCode::EnteredLoopsAtLine() {
    const std::int32_t at = N;
    if (LoopEntersAt(N)) EnterLoops();
    return N != at;
}

void TVOVCode::EnterLoops() {
    for (int k = 0; k < kLoopsInARow && !Terminated && (LoopEntersAt(N) || TakeJumpToALoop()); ++k)
        if (!EnterLoopAtHead()) return;
}
