/*
 * Moves values between script variants and raw host memory, one element or a whole dynamic array
 * at a time. GetVariantValue and PutVariantValue pick the memory format by type id, and the array
 * functions call them for each element that cannot simply be copied as bytes. Text slots, variants
 * and TVarRec blocks own data, so an array is torn down by EraseDynamicArray, which releases inner
 * arrays and elements before the block. Inner arrays go back through ReleaseDynamicArray, so
 * nesting is handled by recursion and shared arrays survive until their last holder leaves.
 */
#include "script/engine/NativeValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/Extended.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantErrors.h"
#include "framework/platform/CodePage.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/InnerDynamicArrays.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeReals.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/RawMemory.h"
#include "script/engine/TypeTables.h"

namespace {

// Text slots hold their own copies of the text, so the host may hand them to C routines.
template <class Char>
Variant ReadTextSlot(const void* address) {
    return Variant(NativeTextOf(LoadRaw<const Char*>(address)));
}

template <class Char>
void WriteTextSlot(void* address, std::basic_string_view<Char> text) {
    // The slot must hold nil or a valid text pointer beforehand, because the old text is released.
    // The new copy is made first, so a failed allocation leaves the slot unchanged. Writing an
    // empty text stores nil, which is how ReleaseElement frees a text.
    Char* old = LoadRaw<Char*>(address);
    StoreRaw<Char*>(address, NewNativeText(text));
    ReleaseNativeText(old);
}

std::u16string WideOf(const Variant& value) { return VarToOleText(value); }

char16_t FirstWideChar(const Variant& value) {
    const std::u16string wide = WideOf(value);
    return wide.empty() ? u'\0' : wide[0];
}

std::int64_t RoundToInt64(double value) {
    const double rounded = std::nearbyint(value);
    // The test is written as a negation so that a NaN, which fails both comparisons, also raises.
    // The upper bound is exclusive: 2^63 is a valid double but one more than the largest 64-bit
    // integer.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        throw EVariantOverflowError("Floating point overflow");
    return static_cast<std::int64_t>(rounded);
}

// A text cut to `limit` bytes; a double-byte character that would be split at the cut is left
// out whole rather than stored as a lone lead byte.
std::size_t FittingLength(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t length = 0;
    // The walk starts at the beginning because a trail byte can have the value of a lead byte.
    // With a limit of 255 and a double-byte character starting at offset 254, 254 + 2 exceeds 255
    // and the result is 254. The text is longer than the limit here, so the index stays inside it.
    while (length < limit) {
        const std::size_t step = platform::IsLeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1;
        if (length + step > limit) break;
        length += step;
    }
    return length;
}

// Needs room for up to 256 bytes at the address. Bytes after the stored text keep their old
// content.
void WriteShortString(void* address, const std::string& text) {
    const std::size_t length = FittingLength(text, 255);
    auto* bytes = static_cast<std::uint8_t*>(address);
    bytes[0] = static_cast<std::uint8_t>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

std::string ReadShortString(const void* address) {
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
}

// TVarRec: the payload in the first 8 bytes, the type byte at offset 8.
enum : std::uint8_t { vrInteger = 0, vrBoolean = 1, vrExtended = 3, vrString = 4 };
constexpr std::size_t kVarRecTypeOffset = 8;

// Zero-filled memory from calloc; ReleaseVarRec gives it back with free, so the two must stay a
// pair.
void* AllocateBlock(std::size_t size) {
    void* block = std::calloc(1, size);
    if (!block) throw std::bad_alloc();
    return block;
}

// Meant for a record that owns no block yet, such as a zero-filled element, since an earlier
// payload is overwritten without being freed. Floating and text payloads go into separate blocks
// that the record then owns.
void PutVarRec(void* address, const Variant& value) {
    auto* rec = static_cast<std::uint8_t*>(address);
    const auto setType = [rec](std::uint8_t type) { rec[kVarRecTypeOffset] = type; };
    switch (value.Type()) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord:
        // Clears the whole payload first, as the integer fills just 4 of its 8 bytes.
        StoreRaw<std::uint64_t>(rec, 0);
        StoreRaw<std::int32_t>(rec, VarToInteger(value));
        setType(vrInteger);
        break;
    case varSingle: case varDouble: {
        const auto extended = DoubleToExtended(VarToDouble(value));
        void* block = AllocateBlock(extended.size());
        std::memcpy(block, extended.data(), extended.size());
        StoreRaw<void*>(rec, block);
        setType(vrExtended);
        break;
    }
    case varString: case varOleStr: {
        void* block = AllocateBlock(256);
        WriteShortString(block, VarToText(value));
        StoreRaw<void*>(rec, block);
        setType(vrString);
        break;
    }
    case varBoolean:
        StoreRaw<std::uint64_t>(rec, VarToBoolean(value) ? 1 : 0);
        setType(vrBoolean);
        break;
    default:
        // Other variant types leave the record as it was; a zero-filled one then reads as the
        // integer 0.
        break;
    }
}

void ReleaseVarRec(void* address) {
    auto* rec = static_cast<std::uint8_t*>(address);
    const std::uint8_t type = rec[kVarRecTypeOffset];
    // Integers and booleans sit in the record itself, so freeing their payload would treat a
    // number as a pointer. Clearing the pointer afterwards makes a repeated release harmless, as
    // free ignores null.
    if (type == vrExtended || type == vrString) {
        std::free(LoadRaw<void*>(rec));
        StoreRaw<void*>(rec, nullptr);
    }
}

int ElementSize(std::int32_t elemType) {
    const int size = VOVTypes.GetSize(elemType);
    // Stops types without a positive size before any offset or allocation is computed from it.
    if (size <= 0) throw TZOVOrovuzFailure("Incompatible types");
    return size;
}

// An object that works on host record memory in place; the host keeps owning the memory.
Variant HostRecordObject(TVOVClassEngine* engine, const std::string& typeName, void* memory) {
    // Without an engine the lookup is skipped and the call fails just as it does for an unknown
    // class.
    TVOVClassRec* classRec = engine ? engine->ClassList().FindClassByName(typeName) : nullptr;
    if (!classRec) throw TZOVOrovuzFailure("Class " + typeName + " is not registered");
    TZOVOrovuzObject* object = classRec->CreateScriptObject("");
    object->ExtraPtr = memory;
    object->DontFree = true;
    return ScriptObjectToVariant(object);
}

bool IsVariantType(std::int32_t id) { return id == typeVARIANT || id == typeOLEVARIANT; }

// Element types whose slots own something that must be released with the element: variants,
// texts (PCHAR slots hold texts of their own too) and the blocks of TVarRec values.
bool ElementsOwnData(std::int32_t elemType) {
    return IsVariantType(elemType) || elemType == typeSTRING || elemType == typePCHAR || elemType == typeWIDESTRING ||
           elemType == typeTVarRec;
}

// Gives back what one element owns.
void ReleaseElement(TVOVClassEngine* engine, char* element, std::int32_t elemType) {
    // Variants live in raw storage and need their destructor run by hand; afterwards the element
    // is no longer a usable variant. A text slot is emptied by writing an empty text, which leaves
    // nil.
    if (IsVariantType(elemType)) std::destroy_at(reinterpret_cast<Variant*>(element));
    else if (elemType == typeTVarRec) ReleaseVarRec(element);
    else PutVariantValue(engine, element, Variant(""), elemType);
}

// Releases what the elements of an array own; the elements at `inner` hold inner arrays, which
// are released as arrays of the same element type.
void ReleaseElements(TVOVClassEngine* engine, char* bytes, std::int32_t elemType, const std::vector<std::int32_t>& inner) {
    const std::int32_t count = DynamicArrayLength(bytes);
    const int size = ElementSize(elemType);
    std::vector<bool> isInner(static_cast<std::size_t>(count));
    // Inner arrays are marked as well as released, because the loop over owned data below would
    // otherwise take their pointers for texts or variants. The indexes must lie below the element
    // count.
    for (const std::int32_t i : inner) {
        isInner[static_cast<std::size_t>(i)] = true;
        ReleaseDynamicArray(engine, LoadRaw<void*>(bytes + std::ptrdiff_t{i} * size), elemType);
    }
    // Plain elements need no work of their own; the function gets this far for them when inner
    // arrays had to be released.
    if (!ElementsOwnData(elemType)) return;
    for (std::int32_t i = 0; i < count; ++i)
        if (!isInner[static_cast<std::size_t>(i)]) ReleaseElement(engine, bytes + std::ptrdiff_t{i} * size, elemType);
}

}  // namespace

std::int64_t ToCurrency(const Variant& value) { return VarToCurrency(value); }

Variant ReadCharArray(const void* address, std::int32_t count) {
    const auto* chars = static_cast<const char*>(address);
    // A text that fills all count characters has no zero, and then the search ends at the bound.
    return Variant(std::string(chars, std::find(chars, chars + count, '\0')));
}

// Fills exactly count bytes: the text, cut if needed, then zeros. A text of the full length is
// stored without a terminator, which ReadCharArray accepts.
void WriteCharArray(void* address, std::int32_t count, const Variant& value) {
    const std::string text = VarToText(value);
    const std::size_t size = static_cast<std::size_t>(count);
    const std::size_t length = FittingLength(text, size);
    auto* chars = static_cast<char*>(address);
    std::memcpy(chars, text.data(), length);
    std::memset(chars + length, 0, size - length);
}

// Several cases leave result untouched: a set without an engine, a class slot without an engine or
// holding nil, and type ids not handled here. The caller should therefore pass a result that
// already has a sensible value.
void GetVariantValue(TVOVClassEngine* engine, const void* address, std::int32_t typeId, const std::string& typeName,
                     Variant& result) {
    switch (typeId) {
    case typeVARIANT: case typeOLEVARIANT: result = *static_cast<const Variant*>(address); break;
    case typeBYTE: case typeENUMERATION: result = Variant(std::int32_t{LoadRaw<std::uint8_t>(address)}); break;
    case typeCHAR: result = Variant(std::string(1, LoadRaw<char>(address))); break;
    case typeBOOLEAN: result = Variant(LoadRaw<std::uint8_t>(address) != 0); break;
    case typeWORDBOOL: result = Variant(LoadRaw<std::uint16_t>(address) != 0); break;
    case typeLONGBOOL: result = Variant(LoadRaw<std::uint32_t>(address) != 0); break;
    // INT64 gives its low 32 bits and CARDINAL its bits as a signed number: stored values rely on it.
    case typeINTEGER: case typeCARDINAL: case typeINT64: result = Variant(LoadRaw<std::int32_t>(address)); break;
    case typePOINTER: result = Variant::Int64(LoadRaw<std::int64_t>(address)); break;
    case typeDOUBLE: result = Variant(LoadRaw<double>(address)); break;
    case typeSTRING: case typePCHAR: result = ReadTextSlot<char>(address); break;
    // A record lies at the address itself, while an array slot holds a pointer to its storage;
    // hence the extra load in the next case.
    case typeRECORD: result = HostRecordObject(engine, typeName, const_cast<void*>(address)); break;
    case typeARRAY: result = HostRecordObject(engine, typeName, LoadRaw<void*>(address)); break;
    case typeSET:
        if (engine) result = ByteSetToVovArray(LoadRaw<std::uint32_t>(address), *engine);
        break;
    case typeCLASS: {
        auto* instance = LoadRaw<TObject*>(address);
        if (engine && instance) result = ScriptObjectToVariant(engine->WrapInstance(instance));
        break;
    }
    case typeWORD: result = Variant(std::int32_t{LoadRaw<std::uint16_t>(address)}); break;
    case typeSHORTINT: result = Variant(std::int32_t{LoadRaw<std::int8_t>(address)}); break;
    case typeSMALLINT: result = Variant(std::int32_t{LoadRaw<std::int16_t>(address)}); break;
    case typeSINGLE: result = Variant(static_cast<double>(LoadRaw<float>(address))); break;
    // Currency is stored as an integer scaled by 10000, so 12345 reads as 1.2345.
    case typeCURRENCY: result = Variant(static_cast<double>(LoadRaw<std::int64_t>(address)) / 10000.0); break;
    case typeCOMP: result = Variant(static_cast<double>(LoadRaw<std::int64_t>(address))); break;
    case typeREAL48: result = Variant(Real48ToDouble(LoadRaw<TReal48Bytes>(address))); break;
    case typeEXTENDED: result = Variant(ExtendedToDouble(LoadRaw<std::array<std::uint8_t, 10>>(address))); break;
    case typeSHORTSTRING: result = Variant(ReadShortString(address)); break;
    // Wide characters come back as their numeric code, 65 for 'A', whereas a CHAR gives a
    // one-character text.
    case typeWIDECHAR: result = Variant(std::int32_t{LoadRaw<std::uint16_t>(address)}); break;
    case typeWIDESTRING: result = ReadTextSlot<char16_t>(address); break;
    // Follows the pointer and reads just the first character; nil gives 0.
    case typePWIDECHAR: {
        const auto* text = LoadRaw<const char16_t*>(address);
        result = Variant(std::int32_t{text ? LoadRaw<std::uint16_t>(text) : std::uint16_t{0}});
        break;
    }
    default: break;  // the rest give no value here
    }
}

// Variant and text targets must already be valid, a constructed variant or a nil or live text
// pointer, since the old content is replaced and given up. Zero-filled memory satisfies this for
// texts but not for variants.
void PutVariantValue(TVOVClassEngine* engine, void* address, const Variant& value, std::int32_t typeId) {
    switch (typeId) {
    case typeVARIANT: *static_cast<Variant*>(address) = value; break;
    case typeOLEVARIANT:
        *static_cast<Variant*>(address) = value.Type() == varString ? Variant(WideOf(value)) : value;
        break;
    // The low bits of the integer are kept, whatever its range: stored values rely on it.
    case typeBYTE: case typeENUMERATION: case typeSHORTINT:
        // 300 is stored as 44. -1 is stored as 255, which reads back as -1 for SHORTINT and as 255
        // for BYTE.
        StoreRaw<std::uint8_t>(address, static_cast<std::uint8_t>(VarToInteger(value)));
        break;
    case typeCHAR: {
        const std::string text = VarToText(value);
        StoreRaw<char>(address, text.empty() ? '\0' : text[0]);
        break;
    }
    case typeBOOLEAN: StoreRaw<std::uint8_t>(address, VarToBoolean(value) ? 1 : 0); break;
    // True sets every bit in the two wider booleans, while BOOLEAN stores 1; reading accepts any
    // nonzero value.
    case typeWORDBOOL: StoreRaw<std::int16_t>(address, VarToBoolean(value) ? -1 : 0); break;
    case typeLONGBOOL: StoreRaw<std::int32_t>(address, VarToBoolean(value) ? -1 : 0); break;
    case typeINTEGER: case typeCARDINAL: StoreRaw<std::int32_t>(address, VarToInteger(value)); break;
    case typePOINTER: StoreRaw<std::int64_t>(address, VarToInt64(value)); break;
    case typeDOUBLE: StoreRaw<double>(address, VarToDouble(value)); break;
    case typeSTRING: case typePCHAR: WriteTextSlot<char>(address, VarToText(value)); break;
    case typeSET:
        if (engine) StoreRaw<std::uint32_t>(address, VovArrayToByteSet(value));
        break;
    case typeCLASS:
        if (engine) {
            const TZOVOrovuzObject* object = VariantToScriptObject(value);
            StoreRaw<TObject*>(address, object ? object->Instance() : nullptr);
        }
        break;
    case typeCLASSREF:
        // A class object stands for its host class (an element of an array of class references).
        if (engine) {
            const TZOVOrovuzObject* object = VariantToScriptObject(value);
            // The class held by the object itself wins; the one from its class record is the
            // fallback, and nil is stored when neither exists.
            TClass cls = object ? object->HostClass : nullptr;
            if (!cls && object && object->ClassRec) cls = object->ClassRec->DelphiClass();
            StoreRaw<TClass>(address, cls);
        }
        break;
    case typeWORD: case typeSMALLINT:
        StoreRaw<std::uint16_t>(address, static_cast<std::uint16_t>(VarToInteger(value)));
        break;
    case typeINT64: StoreRaw<std::int64_t>(address, VarToInteger(value)); break;
    case typeSINGLE: StoreRaw<float>(address, static_cast<float>(VarToDouble(value))); break;
    case typeCURRENCY: StoreRaw<std::int64_t>(address, ToCurrency(value)); break;
    case typeCOMP: StoreRaw<std::int64_t>(address, RoundToInt64(VarToDouble(value))); break;
    case typeREAL48: StoreRaw<TReal48Bytes>(address, DoubleToReal48(VarToDouble(value))); break;
    case typeEXTENDED: StoreRaw(address, DoubleToExtended(VarToDouble(value))); break;
    case typeSHORTSTRING: WriteShortString(address, VarToText(value)); break;
    case typeWIDECHAR: StoreRaw<char16_t>(address, FirstWideChar(value)); break;
    case typeWIDESTRING: WriteTextSlot<char16_t>(address, WideOf(value)); break;
    case typePWIDECHAR:
        // The character goes to where the slot points and the pointer stays the same; with nil
        // nothing is written.
        if (auto* target = LoadRaw<char16_t*>(address)) StoreRaw<char16_t>(target, FirstWideChar(value));
        break;
    case typeTVarRec: PutVarRec(address, value); break;
    default: break;  // records and arrays are written through their objects; the rest not at all
    }
}

Variant DynamicArrayToVariant(TVOVClassEngine* engine, const void* data, std::int32_t elemType) {
    const std::int32_t count = DynamicArrayLength(data);
    const int size = ElementSize(elemType);
    // Three elements give the bounds 0 and 2. A nil array has count 0 and gives 0 and -1, an empty
    // range.
    const std::int32_t bounds[] = {0, count - 1};
    Variant result = VarArrayCreate(bounds);
    for (std::int32_t i = 0; i < count; ++i)
        GetVariantValue(engine, static_cast<const char*>(data) + std::ptrdiff_t{i} * size, elemType, "",
                        VarArrayFlat(result, i));
    return result;
}

void* VariantToDynamicArray(TVOVClassEngine* engine, const Variant& value, std::int32_t elemType) {
    // Elements are counted from index 0, so a high bound of 4 means 5 elements and one of -1 means
    // none.
    const std::int32_t count = VarArrayHighBound(value, 1) + 1;
    const int size = ElementSize(elemType);
    void* data = AllocateDynamicArray(count, size);
    auto* bytes = static_cast<char*>(data);
    // Variant elements must be constructed before a value is assigned to them. Doing it for the
    // whole array before the try block lets the cleanup destroy every element, including those not
    // yet filled.
    if (IsVariantType(elemType))
        for (std::int32_t i = 0; i < count; ++i) new (bytes + std::ptrdiff_t{i} * size) Variant();
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t index[] = {i};
            PutVariantValue(engine, bytes + std::ptrdiff_t{i} * size, VarArrayGet(value, index), elemType);
        }
    } catch (...) {
        // Works on a half-filled array because the remaining elements are still zero or empty
        // variants, which release without effect.
        EraseDynamicArray(engine, data, elemType);
        throw;
    }
    return data;
}

// Destroys the array whatever its reference count says; holders that may share it go through
// ReleaseDynamicArray.
void EraseDynamicArray(TVOVClassEngine* engine, void* data, std::int32_t elemType) {
    if (!data) return;
    // The inner-array marks are fetched before anything is freed, as they tell which elements hold
    // arrays.
    const std::vector<std::int32_t> inner = TakeInnerArrays(data);
    if (!inner.empty() || ElementsOwnData(elemType)) ReleaseElements(engine, static_cast<char*>(data), elemType, inner);
    FreeDynamicArrayBlock(data);
}

void CopyDynamicArrayElements(TVOVClassEngine* engine, const void* from, void* to, std::int32_t count,
                              std::int32_t elemType, int elemSize) {
    const auto* source = static_cast<const char*>(from);
    auto* target = static_cast<char*>(to);
    // Elements that own nothing are copied as bytes. The others go through a variant, so that a
    // copied text gets a block of its own and both arrays can be released independently.
    if (!ElementsOwnData(elemType)) {
        std::memcpy(target, source, static_cast<std::size_t>(count) * static_cast<std::size_t>(elemSize));
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = std::ptrdiff_t{i} * elemSize;
        // The target is treated as raw memory, so a variant is constructed in place first; text
        // slots in it must be nil, because writing them releases the old pointer.
        if (IsVariantType(elemType)) new (target + at) Variant();
        Variant element;
        GetVariantValue(engine, source + at, elemType, "", element);
        PutVariantValue(engine, target + at, element, elemType);
    }
}

void ReleaseDynamicArray(TVOVClassEngine* engine, void* data, std::int32_t elemType) {
    // Nil and arrays that still have another holder end here; the last holder's call erases the
    // array. ReleaseElements calls back into this function for inner arrays.
    if (DropDynamicArrayReference(data)) EraseDynamicArray(engine, data, elemType);
}
