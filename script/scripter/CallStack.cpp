#include "script/scripter/CallStack.h"

#include "script/engine/ScriptPrinting.h"
#include "script/scripter/BaseScripter.h"

void TCallStack::Extract() {
    Clear();
    // A program that ended holds no call; records of calls entered in debug mode and left after
    // a plain resume may still lie in the machine's list.
    if (FScripter->State() == ssTerminated) return;
    TVOVCode& code = FScripter->Rows;
    const TVOVDebugInfo& info = code.DebugInfo;
    // From the top, each call holds its routine id, its CALL row, its argument count and then
    // the argument cells, the first argument nearest the top.
    int at = info.Count();
    while (at >= 3) {
        const auto subID = static_cast<std::int32_t>(info.GetItem(at));
        const auto callRow = static_cast<std::int32_t>(info.GetItem(at - 1));
        const auto count = static_cast<int>(info.GetItem(at - 2));
        if (count < 0 || at - 3 - count < 0) break;
        auto record = std::make_unique<TCallStackRecord>();
        for (int k = 0; k < count; ++k) {
            const auto* cell = reinterpret_cast<const Variant*>(info.GetItem(at - 3 - k));
            record->Parameters.Add(cell ? ToStr(*FScripter, *cell) : std::string());
        }
        record->ProcName = FScripter->Symbols.GetName(subID);
        const std::int32_t saved = code.N;
        code.N = callRow;
        record->SourceLine = code.LineID();
        record->ModuleName = FScripter->ModuleName(code.ModuleID());
        code.N = saved;
        Add(std::move(record));
        at -= 3 + count;
    }
}
