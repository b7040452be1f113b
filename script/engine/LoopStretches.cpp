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

// The stretch translated for the loop the jump at row `goRow` closes, when its rows are still
// as translated and it fits where the run stands; null otherwise.
TCompiledStretch* TVOVCode::KnownLoopStretch(const TVOVCodeRec& go, std::int32_t goRow) {
    if (go.ResCache <= 0 || std::size_t(go.ResCache) > FStretches.size()) return nullptr;
    TCompiledStretch& s = FStretches[std::size_t(go.ResCache) - 1];
    const bool inRoutine = SubStack.Count() > 1;
    return s.First() <= go.Arg1 && goRow <= s.Last() && s.InRoutine() == inRoutine && s.StillMatchesRows(*this) ? &s : nullptr;
}

// The stretch for the loop the jump at row `goRow` closes, translated again when its rows changed
// since.
TCompiledStretch* TVOVCode::LoopStretch(TVOVCodeRec& go, std::int32_t goRow) {
    if (TCompiledStretch* known = KnownLoopStretch(go, goRow)) return known;
    const std::size_t known = go.ResCache > 0 ? std::size_t(go.ResCache) - 1 : FStretches.size();
    if (go.ResCache > 0 && ++go.Arg2Cache >= kLoopMissesAllowed) {
        go.ResCache = kLoopLeftToRows;
        return nullptr;
    }
    std::int32_t first = 0, last = 0;
    LoopRange(*this, goRow, go.Arg1, first, last);
    if (last - first >= kMaxLoopRows) {
        go.ResCache = kLoopLeftToRows;
        return nullptr;
    }
    TCompiledStretch stretch(*this, FSymbolTable, first, last, SubStack.Count() > 1);
    TCompiledStretch* made = nullptr;
    if (known < FStretches.size()) {
        FStretches[known] = std::move(stretch);
        made = &FStretches[known];
    } else {
        if (FStretches.size() >= kMaxLoopStretches) DropStretches();
        FStretches.push_back(std::move(stretch));
        go.ResCache = std::intptr_t(FStretches.size());
        made = &FStretches.back();
    }
    MarkLoopHead(goRow, *made);
    return made;
}

// Runs the stretch from N; false when it may not run here.
bool TVOVCode::RunStretch(TCompiledStretch& stretch, TStretchEnd& end) {
    if (!InsideInnermostTry(stretch)) return false;
    if (stretch.HoldsHeapValues()) {
        // The rows read fields in one step only with names as written and no host to sync with.
        if (Upcase || OnRunningSync) return false;
        // Each such read ends the freshness of a primitive's box: no box is fresh after the run.
        FAccessBoxes.ForgetAll();
    }
    end = stretch.Run(*this, FSymbolTable, WithStack, N, Terminated);
    N = end.Row;
    return true;
}

// A run that left before its loop was done counts against the loop, and the loop is translated
// again at its next run (counted then): the row it left for may be prepared by then, a routine it
// calls compiled, or the cells hold other types. A loop that keeps leaving at a row the stretch
// does not translate is translated again only at its first, second, fourth and eighth such run:
// most such rows stay as they are (a host call), and translating a loop costs many of its turns.
void TVOVCode::NoteMiss(TVOVCodeRec& go, TCompiledStretch& stretch, const TStretchEnd& end) {
    if (!end.Missed) return;
    const std::intptr_t missed = go.Arg2Cache + 1;
    if (!end.AtUntranslatedRow || (missed & (missed - 1)) == 0) return stretch.Outdate();
    if (++go.Arg2Cache >= kLoopMissesAllowed) go.ResCache = kLoopLeftToRows;
}

void TVOVCode::RunCompiledLoop(std::int32_t goRow) {
    if (!MayRunCompiled()) return;
    TVOVCodeRec& go = Row(goRow);
    TCompiledStretch* stretch = LoopStretch(go, goRow);
    TStretchEnd end;
    if (!stretch) return;
    stretch->HeadLearning.Turned();
    if (!RunStretch(*stretch, end)) return;
    NoteMiss(go, *stretch, end);
    // A loop may follow at once, or behind the jump out the run left at.
    if (!end.Missed && !Terminated && N >= 1 && N <= Card && (LoopEntersAt(N) || LoopEntersAt(Row(N).Arg1))) EnterLoops();
}

void TVOVCode::DropStretches() {
    FStretches.clear();
    FLoopEntries.clear();
}
