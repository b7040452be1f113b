// Calls of compiled routines taking objects (CompiledRoutine.h): their object arguments enter as
// the cells holding them, and once such a routine has returned, the member references its
// outermost activation read hold what the rows' reads would have left there.
#include "script/engine/Code.h"
#include "script/engine/CompiledObjects.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// Compiled runs of one routine given up on in a row before the rows make its calls alone.
constexpr std::int32_t kMostMisses = 64;

}  // namespace

// The arguments waiting on the stack: an integer for each integer parameter (into `inputs`), null
// or a live object for each object parameter (its cell into `cells`); false for anything else.
bool TVOVCode::ReadObjectArguments(const TCompiledRoutine& routine, std::int32_t* inputs, const Variant** cells) const {
    const std::int32_t count = routine.Params;
    if (count > Stack.Count()) return false;
    const TVOVStackItem* first = Stack.TopItems(count);
    for (std::int32_t k = 0; k < count; ++k) {
        const auto* cell = reinterpret_cast<const Variant*>(first[k]);
        if (!cell) return false;
        inputs[k] = 0;
        cells[k] = nullptr;
        if (routine.ObjectParams & (std::uint64_t{1} << k)) {
            if (!MayEnterObjectRegister(*cell) || (routine.Writes && !IsCountedObjectOrNull(*cell))) return false;
            cells[k] = cell;
        } else {
            if (cell->VType != varInteger) return false;
            inputs[k] = cell->VInteger;
        }
    }
    return true;
}

// Before the call of a routine taking objects, with `count` arguments waiting: its integer
// arguments into `inputs` and its objects placed; false leaves the call to the rows, nothing taken.
bool TVOVCode::EnterObjectCall(const TCompiledRoutine& routine, std::int32_t count, std::int32_t* inputs) {
    // Where the rows would not read a field in one step, the routine's reads do not stand for theirs.
    if (Upcase || OnRunningSync || count != routine.Params || routine.Misses >= kMostMisses) return false;
    // A reference without a cell of its own is not kept around a re-entry by the rows.
    const auto keptAroundReentry = [&](std::int32_t id) {
        const TVOVSymbolRec& reference = FSymbolTable.Entry(id);
        return HoldsFieldReads(reference.Addr) && FSymbolTable.IsInternalAddress(reference.Addr);
    };
    for (const TCompiledRoutine::TFieldRead& read : routine.FieldReads)
        if (!keptAroundReentry(read.Reference)) return false;
    for (const TCompiledRoutine::TBind& bind : routine.Binds)
        if (!keptAroundReentry(bind.Reference)) return false;
    const Variant* cells[TCompiledRoutine::kMaxRegisters];
    if (!ReadObjectArguments(routine, inputs, cells)) return false;
    FCompiled->PlaceObjects(routine, cells);
    return true;
}

// The last read of each reference in the outermost activation, left as the rows' read leaves it.
// The cell read still holds what was read: nothing is written while such a routine runs.
void TVOVCode::LeaveObjectCall(const TCompiledRoutine& routine) {
    routine.Misses = 0;
    // Every read of the rows leaves no access box fresh, whatever becomes of its reference.
    if (FCompiled->ReadAField()) FAccessBoxes.ForgetAll();
    // Entered again, the rows would have put its kept references back as they found them.
    const bool running = IsRunning(routine.Sub);
    for (std::size_t k = 0; k < static_cast<std::size_t>(routine.ReferenceCount); ++k) {
        const TCompiledRoutines::TLastRead& last = FCompiled->LastFieldRead(k);
        if (last.Kind == TCompiledRoutines::TLastKind::Read && !running) {
            const TCompiledRoutine::TFieldRead& read = routine.FieldReads[static_cast<std::size_t>(last.Read)];
            LeaveFieldRead(read.Reference, read.Access, last.Value);
        } else if (last.Kind == TCompiledRoutines::TLastKind::Bind) {
            const TCompiledRoutine::TBind& bind = routine.Binds[static_cast<std::size_t>(last.Read)];
            if (!running || !bind.Kept) SetRef(bind.Reference, last.Value, bind.Access);
        }
    }
}
