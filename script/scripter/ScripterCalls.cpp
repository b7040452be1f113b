// Calls from the host into a compiled program: a script routine run to its end with host
// arguments, by-reference arguments written back, and the objects the call made removed.
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptRawValues.h"
#include "script/scripter/BaseScripter.h"

namespace {

// A routine id, or for a class the first routine at or after it.
std::int32_t RoutineOf(const TVOVSymbolTable& symbols, std::int32_t id) {
    if (id <= 0 || id > symbols.Card() || symbols.GetKind(id) != KindTYPE) return id;
    while (id < symbols.Card() && symbols.GetKind(id) != KindSUB) ++id;
    return id;
}

}  // namespace

// A pointer for a parameter typed by a record class becomes a script object over the host's
// record (owning nothing of it); any other pointer is passed as its address.
Variant TVOVBaseScripter::PointerArgument(std::int32_t param, const void* address) {
    const std::int32_t type = param <= Symbols.Card() ? Symbols.GetType(param) : 0;
    TVOVClassRec* record = type != 0 ? Classes.FindClass(type) : nullptr;
    if (!record || record->ClassKind != TVOVClassKind::ckStructure)
        return Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(address)));
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    object->FreeExtraPtr();
    object->ExtraPtr = const_cast<void*>(address);
    object->DontFree = true;
    return ScriptObjectToVariant(object);
}

Variant TVOVBaseScripter::CallMethod(std::int32_t subID, const Variant& self, std::span<const TVOVVarRec> args,
                                     [[maybe_unused]] bool asEventHandler, bool resultAsAddress,
                                     const std::function<void()>& beforeCleanup) {
    subID = RoutineOf(Symbols, subID);
    LastResultID = TVOVSymbolTable::GetResultID(subID);
    const bool nested = Rows.RunDepth > 0;
    const int state = FState;
    // The host's runner takes a call only while breakpoints exist, and never a call from inside
    // a run: it would drive the enclosing run's machine as well.
    const bool useRunner = !nested && EventHandlerRunner && Rows.BreakpointCount() > 0;
    Symbols.SaveState();
    // The cells of the arguments; a variant reference passes the host's variant itself.
    std::deque<Variant> cells;
    std::vector<std::pair<std::int32_t, std::int32_t>> marked;  // pointer parameters and their former mode
    const int pushed = Rows.Stack.Count();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TVOVVarRec& arg = args[i];
        if (arg.VType == vtVariant && arg.VVariant) {
            Rows.Stack.Push(arg.VVariant);
            continue;
        }
        Variant& cell = cells.emplace_back();
        if (arg.VType == vtPointer) {
            const std::int32_t param = TVOVSymbolTable::GetParamID(subID, static_cast<std::int32_t>(i) + 1);
            cell = PointerArgument(param, arg.VPointer);
            if (param <= Symbols.Card()) {
                marked.emplace_back(param, Symbols.GetByRef(param));
                Symbols.SetByRef(param, 1);
            }
        } else {
            TVarRecToVariant(arg, *this, cell);
        }
        Rows.Stack.Push(&cell);
    }
    const int objects = ObjectList().Count();
    Variant thisCell = self;
    // A program that ran to its end left the flag set, which would end the call at its first row.
    const bool terminated = Rows.Terminated;
    Rows.Terminated = false;
    Variant result;
    auto restore = [&] {
        for (auto it = marked.rbegin(); it != marked.rend(); ++it) Symbols.SetByRef(it->first, it->second);
        while (Rows.Stack.Count() > pushed) Rows.Stack.Pop();
        // The scan for objects still held is costly: only when the call made any.
        if (ObjectList().Count() > objects) ObjectList().RemoveTail(objects, std::this_thread::get_id());
        Symbols.RestoreState();
    };
    try {
        Variant* selfCell = self.Type() == varEmpty ? nullptr : &thisCell;
        const auto count = static_cast<int>(args.size());
        // A call from inside a run leaves its errors to that run; any other runs through RunEx.
        const std::int32_t resultID =
            nested ? Rows.EvalGetFunction(subID, count, selfCell)
                   : Rows.EvalGetFunction(subID, count, selfCell, [this, useRunner] { RunEx(useRunner); });
        Symbols.GetVariant(resultID, result);
        if (resultAsAddress)
            if (TZOVOrovuzObject* object = LiveScriptObject(result))
                result = Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(object->LiveInstance())));
        if (beforeCleanup) beforeCleanup();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (nested) Rows.Terminated = terminated;
    SavedResult = result;
    // Callers that did not enter a run themselves find the state they left.
    if (!nested && state != ssRunning) SetState(state);
    return result;
}

Variant TVOVBaseScripter::CallFunctionByID(std::int32_t subID, std::span<const TVOVVarRec> args, const Variant& self) {
    const bool nested = Rows.RunDepth > 0;
    if (!nested) {
        if (FState == ssReadyToRun) {
            InitRunStage();
        } else if (FState == ssTerminated) {
            Rows.Stack.Clear();
            Rows.DebugInfo.Clear();
        }
        SetState(ssRunning);
    }
    Variant result = CallMethod(subID, self, args, false, true);
    if (!nested) SetState(ssTerminated);
    return result;
}
