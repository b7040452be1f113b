// The short way of a host call whose arguments are all texts by value (a number read from a text,
// a text's length, its case changed), its result a value, a text, an integer, a Boolean or none:
// no per-call tables, no argument state kept for nested calls, no slot walked that holds nothing.
// It hands the routine the same native texts, with the same receiver, as the general way, writes
// the result as the general way writes it, and leaves every other call to it.
#include <array>
#include <cstddef>
#include <string>

#include "script/engine/ClassKinds.h"
#include "script/engine/Code.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/NativeValues.h"
#include "script/engine/RawMemory.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypedAdaptor.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/HostCallSupport.h"
#include "script/host/HostCalls.h"

namespace {

bool TextResultType(std::int32_t type) {
    return type == typeVOID || type == typeVARIANT || type == typeSTRING || type == typeBOOLEAN || IsInt32Type(type);
}

// The native texts of one call, each a counted copy of its text as the general way makes it,
// given back however the call ends.
// One position's native value: a text's address, or the result's integer or Boolean (a narrow
// reader may read any of the 16 bytes the general way clears for one). The slots are the call's
// own: a routine may call back into the program, whose host calls must leave them be.
struct alignas(16) TTextSlot {
    std::int32_t Words[4];
};

class TTextSlots {
public:
    explicit TTextSlots(void* const* slots) : FSlots(slots) {}
    ~TTextSlots() {
        for (std::size_t at = 0; at < FCount; ++at) ReleaseNativeText(LoadRaw<char*>(FSlots[at]));
    }
    TTextSlots(const TTextSlots&) = delete;
    TTextSlots& operator=(const TTextSlots&) = delete;
    void Put(const Variant& text) { StoreRaw<char*>(FSlots[FCount++], NewNativeText(std::string_view(text.Text()))); }
    void Hold() { ++FCount; }  // a result text the routine will write

private:
    void* const* FSlots;
    std::size_t FCount = 0;
};

}  // namespace

bool TVOVHostCalls::TakesTextsOnly(const TVOVMethodDefinition& method, int paramCount) {
    if (!method.Adaptor || method.IsInterfaceMethod || method.IsFake || method.Special != TVOVFrameworkRoutine::frNone ||
        method.TypeSub == tsConstructor || method.TypeSub == tsDestructor || method.ParamCount != paramCount || paramCount == 0)
        return false;
    const auto count = static_cast<std::size_t>(paramCount);
    if (method.ParamTypes.size() <= count) return false;
    const auto kindAt = [&](std::size_t at) { return at < method.ParamKinds.size() ? method.ParamKinds[at] : 0; };
    const auto byRefAt = [&](std::size_t at) { return at < method.ByRefs.size() && method.ByRefs[at]; };
    const auto bufferAt = [&](std::size_t at) { return at < method.Adaptor.Buffers.size() && method.Adaptor.Buffers[at]; };
    const auto eventAt = [&](std::size_t at) { return at < method.Adaptor.MethodTypes.size() && method.Adaptor.MethodTypes[at]; };
    for (std::size_t at = 0; at < count; ++at) {
        if (method.ParamTypes[at] != typeSTRING || kindAt(at) != 0 || byRefAt(at) || bufferAt(at) || eventAt(at)) return false;
    }
    return TextResultType(method.ParamTypes[count]) && kindAt(count) == 0 && !bufferAt(count) && !eventAt(count) &&
           !method.ResultIsDynArray;
}

bool TVOVHostCalls::CallOnTexts(const TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result) {
    if (!TakesTextsOnly(method, paramCount)) return false;
    // The arguments are read where they lie, so that a value of another type leaves the call,
    // untouched, to the general way, which converts it.
    const int first = FCode.Stack.Count() - paramCount + 1;
    std::array<const Variant*, kMaxParams> cells;
    for (int j = 0; j < paramCount; ++j) {
        const Variant* cell = GetTerminal(reinterpret_cast<Variant*>(FCode.Stack.GetItem(first + j)));
        if (cell->VType != varString) return false;
        cells[static_cast<std::size_t>(j)] = cell;
    }
    for (int j = 0; j < paramCount; ++j) FCode.Stack.Pop();
    const auto count = static_cast<std::size_t>(paramCount);
    std::array<TTextSlot, kMaxParams + 1> slots;
    std::array<void*, kMaxParams + 1> args;
    for (std::size_t at = 0; at <= count; ++at) {
        slots[at] = {};
        args[at] = &slots[at];
    }
    const std::int32_t resultType = method.ParamTypes[count];
    TTextSlots texts(args.data());
    for (std::size_t at = 0; at < count; ++at) texts.Put(*cells[at]);
    if (resultType == typeSTRING) texts.Hold();
    // The routine writes a value in the result cell itself, emptied once the texts are taken
    // (it may be an argument's cell).
    Variant unused;
    if (resultType == typeVARIANT) {
        Variant* cell = result ? result : &unused;
        *cell = Variant();
        args[count] = cell;
    }
    void* instance = nullptr;
    TClass classRef = method.IsStatic ? method.HostClass : nullptr;
    if (method.Adaptor.TakesReceiver && self) ReceiverOf(method, self, instance, classRef);
    AsScriptError([&] { method.Adaptor.Invoke(TVOVAdaptorCall{instance, classRef, args.data(), method.ParamTypes.data(), args[count]}); });
    if (!result || resultType == typeVOID || resultType == typeVARIANT) return true;
    if (resultType == typeBOOLEAN)
        *result = Variant(*static_cast<const std::uint8_t*>(args[count]) != 0);
    else if (resultType == typeSTRING)
        GetVariantValue(&FEngine, args[count], typeSTRING, std::string(), *result);
    else
        WriteInt32Slot(resultType, args[count], *result);
    return true;
}
