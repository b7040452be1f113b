#include "script/host/HostCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <cstring>
#include <exception>

#include "framework/base/Exception.h"
#include "framework/core/Interface.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/BaseCall.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "framework/core/ReadWriteSync.h"
#include "script/engine/EngineLock.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"

namespace {

constexpr std::int32_t kOpenArray = 22;

template <class T>
T& As(void* slot) {
    return *static_cast<T*>(slot);
}

bool IsTextType(std::int32_t type) { return type == typeSTRING || type == typePCHAR || type == typeWIDESTRING || type == typePWIDECHAR; }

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

// The host instance behind a script object; null for any other value.
TObject* InstanceOf(const Variant& v) {
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    return object ? object->Instance() : nullptr;
}

// What a host routine throws becomes a script error the run loop records: framework exceptions
// pass as they are, others are given the framework's form with their text.
template <class F>
void AsScriptError(F call) {
    try {
        call();
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(e.what());
    } catch (...) {
        throw Exception("External exception in a host routine");
    }
}

// The engine-wide write lock, held for the whole call when taken, also when the call fails.
class TShimLock {
public:
    explicit TShimLock(bool take) : FTaken(take) {
        if (FTaken) EngineLock().BeginWrite();
    }
    ~TShimLock() {
        if (FTaken) EngineLock().EndWrite();
    }
    TShimLock(const TShimLock&) = delete;
    TShimLock& operator=(const TShimLock&) = delete;

private:
    bool FTaken;
};

}  // namespace

TVOVHostCalls::TVOVHostCalls(TVOVCode& code, TVOVClassEngine& engine, TVOVDefinitionList& definitions)
    : FCode(code), FEngine(engine), FDefinitions(definitions), FBody(&engine) {
    FParams.reserve(kMaxParams + 1);
    FTypes.reserve(kMaxParams + 1);
    FKinds.reserve(kMaxParams + 1);
    FByRefs.reserve(kMaxParams + 1);
    FSizes.reserve(kMaxParams + 1);
}

TVOVDefinition* TVOVHostCalls::HostDefinition(std::int32_t n) { return FDefinitions.FindRecordByIndex(n); }

void TVOVHostCalls::CallHostSub(TVOVDefinition& definition, Variant* self, int paramCount, Variant* result) {
    auto* method = dynamic_cast<TVOVMethodDefinition*>(&definition);
    if (!method) throw TZOVOrovuzFailure("Function not found");
    paramCount = CompleteArguments(*method, paramCount);
    if (method->Address || method->IsInterfaceMethod || method->Adaptor || method->Special != TVOVFrameworkRoutine::frNone)
        CallNative(*method, self, paramCount, result);
    else
        CallWrapper(*method, self, paramCount, result);
}

// Trailing defaults fill a short call, but only when they cover every missing argument.
int TVOVHostCalls::CompleteArguments(const TVOVMethodDefinition& method, int paramCount) {
    if (method.ParamCount == -1) return paramCount;
    const int defaults = const_cast<TVOVVarList&>(method.Defaults).GetCount();
    const int missing = method.ParamCount - paramCount;
    if (missing > 0 && missing <= defaults) {
        for (int i = defaults - missing; i < defaults; ++i)
            FCode.Stack.Push(const_cast<TVOVVarList&>(method.Defaults).GetAddress(i + 1));  // counted from 1
        paramCount = method.ParamCount;
    }
    if (paramCount < method.ParamCount) throw TZOVOrovuzFailure("Not enough parameters");
    if (paramCount > method.ParamCount || paramCount > kMaxParams) throw TZOVOrovuzFailure("Too many parameters");
    return paramCount;
}

// The wrapper reads and writes the callers' own cells; a constructor wrapper that stored a new
// host object makes the receiver (and the row's result) that object.
void TVOVHostCalls::CallWrapper(TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result) {
    if (paramCount > kMaxParams) throw TZOVOrovuzFailure("Too many parameters");
    FBody.Clear();
    FBody.ParamCount = paramCount;
    for (int i = paramCount - 1; i >= 0; --i) FBody.GetParameter(i).Cell = GetTerminal(static_cast<Variant*>(FCode.Stack.PopPointer()));
    TZOVOrovuzObject* receiver = self ? LiveScriptObject(*GetTerminal(self)) : nullptr;
    FBody.SelfCell = receiver;
    const bool hadInstance = receiver && receiver->Instance();
    FBody.Name = method.Name;
    FBody.Result->Cell = result;
    if (!method.Proc) throw TZOVOrovuzFailure("Function not found");
    AsScriptError([&] { method.Proc(FBody); });
    TObject* instance = FBody.GetSelf();
    if (FBody.Result->DeclaredType == varScriptObject && result && instance) {
        TObject* returned = FBody.Result->GetAsTObject();
        *result = returned ? ScriptObjectToVariant(FEngine.WrapInstance(returned)) : Variant();
    }
    if (receiver && !hadInstance && instance) AdoptConstructed(self, nullptr);
}

// The receiver now stands for the object a constructor made; the row's result gets it too.
void TVOVHostCalls::AdoptConstructed(Variant* self, TObject* created) {
    Variant* cell = GetTerminal(self);
    TZOVOrovuzObject* receiver = LiveScriptObject(*cell);
    if (created) {
        if (receiver)
            receiver->SetInstance(created);
        else
            *cell = ScriptObjectToVariant(FEngine.WrapInstance(created));
    }
    const std::int32_t res = FCode.Row(FCode.N).Res;
    if (res > 0) FEngine.SymbolTable().PutVariant(res, *cell);
}

void TVOVHostCalls::CallNative(TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result) {
    const int count = paramCount;
    for (int j = count - 1; j >= 0; --j) FCells[static_cast<std::size_t>(j)] = GetTerminal(static_cast<Variant*>(FCode.Stack.PopPointer()));
    FCells[static_cast<std::size_t>(count)] = result;
    FParams.assign(static_cast<std::size_t>(count) + 1, nullptr);
    FTypes.assign(static_cast<std::size_t>(count) + 1, 0);
    FKinds.assign(static_cast<std::size_t>(count) + 1, 0);
    FByRefs.assign(static_cast<std::size_t>(count) + 1, false);
    FSizes.assign(static_cast<std::size_t>(count) + 1, -1);
    for (int j = 0; j <= count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const auto from = static_cast<std::size_t>(j == count ? method.ParamCount : j);
        if (from < method.ParamKinds.size()) FKinds[at] = method.ParamKinds[from];
        if (from < method.ByRefs.size()) FByRefs[at] = method.ByRefs[from];
        if (from < method.ParamSizes.size()) FSizes[at] = method.ParamSizes[from];
        FTypes[at] = from < method.ParamTypes.size() ? method.ParamTypes[from] : typeVOID;
    }
    try {
        for (int j = 0; j < count; ++j) Prepare(method, j, FCells[static_cast<std::size_t>(j)], false);
        Prepare(method, count, result, true);
        if (CallSpecial(method, self, result)) {
            ReleaseSlots(method, count);
            return;
        }
        void* address = method.Address;
        void* instance = nullptr;
        TClass classRef = method.IsStatic ? method.HostClass : nullptr;
        if (method.IsInterfaceMethod) {
            // The routine is the interface's table slot IntfMethodIndex (counted from 1).
            IInterface* intf = ReceiverInterface(self);
            if (!intf) throw TZOVOrovuzFailure("Incompatible types");
            address = *reinterpret_cast<void***>(intf) + (method.IntfMethodIndex - 1);
            instance = intf;
        } else if (!method.IsStatic && self) {
            instance = InstanceOf(*GetTerminal(self));
        }
        if (!instance && !method.IsStatic && !method.IsInterfaceMethod && self) {
            const TZOVOrovuzObject* receiver = LiveScriptObject(*GetTerminal(self));
            if (receiver && receiver->HostClass != &TVOVDelegate::StaticClass()) classRef = receiver->HostClass;
        }
        if (instance) classRef = nullptr;
        const bool constructor = method.TypeSub == tsConstructor && !method.IsFake;
        // An accessor shim reads its object from the process-wide current object, which only one
        // engine may set at a time.
        const TShimLock shimLock(method.IsFake && !method.ExplicitSelf);
        if (method.IsFake) {
            TObject* receiverInstance = self ? InstanceOf(*GetTerminal(self)) : nullptr;
            if (method.ExplicitSelf)
                instance = receiverInstance;
            else
                __Self = receiverInstance;
            __Scripter = Owner;
        }
        AsScriptError([&] {
            // Our own framework's routines get the same native values through their adaptor.
            if (method.Adaptor)
                return method.Adaptor.Invoke(TVOVAdaptorCall{instance, classRef, FParams.data(), FTypes.data(), FParams[static_cast<std::size_t>(count)]});
            Base_call::Call(address, const_cast<void*>(static_cast<const void*>(classRef)), instance, constructor, method.CallConv, FParams, FTypes,
                            FKinds, FByRefs, FSizes, method.IsInterfaceMethod);
        });
        for (int j = 0; j < count; ++j)
            if (FByRefs[static_cast<std::size_t>(j)]) WriteBack(method, j, FCells[static_cast<std::size_t>(j)], false);
        if (result && FTypes[static_cast<std::size_t>(count)] != typeVOID) WriteBack(method, count, result, true);
        if (constructor && self) AdoptConstructed(self, As<TObject*>(FSlots[static_cast<std::size_t>(count)].Bytes));
    } catch (...) {
        ReleaseSlots(method, count);
        throw;
    }
    ReleaseSlots(method, count);
}

// Position j's native value, by its declared type, in its slot (or the script value itself for
// variants and untyped values that are none of the plain kinds).
void TVOVHostCalls::Prepare(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    std::memset(slot, 0, sizeof(TSlot));
    FParams[at] = slot;
    std::int32_t& type = FTypes[at];
    if (isResult) {
        if (type == typeVARIANT || type == typeOLEVARIANT) {
            if (cell) *cell = Variant();
            FParams[at] = cell;
        } else if (type == typeCLASS && method.ResultIsDynArray) {
            type = typeDYNAMICARRAY;
        } else if (type == typeCLASS && FSizes[at] >= 0) {
            // A record result comes back in the slot, which bounds its size.
            if (FSizes[at] > static_cast<std::int32_t>(sizeof(TSlot))) throw Exception("Type missmatch!");
            type = typeRECORD;
        }
        return;
    }
    const Variant& v = *cell;
    if (FKinds[at] == kOpenArray) {
        // Scripts hand over their own arrays (array literals among them); the platform's variant
        // arrays come from hosts.
        As<void*>(slot) = IsVovArray(v) ? VovArrayToDynamicArray(v, type) : VariantToDynamicArray(&FEngine, v, type);
        FKinds[at] = typeDYNAMICARRAY;
        return;
    }
    if (type == typeVOID) {
        if (IsObject(v)) type = typePOINTER, As<void*>(slot) = InstanceOf(v);
        else if (v.VType == varInteger) type = typeINTEGER, As<std::int32_t>(slot) = v.VInteger;
        else if (v.VType == varString) type = typeSTRING, PutVariantValue(&FEngine, slot, v, typeSTRING);
        else if (v.VType == varDouble) type = typeDOUBLE, As<double>(slot) = v.VDouble;
        else type = typeVARIANT, FParams[at] = cell;
        return;
    }
    switch (type) {
    case typeVARIANT:
    case typeOLEVARIANT: FParams[at] = cell; return;
    case typeBYTE:
    case typeINTEGER:
    case typeENUMERATION:
    case typeWORD: {
        Variant n;
        ToInt32(v, n);
        As<std::int32_t>(slot) = VarToInteger(n);
        return;
    }
    case typeBOOLEAN: {
        Variant b;
        ToBoolean(v, b);
        As<std::uint8_t>(slot) = b.VBoolean ? 1 : 0;
        return;
    }
    case typePCHAR:
        if (v.VType != varString && v.VType != varOleStr) throw TZOVOrovuzFailure("Incompatible types");
        PutVariantValue(&FEngine, slot, v, typePCHAR);
        return;
    case typeCARDINAL: As<std::uint32_t>(slot) = static_cast<std::uint32_t>(WholeNumber(v)); return;
    case typeINT64: As<std::int64_t>(slot) = WholeNumber(v); return;
    case typePOINTER: As<void*>(slot) = IsObject(v) ? static_cast<void*>(InstanceOf(v)) : reinterpret_cast<void*>(VarToInt64(v)); return;
    case typeCLASS:
        if (TZOVOrovuzObject* object = IsStructureObject(v) ? LiveScriptObject(v) : nullptr; object && object->ExtraPtr) {
            // A structure hands over its record storage itself.
            FParams[at] = object->ExtraPtr;
            type = typeRECORD;
            FSizes[at] = object->ExtraPtrSize;
            return;
        }
        As<void*>(slot) = IsObject(v) ? InstanceOf(v) : nullptr;
        return;
    case typeINTERFACE: As<IInterface*>(slot) = IsObject(v) ? ReceiverInterface(cell) : nullptr; return;
    case typeCHAR: {
        const std::string text = ToString(v);
        As<char>(slot) = text.empty() ? '\0' : text[0];
        return;
    }
    case typeSTRING: PutVariantValue(&FEngine, slot, Variant(ToString(v)), typeSTRING); return;
    default: PutVariantValue(&FEngine, slot, v, type); return;
    }
}

void TVOVHostCalls::WriteBack(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult) {
    const auto at = static_cast<std::size_t>(j);
    void* slot = FSlots[at].Bytes;
    const auto named = isResult ? static_cast<std::size_t>(method.ParamCount) : at;
    const std::string typeName = named < method.ParamTypeNames.size() ? method.ParamTypeNames[named] : "";
    if (FKinds[at] == typeDYNAMICARRAY) {
        *cell = DynamicArrayToVariant(&FEngine, As<void*>(slot), FTypes[at]);
        return;
    }
    switch (FTypes[at]) {
    case typeVARIANT:
    case typeOLEVARIANT: return;  // written in place
    case typeBYTE: *cell = Variant(std::int32_t(As<std::uint8_t>(slot))); return;
    case typeWORD: *cell = Variant(std::int32_t(As<std::uint16_t>(slot))); return;
    case typeINTEGER:
    case typeENUMERATION: *cell = Variant(As<std::int32_t>(slot)); return;
    case typeSHORTINT: *cell = Variant(std::int32_t(As<std::int8_t>(slot))); return;
    case typeSMALLINT: *cell = Variant(std::int32_t(As<std::int16_t>(slot))); return;
    case typeBOOLEAN: *cell = Variant(As<std::uint8_t>(slot) != 0); return;
    case typeCARDINAL: {
        const std::uint32_t n = As<std::uint32_t>(slot);
        *cell = n > 2147483647u ? Variant(double(n)) : Variant(std::int32_t(n));
        return;
    }
    case typeINT64: {
        const std::int64_t n = As<std::int64_t>(slot);
        *cell = n == std::int32_t(n) ? Variant(std::int32_t(n)) : Variant(double(n));
        return;
    }
    case typeCHAR: *cell = Variant(std::string(1, As<char>(slot))); return;
    case typeRECORD:
        if (isResult) *cell = RecordObject(typeName, slot, FSizes[at]);
        return;  // an argument's record storage was written in place
    case typePOINTER:
    case typeCLASS: {
        void* p = As<void*>(slot);
        if (p && IsLiveObject(p))
            *cell = ScriptObjectToVariant(FEngine.WrapInstance(static_cast<TObject*>(p)));
        else if (FTypes[at] == typePOINTER)
            *cell = Variant::Int64(reinterpret_cast<std::int64_t>(p));
        else if (!(isResult && method.TypeSub == tsConstructor))
            *cell = Variant();
        return;
    }
    default: {
        Variant v;
        GetVariantValue(&FEngine, slot, FTypes[at], typeName, v);
        *cell = v;
        return;
    }
    }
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

// Texts made for the call are released; native dynamic arrays made for open arrays are erased.
void TVOVHostCalls::ReleaseSlots(const TVOVMethodDefinition&, int count) {
    for (int j = 0; j <= count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        void* slot = FSlots[at].Bytes;
        if (FParams[at] != slot) continue;
        if (FKinds[at] == typeDYNAMICARRAY) {
            EraseDynamicArray(&FEngine, As<void*>(slot), FTypes[at]);
            As<void*>(slot) = nullptr;
        } else if (IsTextType(FTypes[at]) && As<void*>(slot)) {
            PutVariantValue(&FEngine, slot, Variant(std::string()), FTypes[at]);
        }
    }
}

// The interface a receiver stands for: its host interface variable's, else its own.
IInterface* TVOVHostCalls::ReceiverInterface(Variant* self) {
    const TZOVOrovuzObject* receiver = self ? LiveScriptObject(*GetTerminal(self)) : nullptr;
    if (!receiver) return nullptr;
    if (receiver->IntfVar) return *static_cast<IInterface**>(receiver->IntfVar);
    return receiver->Intf();
}

// Routines that act on the receiver itself instead of calling host code: the reference counting
// of interfaces, and destructors (the host object is freed once and the receiver emptied).
bool TVOVHostCalls::CallSpecial(const TVOVMethodDefinition& method, Variant* self, Variant* result) {
    if (method.IsInterfaceMethod && (method.IntfMethodIndex == 2 || method.IntfMethodIndex == 3)) {
        IInterface* intf = ReceiverInterface(self);
        if (!intf) throw TZOVOrovuzFailure("Incompatible types");
        const std::uint32_t count = method.IntfMethodIndex == 2 ? intf->AddRef() : intf->Release();
        if (result) *result = Variant(static_cast<std::int32_t>(count));
        return true;
    }
    if (method.Special != TVOVFrameworkRoutine::frNone && self) {
        const TZOVOrovuzObject* receiver = LiveScriptObject(*GetTerminal(self));
        if (!receiver || !receiver->ClassRec) throw TZOVOrovuzFailure("Incompatible types");
        if (!result) return true;
        if (method.Special == TVOVFrameworkRoutine::frClassName)
            *result = Variant(receiver->Instance() ? std::string(receiver->Instance()->ClassType()->Name) : receiver->ClassRec->Name);
        else
            FEngine.SymbolTable().GetVariant(receiver->ClassRec->ClassID, *result);
        return true;
    }
    if (method.TypeSub != tsDestructor || !self) return false;
    Variant* cell = GetTerminal(self);
    TZOVOrovuzObject* receiver = LiveScriptObject(*cell);
    if (!receiver) return false;
    TObject* instance = receiver->Instance();
    receiver->SetInstance(nullptr);
    delete instance;
    FEngine.ObjectList().RemoveObject(*cell);
    *cell = Variant();
    return true;
}
