// Calls of pure routines in their compiled form, and the depth at which such a call gives up so
// that the rows reach their own "Stack overflow" at the depth they always did.
#include <algorithm>

#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// More arguments than this go through the rows.
constexpr std::int32_t kMaxArguments = 16;
// Levels kept between a compiled call's depth and the first of the rows' stacks to overflow.
constexpr int kDepthMargin = 8;

}  // namespace

// The deepest nesting of compiled routines the rows could enter from here, a margin kept: the
// routine entered first, then as many calls as the first of the rows' stacks to run out allows.
int TVOVCode::CompiledDepthLimit(const TActivationCost& first) const {
    const int capacity = TVOVFastStack::kCapacity;
    const TActivationCost& call = FCompiled->CallCost();
    int depth = capacity - SubStack.Count() - 1;
    depth = std::min(depth, (capacity - Stack.Count() - first.StackWords) / std::max(1, call.StackWords));
    depth = std::min(depth, (capacity - RefParamStack.Count() - first.SavedWords) / std::max(1, call.SavedWords));
    depth = std::min(depth, (TVOVSymbolTable::kFrameCells - FSymbolTable.OpenFrameCells() - first.FrameCells) /
                                std::max(1, call.FrameCells));
    return 1 + depth - kDepthMargin;
}

bool TVOVCode::CallCompiled(const TVOVCodeRec& row, Variant& result) {
    if (!MayRunCompiled()) return false;
    const std::int32_t count = row.Arg2;
    if (count < 0 || count > kMaxArguments || count > Stack.Count()) return false;
    const std::int32_t index = FCompiled->Find(*this, FSymbolTable, row.CallSubID, row.CallEntry);
    if (index < 0) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    if (count != routine.Params || (row.Res > 0 && routine.Result < 0)) return false;
    std::int32_t arguments[kMaxArguments] = {};
    const int first = Stack.Count() - count + 1;
    for (std::int32_t k = 0; k < count; ++k) {
        const auto* cell = reinterpret_cast<const Variant*>(Stack.GetItem(first + k));
        if (!cell || cell->VType != varInteger) return false;
        arguments[k] = cell->VInteger;
    }
    TCompiledRoutines::TOutcome outcome;
    if (!FCompiled->Run(index, arguments, {CompiledDepthLimit(routine.Entered), &Terminated}, outcome)) return false;
    for (std::int32_t k = 0; k < count; ++k) Stack.Pop();
    ParamCount = outcome.LastArgumentCount;
    if (routine.ResultIsBoolean)
        result = Variant(outcome.Value != 0);
    else
        result = Variant(outcome.Value);
    return true;
}
