// Wrapper routines whose whole work is a double computed from double arguments: their library
// says so once, and a compiled loop calls that work directly.
#include "script/host/PureRealRoutines.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "script/host/HostCalls.h"

namespace {

std::vector<std::pair<TVOVMethodImpl, TPureRealRoutine>>& Registered() {
    static std::vector<std::pair<TVOVMethodImpl, TPureRealRoutine>> routines;
    return routines;
}

}  // namespace

void RegisterPureRealRoutine(TVOVMethodImpl proc, TPureRealRoutine native) {
    for (auto& entry : Registered())
        if (entry.first == proc) return void(entry.second = native);
    Registered().emplace_back(proc, native);
}

TPureRealRoutine PureRealRoutineOf(TVOVMethodImpl proc) {
    for (const auto& entry : Registered())
        if (entry.first == proc) return entry.second;
    return nullptr;
}

// Only a call that CallHostSub would hand to the wrapper as it is: a routine of that exact kind,
// with no native address, adaptor or framework part, given exactly its arguments (no defaults
// filled in, no count error to raise).
TPureRealRoutine TVOVHostCalls::PureRealRoutine(std::int32_t n, int arguments) {
    TVOVDefinition* definition = HostDefinition(n);
    if (!definition || typeid(*definition) != typeid(TVOVMethodDefinition)) return nullptr;
    const auto& method = static_cast<const TVOVMethodDefinition&>(*definition);
    if (method.Address || method.IsInterfaceMethod || method.Adaptor || method.Special != TVOVFrameworkRoutine::frNone ||
        method.ParamCount != arguments || !method.Proc)
        return nullptr;
    return PureRealRoutineOf(method.Proc);
}
