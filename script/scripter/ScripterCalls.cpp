// Calls from the host into a compiled program: a script routine run to its end with host
// arguments, by-reference arguments written back, and the objects the call made removed.
#include <memory>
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

// A pointer for a parameter typed by a record or dynamic-array class becomes a script object of
// that class over the host's memory (the record, or the array's elements), owning nothing of it;
// any other pointer is passed as its address.
Variant TVOVBaseScripter::PointerArgument(std::int32_t param, const void* address) {
    const std::int32_t type = param <= Symbols.Card() ? Symbols.GetType(param) : 0;
    TVOVClassRec* record = type != 0 ? Classes.FindClass(type) : nullptr;
    if (!record || (record->ClassKind != TVOVClassKind::ckStructure && record->ClassKind != TVOVClassKind::ckDynamicArray))
        return Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(address)));
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    object->FreeExtraPtr();
    object->ExtraPtr = const_cast<void*>(address);
    object->DontFree = true;
    return ScriptObjectToVariant(object);
}

void TVOVBaseScripter::PushCallArguments(std::int32_t subID, std::span<const TVOVVarRec> args, TVOVCallArguments& call) {
    call.Cells = std::make_unique<TVOVCallCell[]>(args.size() + 1);
    call.Count = args.size();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TVOVVarRec& arg = args[i];
        Variant& cell = call.Cells[i].Value;
        if (arg.VType == vtVariant && arg.VVariant) {
            cell = *arg.VVariant;
            call.Cells[i].HostVariant = const_cast<Variant*>(arg.VVariant);
        } else if (arg.VType == vtPointer) {
            const std::int32_t param = TVOVSymbolTable::GetParamID(subID, static_cast<std::int32_t>(i) + 1);
            cell = PointerArgument(param, arg.VPointer);
            if (LiveScriptObject(cell)) call.Objects.push_back(cell);
            if (param <= Symbols.Card()) {
                call.Marked.emplace_back(param, Symbols.GetByRef(param));
                Symbols.SetByRef(param, 1);
            }
        } else {
            TVarRecToVariant(arg, *this, cell);
        }
        Rows.Stack.Push(&cell);
    }
}

void TVOVBaseScripter::ReleaseCallObjects(std::vector<Variant>& objects, bool paused) {
    for (const Variant& object : objects) {
        if (!paused) {
            ObjectList().RemoveObject(object);
        } else if (TZOVOrovuzObject* kept = LiveScriptObject(object)) {
            kept->OwnHostStorage();
            FPausedCallObjects.push_back(object);
        }
    }
    objects.clear();
}

void TVOVBaseScripter::ReleasePausedCallObjects() {
    std::vector<Variant> objects = std::move(FPausedCallObjects);
    FPausedCallObjects.clear();
    ReleaseCallObjects(objects, false);
}

// Only parameters declared by reference change what the host passed.
void TVOVBaseScripter::WriteBackCallArguments(std::int32_t subID, const TVOVCallArguments& call) {
    for (std::size_t i = call.Count; i-- > 0;) {
        Variant* host = call.Cells[i].HostVariant;
        const std::int32_t param = TVOVSymbolTable::GetParamID(subID, static_cast<std::int32_t>(i) + 1);
        if (host && param <= Symbols.Card() && Symbols.GetLevel(param) == subID && Symbols.GetByRef(param) == 1)
            *host = call.Cells[i].Value;
    }
}

// The marks matter only while the routine is entered.
void TVOVBaseScripter::UnmarkPointerParameters(TVOVCallArguments& call) {
    for (auto it = call.Marked.rbegin(); it != call.Marked.rend(); ++it) Symbols.SetByRef(it->first, it->second);
    call.Marked.clear();
}

// An event handler leaves the state to its invoker; a caller that had not entered a run finds the
// state it left.
int TVOVBaseScripter::StateAfterCall(bool asEventHandler, int stateBefore) const {
    if (asEventHandler) return ssRunning;
    return stateBefore != ssRunning ? stateBefore : ssTerminated;
}

Variant TVOVBaseScripter::CallMethod(std::int32_t subID, const Variant& self, std::span<const TVOVVarRec> args,
                                     bool asEventHandler, bool resultAsAddress,
                                     const std::function<void()>& beforeCleanup) {
    // Every argument may bind to a by-reference parameter.
    constexpr std::int32_t kEveryArgumentByReference = 0x0FFFFFFF;
    subID = RoutineOf(Symbols, subID);
    LastResultID = TVOVSymbolTable::GetResultID(subID);
    const bool nested = Rows.RunDepth > 0;
    const int state = FState;
    // The host's runner takes a call only while breakpoints exist, and never a call from inside
    // a run: it would drive the enclosing run's machine as well.
    const bool useRunner = !nested && EventHandlerRunner && Rows.BreakpointCount() > 0;
    Symbols.SaveState();
    const int pushed = Rows.Stack.Count();
    TVOVCallArguments call;
    PushCallArguments(subID, args, call);
    Variant* selfCell = nullptr;
    if (self.Type() != varEmpty) {
        selfCell = &call.Cells[call.Count].Value;
        *selfCell = self;
    }
    const int objects = ObjectList().Count();
    // A program that ran to its end left the flag set, which would end the call at its first row.
    const bool terminated = Rows.Terminated;
    Rows.Terminated = false;
    std::int32_t haltRow = 0;
    auto restore = [&] {
        if (haltRow != 0) Rows.CloseCall(haltRow);
        UnmarkPointerParameters(call);
        while (Rows.Stack.Count() > pushed) Rows.Stack.Pop();
        // The scan for objects still held is costly: only when the call made any.
        if (ObjectList().Count() > objects) ObjectList().RemoveTail(objects, std::this_thread::get_id());
        ReleaseCallObjects(call.Objects, false);
        Symbols.RestoreState();
    };
    Variant result;
    try {
        haltRow = Rows.OpenCall(subID, static_cast<std::int32_t>(args.size()), selfCell, kEveryArgumentByReference);
        // A call from inside a run leaves its errors to that run; any other runs through RunEx.
        if (nested)
            Rows.Run(0, 0);
        else
            RunEx(useRunner);
        Symbols.GetVariant(LastResultID, result);
        if (resultAsAddress)
            if (TZOVOrovuzObject* object = LiveScriptObject(result))
                result = Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(object->LiveInstance())));
        SavedResult = result;
        if (!nested && !Rows.Terminated) {
            // Paused inside the routine: everything stays for the Run that continues it.
            UnmarkPointerParameters(call);
            FPausedCallCells.push_back(std::move(call.Cells));
            SetState(ssPaused);
            ReleaseCallObjects(call.Objects, true);
            return result;
        }
        WriteBackCallArguments(subID, call);
        if (beforeCleanup) beforeCleanup();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (nested)
        Rows.Terminated = terminated;
    else
        SetState(StateAfterCall(asEventHandler, state));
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
    return CallMethod(subID, self, args, false, true);
}
