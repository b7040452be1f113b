// Loops run as compiled stretches. A jump back closes a loop; when nothing watches the rows one
// at a time, the loop runs compiled from the row the jump goes to, and the rows go on where the
// stretch leaves. The jump row keeps the loop's marks in its cache words, which a jump does not
// use otherwise (and which every drop of the row caches clears): ResCache 0 for a loop not yet
// translated, k > 0 for the stretch k - 1, kLoopLeftToRows for a loop left to the rows; Arg2Cache counts
// the runs that left early.
#include "script/engine/Code.h"
#include "script/engine/CompiledStretch.h"

namespace {

// A loop whose compiled runs keep leaving early (a row the stretch does not translate on every
// turn, cells that keep changing type) is left to the rows until its rows are prepared anew.
constexpr std::intptr_t kLoopMissesAllowed = 16;
constexpr std::intptr_t kLoopLeftToRows = -1;
// Translations kept at most; beyond, all are dropped and made again as loops run.
constexpr std::size_t kMaxLoopStretches = 4096;
// A loop of more rows than this is left to the rows: the translation reads every row.
constexpr std::int32_t kMaxLoopRows = 2048;

}  // namespace

// A jump inside the stretch cuts no try block when the innermost one holds all its rows.
bool TVOVCode::InsideInnermostTry(const TCompiledStretch& stretch) const {
    if (FTryStack.Count() <= TryBase()) return true;
    const TVOVTryStackRec& top = FTryStack.Top();
    return top.TryRow <= stretch.First() && stretch.Last() <= top.EndRow;
}

// The stretch for the loop the jump at row `goRow` closes, at N, translated again when its rows
// changed since.
TCompiledStretch* TVOVCode::LoopStretch(TVOVCodeRec& go, std::int32_t goRow) {
    const bool inRoutine = SubStack.Count() > 1;
    const auto usable = [&](TCompiledStretch& s) {
        return s.First() <= N && goRow <= s.Last() && s.InRoutine() == inRoutine && s.StillMatchesRows(*this);
    };
    const std::size_t known = go.ResCache > 0 ? std::size_t(go.ResCache) - 1 : FStretches.size();
    if (known < FStretches.size() && usable(FStretches[known])) return &FStretches[known];
    if (go.ResCache > 0 && ++go.Arg2Cache >= kLoopMissesAllowed) {
        go.ResCache = kLoopLeftToRows;
        return nullptr;
    }
    std::int32_t first = 0, last = 0;
    LoopRange(*this, goRow, N, first, last);
    if (last - first >= kMaxLoopRows) {
        go.ResCache = kLoopLeftToRows;
        return nullptr;
    }
    TCompiledStretch stretch(*this, FSymbolTable, first, last, inRoutine);
    if (known < FStretches.size()) {
        FStretches[known] = std::move(stretch);
        return &FStretches[known];
    }
    if (FStretches.size() >= kMaxLoopStretches) FStretches.clear();
    FStretches.push_back(std::move(stretch));
    go.ResCache = std::intptr_t(FStretches.size());
    return &FStretches.back();
}

void TVOVCode::RunCompiledLoop(std::int32_t goRow) {
    if (!MayRunCompiled()) return;
    TVOVCodeRec& go = Row(goRow);
    TCompiledStretch* stretch = LoopStretch(go, goRow);
    if (!stretch || !InsideInnermostTry(*stretch)) return;
    if (stretch->HoldsHeapValues()) {
        // The rows read fields in one step only with names as written and no host to sync with.
        if (Upcase || OnRunningSync) return;
        // Each such read ends the freshness of a primitive's box: no box is fresh after the run.
        FAccessBoxes.ForgetAll();
    }
    const TStretchEnd end = stretch->Run(*this, FSymbolTable, WithStack, N, Terminated);
    N = end.Row;
    // The next run translates the rows again (counted as a miss then): the row it left for may
    // be prepared by then, or the cells hold other types.
    if (end.Missed) stretch->Outdate();
}

void TVOVCode::DropStretches() { FStretches.clear(); }
