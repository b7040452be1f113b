// The native side of host calls: each argument position turned into native memory of its
// declared type before the call, and by-reference arguments and the result turned back after it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Interface.h"
#include "framework/core/MathErrors.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/HostCallSupport.h"
#include "script/host/HostCalls.h"

namespace {

constexpr std::int32_t kOpenArray = 22;
constexpr std::int32_t kScriptArray = 15;
// A position whose native value is a script object's own storage (a dynamic array's elements):
// the routine works on it in place, so nothing is written back.
constexpr std::int32_t kOwnStorage = -1;
// A dynamic-array object passed by reference: the slot holds a counted reference of its own to
// the object's array, as the routine may release it and store another.
constexpr std::int32_t kArrayReference = -2;

template <class T>
T& SlotAs(void* slot) {
    return *static_cast<T*>(slot);
}

bool IsTextSlot(std::int32_t type) { return type == typeSTRING || type == typePCHAR || type == typeWIDESTRING || type == typePWIDECHAR; }

// A value that must be a number for CARDINAL and INT64: an integer as it is, a double rounded to
// the nearest integer (halves to even).
std::int64_t WholeNumber(const Variant& v) {
    switch (v.VType) {
    case varByte:
    case varSmallint:
    case varShortInt:
    case varWord:
    case varInteger: return VarToInteger(v);
    case varLongWord:
    case varInt64: return VarToInt64(v);
    case varDouble: return static_cast<std::int64_t>(std::nearbyint(v.VDouble));
    default: throw TZOVOrovuzFailure("Incompatible types");
    }
}

// A number beyond 32 bits reaching a 32-bit parameter would arrive cut: the script is told
// instead. Patterns of 32 bits written unsigned ($FFFFFFFF) still pass, as the engine's
// sentinels (NaN, the infinities) do.
void RefuseBeyond32Bits(const Variant& v) {
    Variant n;
    ToNumber(v, n);
    if (n.VType != varDouble && n.VType != varInt64 && n.VType != varLongWord) return;
    const double d = VarToDouble(n);
    if (d == NaN || d == POSITIVE_INFINITY || d == NEGATIVE_INFINITY || !std::isfinite(d)) return;
    const double whole = std::nearbyint(d);
    if (whole < -2147483648.0 || whole > 4294967295.0) throw EIntOverflow();
}

// The framework class a script's class object stands for; nil for anything else.
TClass ClassReferenceOf(const Variant& v) {
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    if (!object) return nullptr;
    if (object->HostClass) return object->HostClass;
    if (!object->ClassRec) return nullptr;
    // A registered host class is its own reference; a name the class registry knows otherwise.
    if (TClass cls = object->ClassRec->DelphiClass()) return cls;
    return GetClass(object->ClassRec->Name);
}

// The storage of a script array's elements (element 0), nil for an empty one.
void* ScriptArrayStorage(TVOVArray& array) {
    if (array.ElemCount <= 0) return nullptr;
    const std::vector<std::int32_t> first(static_cast<std::size_t>(array.DimCount), 0);
    return array.GetPtr(first);
}

// The type name declared for an argument position ("" where none is).
const std::string& TypeNameAt(const TVOVMethodDefinition& method, std::size_t position) {
    static const std::string none;
    return position < method.ParamTypeNames.size() ? method.ParamTypeNames[position] : none;
}

const std::string& ResultTypeName(const TVOVMethodDefinition& method) {
    return TypeNameAt(method, static_cast<std::size_t>(method.ParamCount));
}

// The element type of a dynamic-array class record (VOID for anything else).
std::int32_t ElementTypeOf(const TVOVClassRec* record) {
    const TVOVClassDefinition* def = record ? record->GetClassDef() : nullptr;
    return def ? def->ElemTypeId : typeVOID;
}

// A dynamic array that is the storage itself of its variable, not a counted array.
bool IsArrayByAddress(const TZOVOrovuzObject& object) {
    const TVOVClassDefinition* def = object.GetClassDef();
    return object.ClassRec->DynArrayByAddress || (def && def->DynArrayByAddress);
}

}  // namespace

// Position j's native value, by its declared type, in its slot (or the script value itself for
// variants, untyped values that are none of the plain kinds, and storage the value owns).
void TVOVHostCalls::Prepare(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    // A slot starts zeroed. A 32-bit integer position (as a value, a method or an open array's
    // storage) never reads or writes past its first 16 bytes, which are all it needs cleared.
    if (IsInt32Type(FTypes[at]))
        std::memset(slot, 0, 16);
    else
        std::memset(slot, 0, sizeof(TSlot));
    FParams[at] = slot;
    if (isResult) return PrepareResult(method, j, cell);
    std::int32_t& type = FTypes[at];
    const Variant& v = *cell;
    if (FKinds[at] == kOpenArray) {
        // Scripts hand over their own arrays (array literals among them); the platform's variant
        // arrays come from hosts.
        SlotAs<void*>(slot) = IsVovArray(v) ? VovArrayToDynamicArray(v, type) : VariantToDynamicArray(&FEngine, v, type);
        FKinds[at] = typeDYNAMICARRAY;
        return;
    }
    if (type == typeVOID) return PrepareUntyped(j, cell);
    if (at < method.Adaptor.MethodTypes.size() && method.Adaptor.MethodTypes[at])
        return PrepareMethod(j, *method.Adaptor.MethodTypes[at], v);
    switch (type) {
    case typeVARIANT:
    case typeOLEVARIANT: FParams[at] = cell; return;
    case typeBYTE:
    case typeINTEGER:
    case typeENUMERATION:
    case typeWORD: {
        // A 32-bit integer goes in as it is: the commonest argument, worth no conversions.
        if (v.VType == varInteger) {
            SlotAs<std::int32_t>(slot) = v.VInteger;
            return;
        }
        if (type == typeINTEGER) RefuseBeyond32Bits(v);
        Variant n;
        ToInt32(v, n);
        SlotAs<std::int32_t>(slot) = VarToInteger(n);
        return;
    }
    case typeBOOLEAN: {
        Variant b;
        ToBoolean(v, b);
        SlotAs<std::uint8_t>(slot) = b.VBoolean ? 1 : 0;
        return;
    }
    case typePCHAR:
        if (v.VType != varString && v.VType != varOleStr) throw TZOVOrovuzFailure("Incompatible types");
        PutVariantValue(&FEngine, slot, v, typePCHAR);
        return;
    case typeCARDINAL: SlotAs<std::uint32_t>(slot) = static_cast<std::uint32_t>(WholeNumber(v)); return;
    case typeINT64: SlotAs<std::int64_t>(slot) = WholeNumber(v); return;
    case typePOINTER: SlotAs<void*>(slot) = IsObject(v) ? static_cast<void*>(InstanceOf(v)) : reinterpret_cast<void*>(VarToInt64(v)); return;
    case typeCLASS:
        if (!IsObject(v) && method.Adaptor) return PrepareNumberAsObject(method, j, v);
        // A type the engine does not know travels as a number: a set or array literal there
        // would hand over its storage's address as one.
        if (VovArrayOf(v) && at < method.Adaptor.Handles.size() && method.Adaptor.Handles[at])
            throw TZOVOrovuzFailure("Incompatible types");
        PrepareObject(j, v);
        return;
    case typeCLASSREF: SlotAs<TClass>(slot) = ClassReferenceOf(v); return;
    case typeINTERFACE: {
        IInterface* intf = IsObject(v) ? ReceiverInterface(cell) : nullptr;
        // The routine may replace a by-reference interface, releasing the one it got: the slot
        // holds a reference of its own, given back after the call.
        if (intf && FByRefs[at]) intf->AddRef();
        SlotAs<IInterface*>(slot) = intf;
        return;
    }
    case typeCHAR: {
        const std::string text = ToString(v);
        SlotAs<char>(slot) = text.empty() ? '\0' : text[0];
        return;
    }
    case typeSTRING: PutVariantValue(&FEngine, slot, Variant(ToString(v)), typeSTRING); return;
    case typeSET: ScriptValueToSetMask(v, static_cast<std::uint8_t*>(slot)); return;
    default: PutVariantValue(&FEngine, slot, v, type); return;
    }
}

void TVOVHostCalls::PrepareResult(const TVOVMethodDefinition& method, int j, Variant* cell) {
    const auto at = static_cast<std::size_t>(j);
    std::int32_t& type = FTypes[at];
    if (type == typeVARIANT || type == typeOLEVARIANT) {
        if (cell) {
            *cell = Variant();
            FParams[at] = cell;
        }
    } else if (type == typeCLASS && method.ResultIsDynArray) {
        type = typeDYNAMICARRAY;
    } else if (type == typeCLASS && FSizes[at] >= 0) {
        // A record result comes back in the slot, which bounds its size.
        if (FSizes[at] > static_cast<std::int32_t>(sizeof(TSlot))) throw Exception("Type missmatch!");
        type = typeRECORD;
    }
}

// An untyped parameter takes what the value is: a script array its own element storage, which
// the routine reads and writes in place; a host object its instance; numbers and texts their
// native forms; anything else the script value itself.
void TVOVHostCalls::PrepareUntyped(int j, Variant* cell) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    std::int32_t& type = FTypes[at];
    const Variant& v = *cell;
    if (TVOVArray* array = VovArrayOf(v)) {
        void* storage = ScriptArrayStorage(*array);
        type = typePOINTER;
        FKinds[at] = kScriptArray;
        if (FByRefs[at])
            FParams[at] = storage;
        else
            SlotAs<void*>(slot) = storage;
        return;
    }
    if (IsObject(v)) type = typePOINTER, SlotAs<void*>(slot) = InstanceOf(v);
    else if (v.VType == varInteger) type = typeINTEGER, SlotAs<std::int32_t>(slot) = v.VInteger;
    else if (v.VType == varString) type = typeSTRING, PutVariantValue(&FEngine, slot, v, typeSTRING);
    else if (v.VType == varDouble) type = typeDOUBLE, SlotAs<double>(slot) = v.VDouble;
    else type = typeVARIANT, FParams[at] = cell;
}

// A CLASS position: a dynamic array hands over its elements, a structure its record storage, an
// interface class its GUID as a record; any other object its host instance; other values nil.
void TVOVHostCalls::PrepareObject(int j, const Variant& v) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    TZOVOrovuzObject* object = LiveScriptObject(v);
    if (!object) return;
    const TVOVClassDefinition* def = object->GetClassDef();
    const TVOVClassKind kind = def ? def->ClassKind : object->ClassRec ? object->ClassRec->ClassKind : TVOVClassKind::ckClass;
    if (kind == TVOVClassKind::ckDynamicArray) {
        SlotAs<void*>(slot) = object->ExtraPtr;
        FKinds[at] = kOwnStorage;
        if (FByRefs[at] && !IsArrayByAddress(*object)) {
            AddDynamicArrayReference(object->ExtraPtr);
            FKinds[at] = kArrayReference;
        }
        return;
    }
    if (IsStructureObject(v) && object->ExtraPtr) {
        // A structure hands over its record storage itself, of the declared size when known.
        const std::int32_t declared = FSizes[at];
        if (object->ExtraPtrSize > 0 && declared > object->ExtraPtrSize) throw TZOVOrovuzFailure("Incompatible types");
        FParams[at] = object->ExtraPtr;
        FTypes[at] = typeRECORD;
        FSizes[at] = declared >= 0 ? declared : object->ExtraPtrSize > 0 ? object->ExtraPtrSize : def ? def->RecordSize : 0;
        return;
    }
    if (def && kind == TVOVClassKind::ckInterface) {
        std::memcpy(slot, &def->Guid, sizeof(TGUID));
        FTypes[at] = typeRECORD;
        FSizes[at] = sizeof(TGUID);
        FIntfTypeName = def->Name;
        return;
    }
    SlotAs<void*>(slot) = object->Instance();
}

// A value that is no object at an object position of our own framework's routine: a handle
// takes the number as it is (64 bits); any other object type takes nil only, so no script number
// ever becomes an object's, a routine's or a buffer's address.
void TVOVHostCalls::PrepareNumberAsObject(const TVOVMethodDefinition& method, int j, const Variant& v) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    const bool isHandle = at < method.Adaptor.Handles.size() && method.Adaptor.Handles[at];
    if (isHandle) {
        SlotAs<std::int64_t>(slot) = IsUndefined(v) ? 0 : WholeNumber(v);
        return;
    }
    if (IsUndefined(v) || (v.VType == varInteger && v.VInteger == 0)) return;
    throw TZOVOrovuzFailure("Incompatible types");
}

// A method-typed position: nil is no method, a script routine the engine's event sink calls;
// any other value (a number above all) is refused, so nothing is ever called at a script's number.
void TVOVHostCalls::PrepareMethod(int j, const TTypeInfo& eventType, const Variant& v) {
    void* slot = FSlots[static_cast<std::size_t>(j)].Bytes;
    if (IsUndefined(v) || (v.VType == varInteger && v.VInteger == 0)) return;
    if (!IsObject(v) || !LiveScriptObject(v)) throw TZOVOrovuzFailure("Incompatible types");
    SlotAs<TMethod>(slot) = FEngine.EventMethodFor(eventType, v);
}

// A 32-bit integer type's native value read back as wide as the type is.
void TVOVHostCalls::WriteInt32Slot(std::int32_t type, const void* slot, Variant& cell) {
    switch (type) {
    case typeBYTE: return PutIntegerCell(cell, *static_cast<const std::uint8_t*>(slot));
    case typeWORD: return PutIntegerCell(cell, *static_cast<const std::uint16_t*>(slot));
    default: return PutIntegerCell(cell, *static_cast<const std::int32_t*>(slot));
    }
}

void TVOVHostCalls::WriteBack(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    // Only objects, records, arrays and interfaces need the declared type's name.
    const auto typeName = [&]() -> const std::string& { return isResult ? ResultTypeName(method) : TypeNameAt(method, at); };
    if (FKinds[at] == typeDYNAMICARRAY) {
        *cell = DynamicArrayToVariant(&FEngine, SlotAs<void*>(slot), FTypes[at]);
        return;
    }
    if (FKinds[at] == kScriptArray || FKinds[at] == kOwnStorage) return;  // written in place
    if (FKinds[at] == kArrayReference) return WriteBackArray(j, *cell);
    switch (FTypes[at]) {
    case typeVARIANT:
    case typeOLEVARIANT:
        if (FParams[at] == slot) *cell = SlotAs<Variant>(slot);
        return;  // otherwise written in place
    case typeBYTE:
    case typeWORD:
    case typeINTEGER:
    case typeENUMERATION: return WriteInt32Slot(FTypes[at], slot, *cell);
    case typeSHORTINT: return PutIntegerCell(*cell, SlotAs<std::int8_t>(slot));
    case typeSMALLINT: return PutIntegerCell(*cell, SlotAs<std::int16_t>(slot));
    case typeBOOLEAN: *cell = Variant(SlotAs<std::uint8_t>(slot) != 0); return;
    case typeCARDINAL: {
        const std::uint32_t n = SlotAs<std::uint32_t>(slot);
        *cell = n > 2147483647u ? Variant(double(n)) : Variant(std::int32_t(n));
        return;
    }
    case typeINT64: {
        const std::int64_t n = SlotAs<std::int64_t>(slot);
        *cell = n == std::int32_t(n) ? Variant(std::int32_t(n)) : Variant(double(n));
        return;
    }
    case typeCHAR: *cell = Variant(std::string(1, SlotAs<char>(slot))); return;
    case typeSET: *cell = SetMaskToVovArray(static_cast<const std::uint8_t*>(slot), FEngine); return;
    case typeWIDECHAR: *cell = Variant(std::u16string_view(&SlotAs<char16_t>(slot), 1)); return;
    case typeRECORD:
        if (isResult) *cell = RecordObject(typeName(), slot, FSizes[at]);
        return;  // an argument's record storage was written in place
    case typeDYNAMICARRAY:
        if (isResult) *cell = DynamicArrayObject(typeName(), SlotAs<void*>(slot));
        return;
    case typeINTERFACE: WriteBackInterface(j, cell, typeName().empty() ? FIntfTypeName : typeName()); return;
    case typePOINTER:
    case typeCLASSREF:
    case typeCLASS: WriteBackObject(method, j, cell, isResult, typeName()); return;
    default: {
        Variant v;
        GetVariantValue(&FEngine, slot, FTypes[at], typeName(), v);
        *cell = v;
        return;
    }
    }
}

// A pointer or object position: a live host object becomes its script object, a host class its
// class object; a POINTER otherwise keeps its number, a CLASS of a type the engine does not know
// (a handle) too, and any other CLASS value becomes undefined.
void TVOVHostCalls::WriteBackObject(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult,
                                    const std::string& typeName) {
    void* p = SlotAs<void*>(FSlots[static_cast<std::size_t>(j)].Bytes);
    const bool isClass = FTypes[static_cast<std::size_t>(j)] == typeCLASS || FTypes[static_cast<std::size_t>(j)] == typeCLASSREF;
    // Our own framework's routines say which positions are handles; for others a type the engine
    // does not know stands for one.
    const auto at = static_cast<std::size_t>(j);
    const bool handle = method.Adaptor ? (isResult ? method.Adaptor.ResultHandle
                                                   : at < method.Adaptor.Handles.size() && method.Adaptor.Handles[at])
                                       : !typeName.empty() && !FEngine.ClassList().FindClassByName(typeName);
    if (isClass && handle) {
        *cell = Variant::Int64(reinterpret_cast<std::intptr_t>(p));
        return;
    }
    TZOVOrovuzObject* object = nullptr;
    if (p && IsLiveObject(p)) {
        // Our own framework's objects are always wrapped: by their class or nearest registered
        // ancestor, else the script learns that the class is not imported.
        object = DelphiInstanceToScriptObject(static_cast<TObject*>(p), FEngine, static_cast<bool>(method.Adaptor));
    } else if (p && IsFrameworkClass(p)) {
        const auto cls = static_cast<TClass>(p);
        if (FEngine.ClassList().FindClassByName(cls->Name)) object = FEngine.WrapClass(cls);
    }
    if (object)
        *cell = ScriptObjectToVariant(object);
    else if (!isClass)
        *cell = Variant::Int64(reinterpret_cast<std::intptr_t>(p));
    else if (!(isResult && method.TypeSub == tsConstructor))
        *cell = Variant();
}

// A dynamic-array object whose array the routine replaced takes the new one over with the
// slot's reference; the routine gave up the reference the slot held to the old one, so the object
// gives up its own (host storage it never owned stays with the host).
void TVOVHostCalls::WriteBackArray(int j, const Variant& cell) {
    void*& data = SlotAs<void*>(FSlots[static_cast<std::size_t>(j)].Bytes);
    TZOVOrovuzObject* object = LiveScriptObject(cell);
    if (!object || data == object->ExtraPtr) return;
    object->FreeExtraPtr();
    object->ExtraPtr = data;
    object->ExtraPtrSize = data ? -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader)) : 0;
    object->DontFree = false;
    data = nullptr;
}

// The interface now in the slot, wrapped; a by-reference argument the routine left as it was
// keeps its script object (which may stand for a host interface variable).
void TVOVHostCalls::WriteBackInterface(int j, Variant* cell, const std::string& typeName) {
    auto* intf = SlotAs<IInterface*>(FSlots[static_cast<std::size_t>(j)].Bytes);
    if (intf && IsObject(*cell) && ReceiverInterface(cell) == intf) return;
    *cell = WrapInterface(intf, typeName);
}

Variant TVOVHostCalls::WrapInterface(IInterface* intf, const std::string& typeName) {
    if (!intf) return Variant();
    TVOVClassRec* record = typeName.empty() ? nullptr : FEngine.ClassList().FindClassByName(typeName);
    const TVOVClassDefinition* def = record ? record->GetClassDef() : nullptr;
    if (!def || def->ClassKind != TVOVClassKind::ckInterface) {
        TZOVOrovuzObject* found = InterfaceToScriptObject(intf, FEngine);
        return found ? ScriptObjectToVariant(found) : Variant();
    }
    TZOVOrovuzObject* wrapper = record->CreateScriptObject("");
    wrapper->SetIntf(intf);
    wrapper->RunStage = 1;
    return ScriptObjectToVariant(wrapper);
}

// A new object of the record type `typeName` holding a copy of the record's bytes.
Variant TVOVHostCalls::RecordObject(const std::string& typeName, const void* bytes, std::int32_t size) {
    TVOVClassRec* record = FEngine.ClassList().FindClassByName(typeName);
    if (!record) throw TZOVOrovuzFailure("Class " + typeName + " is not registered");
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    if (!object->ExtraPtr && size > 0) {
        object->ExtraPtr = std::calloc(1, static_cast<std::size_t>(size));
        if (!object->ExtraPtr) throw std::bad_alloc();
        object->ExtraPtrSize = size;
    }
    if (object->ExtraPtr) std::memcpy(object->ExtraPtr, bytes, static_cast<std::size_t>(std::min(size, object->ExtraPtrSize)));
    return ScriptObjectToVariant(object);
}

// A new object of the dynamic-array type `typeName` that takes over the reference the call
// returned (`data` is cleared); a nil array gives an empty one.
Variant TVOVHostCalls::DynamicArrayObject(const std::string& typeName, void*& data) {
    TVOVClassRec* record = FEngine.ClassList().FindClassByName(typeName);
    if (!record) throw TZOVOrovuzFailure("Class " + typeName + " is not registered");
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    object->FreeExtraPtr();
    object->ExtraPtr = data;
    object->ExtraPtrSize = data ? -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader)) : 0;
    data = nullptr;
    return ScriptObjectToVariant(object);
}

// What the call's slots still own is given back: texts made for the call, native dynamic arrays
// made for open arrays or returned and not taken, interface references, variant results.
void TVOVHostCalls::ReleaseSlots(const TVOVMethodDefinition& method, int count) {
    for (int j = 0; j <= count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        void* slot = FSlots[at].Bytes;
        if (FParams[at] != slot) continue;
        const std::int32_t type = FTypes[at];
        if (FKinds[at] == typeDYNAMICARRAY) {
            EraseDynamicArray(&FEngine, SlotAs<void*>(slot), type);
            SlotAs<void*>(slot) = nullptr;
        } else if (IsTextSlot(type) && SlotAs<void*>(slot)) {
            PutVariantValue(&FEngine, slot, Variant(std::string()), type);
        } else if (type == typeDYNAMICARRAY) {
            ReleaseDynamicArray(&FEngine, SlotAs<void*>(slot), ElementTypeOf(FEngine.ClassList().FindClassByName(ResultTypeName(method))));
            SlotAs<void*>(slot) = nullptr;
        } else if (FKinds[at] == kArrayReference) {
            const TZOVOrovuzObject* object = LiveScriptObject(*FCells[at]);
            ReleaseDynamicArray(&FEngine, SlotAs<void*>(slot), ElementTypeOf(object ? object->ClassRec : nullptr));
            SlotAs<void*>(slot) = nullptr;
        } else if (type == typeINTERFACE && (FByRefs[at] || j == count) && SlotAs<IInterface*>(slot)) {
            SlotAs<IInterface*>(slot)->Release();
            SlotAs<IInterface*>(slot) = nullptr;
        } else if (type == typeVARIANT || type == typeOLEVARIANT) {
            SlotAs<Variant>(slot) = Variant();
        }
    }
}
