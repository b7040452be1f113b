/*
 * Checks a declared heading against a typed adaptor and converts between the engine's native
 * values and the C++ values that adapted routines take. AdaptorMismatch compares declarations only
 * and touches no native value. During a call the header's ArgHolder reads each argument from its
 * slot before the routine runs, partly through the AdaptorRead functions here, and the
 * AdaptorWrite functions store results and by-reference values afterwards. Conversions without a
 * direct path go through a Variant. TVOVCharBuffer alone carries state, from the reading of its
 * text until Text gives what goes back.
 */
#include "script/engine/TypedAdaptor.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Format.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/NativeValues.h"
#include "script/engine/RawMemory.h"
#include "script/engine/ScriptSets.h"

namespace {

// An id outside the type table appears as its number, so a message can still be built for it.
std::string TypeNameOf(std::int32_t id) {
    return id >= 0 && id < VOVTypes.Count() ? VOVTypes.GetName(id) : std::to_string(id);
}

// An element of an array of const (16 bytes: the payload, then the type byte at offset 8, as the
// engine writes them): integers, Booleans, floating-point values (10-byte reals in a block of
// their own) and texts (short strings in a block of their own).
Variant ReadVarRec(const std::byte* rec) {
    enum : std::uint8_t { vrInteger = 0, vrBoolean = 1, vrExtended = 3, vrString = 4 };
    const auto type = static_cast<std::uint8_t>(rec[8]);
    const void* block = nullptr;
    std::memcpy(&block, rec, sizeof block);
    Variant value;
    if (type == vrBoolean) {
        value = Variant(block != nullptr);
    } else if (type == vrExtended || type == vrString) {
        // A null block is not read: the value stays as constructed.
        if (block) GetVariantValue(nullptr, block, type == vrExtended ? typeEXTENDED : typeSHORTSTRING, "", value);
    } else {
        std::int32_t n = 0;
        std::memcpy(&n, rec, sizeof n);
        value = Variant(n);
    }
    return value;
}

// The range test must come first, because shifting a 64-bit mask by a negative count or by 64 and
// more is undefined.
bool Accepts(TVOVAdaptorTypes set, std::int32_t id) { return id >= 0 && id < 64 && (set >> id & 1u); }

}  // namespace

std::string AdaptorMismatch(const TVOVTypedAdaptor& adaptor, std::int32_t paramCount,
                            const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& kinds,
                            const std::vector<std::int32_t>& sizes, const std::vector<bool>& byRefs,
                            bool hasResult) {
    // Equal counts are what make the unchecked indexing of the adaptor's vectors below valid; the
    // heading's own vectors go through at(), which throws if one is too short.
    if (paramCount < 0 || static_cast<std::size_t>(paramCount) != adaptor.ParamTypes.size())
        return Format("%d parameters declared, %d taken", {paramCount, static_cast<int>(adaptor.ParamTypes.size())});
    for (std::int32_t i = 0; i < paramCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!Accepts(adaptor.ParamTypes[at], types.at(at)))
            return Format("parameter %d declared %s", {i + 1, TypeNameOf(types[at])});
        // A record parameter needs its exact size: one of 16 bytes refuses a declared 12. For
        // other parameters (-1) the size counts only when the heading declares typeCLASS, so a
        // structure cannot pass as an object.
        if (adaptor.RecordSizes[at] != sizes.at(at) && (adaptor.RecordSizes[at] >= 0 || types[at] == typeCLASS))
            return Format("parameter %d of %d bytes", {i + 1, sizes[at]});
        if (adaptor.OpenArrays[at] != (kinds.at(at) == 22))
            return Format("parameter %d %s", {i + 1, std::string(adaptor.OpenArrays[at] ? "not an open array" : "an open array")});
        if (adaptor.ByRefs[at] != static_cast<bool>(byRefs.at(at)))
            return Format("parameter %d passed %s", {i + 1, std::string(byRefs[at] ? "by reference" : "by value")});
    }
    if (hasResult != (adaptor.ResultTypes != 0)) return hasResult ? "no result taken" : "no result declared";
    // The result's type follows those of the parameters: with two parameters it is types[2].
    if (hasResult && !Accepts(adaptor.ResultTypes, types.at(static_cast<std::size_t>(paramCount))))
        return "result declared " + TypeNameOf(types[static_cast<std::size_t>(paramCount)]);
    return {};
}

// Reached from Cast for an object of another class and from SelfOf for a nil receiver; a nil
// object argument passes Cast as nullptr.
void AdaptorIncompatibleTypes() { throw TZOVOrovuzFailure("Incompatible types"); }

// A text slot's own bytes are the text: taken straight, they spare a routine of texts (called for
// every text argument) a value made and converted back.
std::string AdaptorReadText(const void* slot, std::int32_t nativeType) {
    if (nativeType == typeSTRING || nativeType == typePCHAR) return NativeTextOf(LoadRaw<const char*>(slot));
    Variant text;
    GetVariantValue(nullptr, slot, nativeType, "", text);
    return VarToText(text);
}

void AdaptorWriteText(void* slot, std::int32_t nativeType, const std::string& text) {
    PutVariantValue(nullptr, slot, Variant(text), nativeType);
}

// Only the first call copies the text in; later ones resize what the buffer holds, which may move
// it, so use the pointer returned last. With the text "abc", a first Reserve(5) gives "abc" and
// two zero bytes, while Reserve(2) gives "ab" without a terminator.
char* TVOVCharBuffer::Reserve(std::int64_t size) {
    if (size < 0) throw TZOVOrovuzFailure("Index out of range");
    if (!FReserved) {
        FBuffer.assign(static_cast<std::size_t>(size), '\0');
        if (const std::size_t count = std::min(FText.size(), FBuffer.size())) std::memcpy(FBuffer.data(), FText.data(), count);
        FReserved = true;
    } else {
        FBuffer.resize(static_cast<std::size_t>(size), '\0');
    }
    return FBuffer.data();
}

std::string TVOVCharBuffer::Text() const {
    if (!FReserved) return FText;
    // The buffer stands for the start of the caller's text: without a zero byte in it, the text
    // goes on beyond the buffer as it was.
    const auto end = std::find(FBuffer.begin(), FBuffer.end(), '\0');
    std::string text(FBuffer.begin(), end);
    // With the text "abcdef" and a buffer of 3, writing "xyz" gives "xyzdef", but writing "x" and
    // a zero byte gives "x".
    if (end == FBuffer.end() && FText.size() > FBuffer.size()) text += FText.substr(FBuffer.size());
    return text;
}

double AdaptorReadExtended(const void* slot) {
    Variant value;
    GetVariantValue(nullptr, slot, typeEXTENDED, "", value);
    return VarToDouble(value);
}

void AdaptorWriteExtended(void* slot, double value) { PutVariantValue(nullptr, slot, Variant(value), typeEXTENDED); }

std::vector<std::int32_t> AdaptorReadIntegers(const void* slot) {
    const auto* data = *static_cast<const std::int32_t* const*>(slot);
    // The elements are copied, so changes the routine makes to the vector do not reach the
    // script's array.
    return std::vector<std::int32_t>(data, data + DynamicArrayLength(data));
}

std::uint64_t AdaptorReadSetMask(const void* slot) {
    std::uint64_t mask = 0;
    std::memcpy(&mask, slot, sizeof mask);  // members 0..63, little-endian as the bytes hold them
    return mask;
}

void AdaptorWriteSetMask(void* slot, std::uint64_t mask) {
    // The engine's set is wider than the mask: clearing it first leaves no old members above 63.
    std::memset(slot, 0, kSetMaskBytes);
    std::memcpy(slot, &mask, sizeof mask);
}

std::vector<Variant> AdaptorReadValues(const void* slot, std::int32_t elemType) {
    const auto* data = *static_cast<const std::byte* const*>(slot);
    const std::int32_t count = DynamicArrayLength(data);
    const int size = VOVTypes.GetSize(elemType);
    std::vector<Variant> values(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // Widened before multiplying, so a large offset does not overflow 32 bits; with 16-byte
        // elements, element 2 starts at byte 32.
        const std::byte* element = data + static_cast<std::ptrdiff_t>(i) * size;
        Variant& value = values[static_cast<std::size_t>(i)];
        // Elements of an array of const each carry their own type byte; otherwise elemType holds
        // for the whole array.
        if (elemType == typeTVarRec) value = ReadVarRec(element);
        else GetVariantValue(nullptr, element, elemType, "", value);
    }
    return values;
}
