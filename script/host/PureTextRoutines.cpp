// Host routines whose whole work is a text made from integer arguments: their library says so
// once, and a compiled loop calls that work directly.
#include "script/host/PureTextRoutines.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "script/engine/ClassKinds.h"
#include "script/host/HostCallSupport.h"
#include "script/host/HostCalls.h"

namespace {

// A routine is known by its adaptor or, for a wrapper, by its routine.
struct TPureTextEntry {
    TVOVAdaptorInvoke Invoke;
    TVOVMethodImpl Proc;
    TPureTextRoutine Native;
};

std::vector<TPureTextEntry>& RegisteredTextRoutines() {
    static std::vector<TPureTextEntry> routines;
    return routines;
}

void KeepPureText(TVOVAdaptorInvoke invoke, TVOVMethodImpl proc, TPureTextRoutine native) {
    for (TPureTextEntry& entry : RegisteredTextRoutines())
        if (entry.Invoke == invoke && entry.Proc == proc) return void(entry.Native = native);
    RegisteredTextRoutines().push_back({invoke, proc, native});
}

TPureTextRoutine RegisteredPureText(TVOVAdaptorInvoke invoke, TVOVMethodImpl proc) {
    for (const TPureTextEntry& entry : RegisteredTextRoutines())
        if (entry.Invoke == invoke && entry.Proc == proc) return entry.Native;
    return nullptr;
}

// Whether the call hands each argument to the adaptor as the 32-bit integer a script integer is
// (no conversion, buffer or write-back) and writes its Char result back as a one-byte text.
bool PassesIntegersForACharacter(const TVOVMethodDefinition& method, int arguments) {
    const auto count = static_cast<std::size_t>(arguments);
    if (method.ParamTypes.size() <= count) return false;
    const auto kindAt = [&](std::size_t at) { return at < method.ParamKinds.size() ? method.ParamKinds[at] : 0; };
    const auto byRefAt = [&](std::size_t at) { return at < method.ByRefs.size() && method.ByRefs[at]; };
    const auto bufferAt = [&](std::size_t at) { return at < method.Adaptor.Buffers.size() && method.Adaptor.Buffers[at]; };
    for (std::size_t at = 0; at < count; ++at)
        if (!IsInt32Type(method.ParamTypes[at]) || kindAt(at) != 0 || byRefAt(at) || bufferAt(at)) return false;
    return method.ParamTypes[count] == typeCHAR && kindAt(count) == 0;
}

}  // namespace

void RegisterPureTextRoutine(TVOVAdaptorInvoke invoke, TPureTextRoutine native) { KeepPureText(invoke, nullptr, native); }

void RegisterPureTextRoutine(TVOVMethodImpl proc, TPureTextRoutine native) { KeepPureText(nullptr, proc, native); }

// Only a call CallHostSub hands to the adaptor or the wrapper as it is: a plain routine of that
// exact kind, given exactly its arguments (no defaults filled in, no count error to raise), on no
// receiver. A wrapper reads the argument cells themselves.
TPureTextRoutine TVOVHostCalls::PureTextRoutine(std::int32_t n, int arguments) {
    TVOVDefinition* definition = HostDefinition(n);
    if (!definition || typeid(*definition) != typeid(TVOVMethodDefinition)) return nullptr;
    const auto& method = static_cast<const TVOVMethodDefinition&>(*definition);
    if (method.Address || method.IsInterfaceMethod || method.IsFake || method.Special != TVOVFrameworkRoutine::frNone ||
        method.TypeSub == tsConstructor || method.TypeSub == tsDestructor || method.ParamCount != arguments)
        return nullptr;
    if (!method.Adaptor) return method.Proc ? RegisteredPureText(nullptr, method.Proc) : nullptr;
    if (method.Adaptor.TakesReceiver || !PassesIntegersForACharacter(method, arguments)) return nullptr;
    return RegisteredPureText(method.Adaptor.Invoke, nullptr);
}
