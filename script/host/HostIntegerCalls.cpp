// The short way of a host call whose values are all 32-bit integers (counters, indexes, flags,
// colours), its result one or a character: no per-call tables, no slots to clear or release,
// nothing to write back but the result. It hands the routine the same native values, with the
// same receiver, as the general way, and leaves every other call to it.
#include <array>
#include <cstddef>
#include <string>

#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypedAdaptor.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/HostCallSupport.h"
#include "script/host/HostCalls.h"

namespace {

// An integer's native value: the general way clears 16 bytes for one, and narrow or enumeration
// readers may read any of them.
struct alignas(16) TIntegerSlot {
    std::int32_t Words[4];
};

}  // namespace

bool TVOVHostCalls::TakesIntegersOnly(const TVOVMethodDefinition& method, int paramCount) {
    if (!method.Adaptor || method.IsInterfaceMethod || method.IsFake || method.Special != TVOVFrameworkRoutine::frNone ||
        method.TypeSub == tsConstructor || method.TypeSub == tsDestructor || method.ParamCount != paramCount)
        return false;
    const auto count = static_cast<std::size_t>(paramCount);
    if (method.ParamTypes.size() <= count) return false;
    // Open arrays and script arrays of integers are declared integer too: their kind tells. An
    // adaptor fits its heading (checked where it is attached), and character buffers and events
    // take no integer type: an integer position is neither.
    const auto kindAt = [&](std::size_t at) { return at < method.ParamKinds.size() ? method.ParamKinds[at] : 0; };
    const auto byRefAt = [&](std::size_t at) { return at < method.ByRefs.size() && method.ByRefs[at]; };
    for (std::size_t at = 0; at < count; ++at) {
        if (!IsInt32Type(method.ParamTypes[at]) || kindAt(at) != 0 || byRefAt(at)) return false;
    }
    const std::int32_t resultType = method.ParamTypes[count];
    return (resultType == typeVOID || resultType == typeCHAR || IsInt32Type(resultType)) && kindAt(count) == 0;
}

bool TVOVHostCalls::CallOnIntegers(const TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result) {
    if (!TakesIntegersOnly(method, paramCount)) return false;
    std::array<TIntegerSlot, kMaxParams + 1> slots;
    std::array<void*, kMaxParams + 1> args;
    // The arguments are read where they lie, so that a value of another type leaves the call,
    // untouched, to the general way, which converts it.
    const int first = FCode.Stack.Count() - paramCount + 1;
    for (int j = 0; j < paramCount; ++j) {
        const Variant* cell = GetTerminal(reinterpret_cast<Variant*>(FCode.Stack.GetItem(first + j)));
        if (cell->VType != varInteger) return false;
        const auto at = static_cast<std::size_t>(j);
        slots[at] = {{cell->VInteger, 0, 0, 0}};
        args[at] = &slots[at];
    }
    for (int j = 0; j < paramCount; ++j) FCode.Stack.Pop();
    const auto count = static_cast<std::size_t>(paramCount);
    slots[count] = {};
    void* instance = nullptr;
    TClass classRef = method.IsStatic ? method.HostClass : nullptr;
    if (method.Adaptor.TakesReceiver && self) ReceiverOf(method, self, instance, classRef);
    AsScriptError([&] { method.Adaptor.Invoke(TVOVAdaptorCall{instance, classRef, args.data(), method.ParamTypes.data(), &slots[count]}); });
    const std::int32_t resultType = method.ParamTypes[count];
    if (!result || resultType == typeVOID) return true;
    // A character comes back as the one-byte text the general way makes of it.
    if (resultType == typeCHAR)
        *result = Variant(std::string(1, *reinterpret_cast<const char*>(&slots[count])));
    else
        WriteInt32Slot(resultType, &slots[count], *result);
    return true;
}
