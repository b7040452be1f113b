/*
 * Turns the descriptive arrays of a host routine into an ordered list of argument words and a
 * place for the result. The result is classified first, because a hidden result pointer may have
 * to go in ahead of the arguments; the arguments are then appended one after another. A slot's
 * index in the list is its position in the call, so the order of the push_back calls decides which
 * register or stack cell a word lands in. No argument value is read here: the plan holds argument
 * indexes, sizes and kinds, and Describe renders it as text.
 */
#include "script/engine/NativeCallPlan.h"

#include "framework/base/Exception.h"
#include "script/engine/TypeTables.h"

namespace {

// The engine's type sets stop at id 31; these families reach the wide-string types.
using TTypes = std::uint64_t;
constexpr TTypes Wide(std::int32_t id) { return TTypes(1) << id; }
// The range test must come before the shift, since shifting a 64-bit value by a negative count or
// by 64 and more is undefined. An id outside 0 to 63 simply belongs to no set.
constexpr bool InWide(std::int32_t id, TTypes set) { return id >= 0 && id < 64 && (set >> id & 1u); }

// By-value arguments of these types travel as integer words of the size the type table gives. The
// set also feeds kIntegerResults, so a type added here changes how results are fetched too.
constexpr TTypes kWordTypes =
    Wide(typeBYTE) | Wide(typeCHAR) | Wide(typeBOOLEAN) | Wide(typeWORDBOOL) | Wide(typeLONGBOOL) |
    Wide(typeINTEGER) | Wide(typeCARDINAL) | Wide(typePOINTER) | Wide(typeENUMERATION) |
    Wide(typeSUBRANGE) | Wide(typeCLASS) | Wide(typePCHAR) | Wide(typeWORD) | Wide(typeSHORTINT) |
    Wide(typeSMALLINT) | Wide(typeINTERFACE) | Wide(typePWIDECHAR) | Wide(typeSTRING) |
    Wide(typeWIDESTRING) | Wide(typeINT64) | Wide(typeCURRENCY) | Wide(typeREAL48);
// Results that come back in RAX.
constexpr TTypes kIntegerResults = kWordTypes | Wide(typeCLASSREF) | Wide(typeSET) | Wide(typeCOMP);
// Results that the routine writes through the hidden result pointer.
constexpr TTypes kSlotResults = Wide(typeVARIANT) | Wide(typeOLEVARIANT) | Wide(typeSTRING) |
                                     Wide(typeDYNAMICARRAY) | Wide(typeINTERFACE) | Wide(typeSHORTSTRING) |
                                     Wide(typeWIDESTRING);
constexpr int kVariantSize = 16;

// The sizes a record may have to travel as a plain word. A record of 3, 6 or 12 bytes fails the
// test and goes by address, and so does a size of 0 or less.
bool FitsASlot(int size) { return size == 1 || size == 2 || size == 4 || size == 8; }

TVOVCallSlot Slot(TVOVSlotSource source, int arg = -1, int size = 0, TVOVSlotKind kind = TVOVSlotKind::Integer) {
    return TVOVCallSlot{source, kind, arg, size};
}

// One argument takes two consecutive positions, which shifts the ones after it: an open array a0
// followed by an integer a1, without Self or a result pointer, gives RCX=data(a0) RDX=high(a0)
// R8=a1.
void PlanOpenArray(std::vector<TVOVCallSlot>& slots, int i) {
    slots.push_back(Slot(TVOVSlotSource::ArrayData, i));
    slots.push_back(Slot(TVOVSlotSource::ArrayHigh, i));
}

// Appends exactly one word or throws. The size passed in matters for sets and records; the other
// types take a fixed size or the one in the type table.
void PlanByValue(std::vector<TVOVCallSlot>& slots, int i, std::int32_t type, std::int32_t size) {
    if (type == typeSET) {
        // Set sizes 1 to 3 are kept; 0, 4 and anything larger are passed as 4 bytes.
        slots.push_back(Slot(TVOVSlotSource::Value, i, size > 0 && size < 4 ? size : 4));
    } else if (type == typeSINGLE) {
        slots.push_back(Slot(TVOVSlotSource::Value, i, 4, TVOVSlotKind::Single));
    } else if (type == typeDOUBLE) {
        slots.push_back(Slot(TVOVSlotSource::Value, i, 8, TVOVSlotKind::Double));
    } else if (type == typeEXTENDED) {
        // The 10 is the number of bytes the argument occupies; the word that travels is the 8-byte
        // double made from them.
        slots.push_back(Slot(TVOVSlotSource::ExtendedAsDouble, i, 10, TVOVSlotKind::Double));
    } else if (InWide(type, kWordTypes)) {
        slots.push_back(Slot(TVOVSlotSource::Value, i, VOVTypes.GetSize(type)));
    } else if (type == typeSHORTSTRING) {
        slots.push_back(Slot(TVOVSlotSource::Address, i));
    } else if (type == typeRECORD) {
        // An 8-byte record becomes a value word and a 12-byte one the address of a 12-byte copy. A
        // negative size is recorded as a copy of 0 bytes.
        slots.push_back(Slot(FitsASlot(size) ? TVOVSlotSource::Value : TVOVSlotSource::Copy, i, size < 0 ? 0 : size));
    } else if (type == typeVOID || type == typeVARIANT || type == typeOLEVARIANT) {
        slots.push_back(Slot(TVOVSlotSource::Copy, i, kVariantSize));
    } else {
        // Arrays, files, class references, dynamic arrays outside open-array parameters, COMP,
        // method pointers and wide characters have no by-value form here.
        throw Exception("Type missmatch!");
    }
}

// A slot has at least 8 bytes, so a full word can be written even for a small result: a 3-byte
// record gets 8 bytes, a 12-byte one gets 12.
int ResultSlotSize(std::int32_t type, std::int32_t size) {
    if (type == typeSHORTSTRING) return kShortStringSlotSize;
    if (type == typeVARIANT || type == typeOLEVARIANT || type == typeVOID) return kVariantSize;
    if (type == typeRECORD || type == typeSET) return size > 8 ? size : 8;
    const int typeSize = VOVTypes.GetSize(type);
    return typeSize > 8 ? typeSize : 8;
}

// The order of the tests matters. REAL48 is also in the integer set, and strings and interfaces
// are in both sets, so the floating and slot tests must run before the integer one.
TVOVResultSource RegisterResult(std::int32_t type, std::int32_t size) {
    if (type == typeVOID) return TVOVResultSource::None;
    if (type == typeSINGLE) return TVOVResultSource::Single;
    if (type == typeDOUBLE || type == typeEXTENDED || type == typeREAL48) return TVOVResultSource::Double;
    if (type == typeRECORD) return FitsASlot(size) ? TVOVResultSource::Integer : TVOVResultSource::Slot;
    if (InWide(type, kSlotResults)) return TVOVResultSource::Slot;
    if (InWide(type, kIntegerResults)) return TVOVResultSource::Integer;
    return TVOVResultSource::None;  // arrays, files, method pointers, wide characters: nothing comes back
}

}  // namespace

TVOVCallPlan PlanNativeCall(TVOVSelfKind self, TVOVCallConv callConv, const std::vector<std::int32_t>& types,
                            const std::vector<std::int32_t>& paramTypes, const std::vector<bool>& byRefs,
                            const std::vector<std::int32_t>& sizes) {
    // The length of types sets the number of entries; the other arrays may be longer and their
    // surplus is ignored. At least the result entry must be there, otherwise the index of the last
    // entry would be -1.
    if (types.empty() || paramTypes.size() < types.size() || byRefs.size() < types.size() || sizes.size() < types.size())
        throw Exception("Native call arrays do not match");
    TVOVCallPlan plan;
    if (self != TVOVSelfKind::None) plan.Slots.push_back(Slot(TVOVSlotSource::Self));
    // A constructor has already received its Self word above, so the flag takes the second
    // position.
    if (self == TVOVSelfKind::Constructor) plan.Slots.push_back(Slot(TVOVSlotSource::ConstructorFlag));

    const int last = static_cast<int>(types.size()) - 1;
    const std::int32_t resultType = types[static_cast<std::size_t>(last)];
    const std::int32_t resultSize = sizes[static_cast<std::size_t>(last)];
    plan.SafeCall = callConv == ccSafeCall;
    plan.Result = RegisterResult(resultType, resultSize);
    // Under safecall RAX carries the HRESULT, so even a result that would fit a register moves to
    // the slot. This must happen before the slot size is worked out.
    if (plan.SafeCall && resultType != typeVOID) plan.Result = TVOVResultSource::Slot;
    if (plan.Result == TVOVResultSource::Slot) plan.ResultSlotSize = ResultSlotSize(resultType, resultSize);
    // The hidden result pointer comes first (after Self); safecall's out pointer comes last.
    if (plan.Result == TVOVResultSource::Slot && !plan.SafeCall) plan.Slots.push_back(Slot(TVOVSlotSource::ResultAddress));

    for (int i = 0; i < last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The open-array test comes before the by-reference one, so a dynamic array parameter
        // yields its two words even when it is flagged as by reference.
        if (paramTypes[at] == typeDYNAMICARRAY)
            PlanOpenArray(plan.Slots, i);
        else if (byRefs[at])
            plan.Slots.push_back(Slot(TVOVSlotSource::Address, i));
        else
            PlanByValue(plan.Slots, i, types[at], sizes[at]);
    }
    if (plan.Result == TVOVResultSource::Slot && plan.SafeCall) plan.Slots.push_back(Slot(TVOVSlotSource::ResultAddress));
    return plan;
}

std::string TVOVCallPlan::Describe() const {
    static const char* const kIntegerRegisters[] = {"RCX", "RDX", "R8", "R9"};
    std::string text;
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const TVOVCallSlot& slot = Slots[i];
        if (!text.empty()) text += " ";
        // Each position owns 8 bytes of stack, the first four included although they travel in
        // registers; the fifth word (i = 4) is therefore at [rsp+32].
        if (i >= 4)
            text += "[rsp+" + std::to_string(8 * i) + "]";
        else if (slot.Kind == TVOVSlotKind::Integer)
            text += kIntegerRegisters[i];
        else
            text += "XMM" + std::to_string(i);
        text += "=";
        const std::string arg = "a" + std::to_string(slot.Arg);
        switch (slot.Source) {
        case TVOVSlotSource::Self: text += "self"; break;
        case TVOVSlotSource::ConstructorFlag: text += "1"; break;
        case TVOVSlotSource::Value: text += arg; break;
        case TVOVSlotSource::Address: text += "&" + arg; break;
        case TVOVSlotSource::Copy: text += "&copy(" + arg + ")"; break;
        case TVOVSlotSource::ArrayData: text += "data(" + arg + ")"; break;
        case TVOVSlotSource::ArrayHigh: text += "high(" + arg + ")"; break;
        case TVOVSlotSource::ExtendedAsDouble: text += "double(" + arg + ")"; break;
        case TVOVSlotSource::ResultAddress: text += "&result"; break;
        }
        if (slot.Kind == TVOVSlotKind::Single) text += ":single";
    }
    if (SafeCall) text += std::string(text.empty() ? "" : " ") + "-> HRESULT";
    switch (Result) {
    case TVOVResultSource::None: break;
    case TVOVResultSource::Integer: text += " -> RAX"; break;
    case TVOVResultSource::Double: text += " -> XMM0"; break;
    case TVOVResultSource::Single: text += " -> XMM0:single"; break;
    case TVOVResultSource::Slot: text += " -> result[" + std::to_string(ResultSlotSize) + "]"; break;
    }
    return text;
}
