#include "script/host/HostCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "framework/base/Exception.h"
#include "framework/core/Format.h"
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
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/host/HostCallSupport.h"
#include "script/host/Registration.h"

namespace {

// The engine-wide write lock, held for the whole call when taken, also when the call fails; the
// holder may take it again. The current-object pair is put back as it was when the call ends:
// framework setters fire events whose script handlers call other accessors, and the outer
// accessor must go on with its own object.
class TShimLock {
public:
    explicit TShimLock(bool take) : FTaken(take) {
        if (!FTaken) return;
        EngineLock().BeginWrite();
        FSelf = __Self;
        FScripter = __Scripter;
    }
    ~TShimLock() {
        if (!FTaken) return;
        __Self = FSelf;
        __Scripter = FScripter;
        EngineLock().EndWrite();
    }
    TShimLock(const TShimLock&) = delete;
    TShimLock& operator=(const TShimLock&) = delete;

private:
    bool FTaken;
    TObject* FSelf = nullptr;
    TObject* FScripter = nullptr;
};

// A class itself: its class object, or a class value a routine handed out. A constructor called
// on it makes an object of its own, and the class stays the class.
bool StandsForClass(const TZOVOrovuzObject& object) { return object.IsClassObject || (object.HostClass && !object.Instance()); }

// The definition that publishes this host object by name; asked only when a script frees a host
// object, so a walk of the list serves.
const TVOVObjectDefinition* PublishedObject(const TVOVDefinitionList& definitions, const TObject* instance) {
    for (int i = 0; instance && i < definitions.Count(); ++i) {
        const TVOVDefinition* def = definitions.GetRecord(i);
        if (def && def->Kind == TVOVDefKind::dkObject && static_cast<const TVOVObjectDefinition*>(def)->Instance == instance)
            return static_cast<const TVOVObjectDefinition*>(def);
    }
    return nullptr;
}

}  // namespace

TVOVHostCalls::TVOVHostCalls(TVOVCode& code, TVOVClassEngine& engine, TVOVDefinitionList& definitions)
    : FCode(code), FEngine(engine), FDefinitions(definitions), FBody(&engine) {
    FParams.reserve(kMaxParams + 1);
    FTypes.reserve(kMaxParams + 1);
    FKinds.reserve(kMaxParams + 1);
    FNativeByRefs.reserve(kMaxParams + 1);
    FSizes.reserve(kMaxParams + 1);
}

// The host instance behind a script object; null for any other value.
TObject* TVOVHostCalls::InstanceOf(const Variant& v) {
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    return object ? object->Instance() : nullptr;
}

TVOVDefinition* TVOVHostCalls::HostDefinition(std::int32_t n) { return FDefinitions.FindRecordByIndex(n, FLastDefinition); }

void TVOVHostCalls::CallHostSub(TVOVDefinition& definition, Variant* self, int paramCount, Variant* result) {
    // Routines are method definitions of that exact class: the exact test spares the general cast.
    auto* method = typeid(definition) == typeid(TVOVMethodDefinition) ? static_cast<TVOVMethodDefinition*>(&definition)
                                                                       : dynamic_cast<TVOVMethodDefinition*>(&definition);
    if (!method) throw TZOVOrovuzFailure("Function not found");
    paramCount = CompleteArguments(*method, paramCount);
    if (CallOnIntegers(*method, self, paramCount, result)) return;
    if (CallOnTexts(*method, self, paramCount, result)) return;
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
    for (int i = paramCount - 1; i >= 0; --i) {
        Variant* cell = GetTerminal(static_cast<Variant*>(FCode.Stack.PopPointer()));
        FBody.GetParameter(i).Cell = WrapperTakesCell(method, i) ? FCode.PassedArgument(cell, FCode.N) : cell;
    }
    TZOVOrovuzObject* receiver = self ? LiveScriptObject(*GetTerminal(self)) : nullptr;
    FBody.SelfCell = receiver;
    const bool hadInstance = receiver && receiver->Instance();
    const bool onClass = receiver && StandsForClass(*receiver);
    FBody.Name = method.Name;
    FBody.Result->Cell = result;
    if (!method.Proc) throw TZOVOrovuzFailure("Function not found");
    AsScriptError([&] { method.Proc(FBody); });
    TObject* instance = FBody.GetSelf();
    if (FBody.Result->DeclaredType == varScriptObject && result && instance) {
        TObject* returned = FBody.Result->GetAsTObject();
        *result = returned ? ScriptObjectToVariant(FEngine.WrapInstance(returned)) : Variant();
    }
    if (receiver && !hadInstance && instance) {
        if (auto* made = dynamic_cast<TZOVOrovuzObject*>(instance); made && made != receiver) {
            GiveConstructedObject(*receiver, *made, result);
        } else if (onClass) {
            receiver->SetInstance(nullptr);
            GiveNewObject(instance, result);
        } else {
            AdoptConstructed(self, nullptr);
        }
    }
}

// A constructor that made a script object which is its own host instance gives that object as
// the call's value; the object the row made for the call stands for nothing.
void TVOVHostCalls::GiveConstructedObject(TZOVOrovuzObject& receiver, TZOVOrovuzObject& made, Variant* result) {
    receiver.SetInstance(nullptr);
    const Variant value = ScriptObjectToVariant(&made);
    if (result) *result = value;
    const std::int32_t res = FCode.Row(FCode.N).Res;
    if (res > 0) FEngine.SymbolTable().PutVariant(res, value);
}

// A constructor called on a class: the call's value is the object made, in a script object of its own.
void TVOVHostCalls::GiveNewObject(TObject* created, Variant* result) {
    const Variant value = created ? ScriptObjectToVariant(FEngine.WrapInstance(created)) : Variant();
    if (result) *result = value;
    const std::int32_t res = FCode.Row(FCode.N).Res;
    if (res > 0) FEngine.SymbolTable().PutVariant(res, value);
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

// Whether the wrapper's parameter i is given the element an element read passed: where it is
// declared by reference, or where the wrapper declares nothing of its parameters' passing and may
// write any cell it is given. A parameter declared by value keeps the copy.
bool TVOVHostCalls::WrapperTakesCell(const TVOVMethodDefinition& method, int i) {
    const auto at = static_cast<std::size_t>(i);
    return at >= method.ByRefs.size() || method.ByRefs[at];
}

TVOVHostCalls::TNestedCallScope::TNestedCallScope(TVOVHostCalls& calls) : FCalls(calls) {
    if (FCalls.FCallDepth++ > 0)
        FOuter.reset(new TCallState{FCalls.FSlots, FCalls.FCells, FCalls.FParams, FCalls.FTypes, FCalls.FKinds,
                                    FCalls.FByRefs, FCalls.FSizes, FCalls.FIntfTypeName, FCalls.FNativeByRefs});
}

TVOVHostCalls::TNestedCallScope::~TNestedCallScope() {
    --FCalls.FCallDepth;
    if (!FOuter) return;
    FCalls.FSlots = FOuter->Slots;
    FCalls.FCells = FOuter->Cells;
    FCalls.FParams = std::move(FOuter->Params);
    FCalls.FTypes = std::move(FOuter->Types);
    FCalls.FKinds = std::move(FOuter->Kinds);
    FCalls.FByRefs = FOuter->ByRefs;
    FCalls.FSizes = std::move(FOuter->Sizes);
    FCalls.FIntfTypeName = std::move(FOuter->IntfTypeName);
    FCalls.FNativeByRefs = std::move(FOuter->NativeByRefs);
}

void TVOVHostCalls::CallNative(TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result) {
    // A routine of any number of parameters is not counted before: the tables hold kMaxParams.
    if (paramCount > kMaxParams) throw TZOVOrovuzFailure("Too many parameters");
    const TNestedCallScope nested(*this);
    const int count = paramCount;
    for (int j = count - 1; j >= 0; --j) FCells[static_cast<std::size_t>(j)] = GetTerminal(static_cast<Variant*>(FCode.Stack.PopPointer()));
    FCells[static_cast<std::size_t>(count)] = result;
    // The tables keep their length from one call of a routine to the next, so sizing them costs
    // nothing then; every entry is written below (Prepare changes them for the values it meets).
    const auto slots = static_cast<std::size_t>(count) + 1;
    FParams.resize(slots);
    FTypes.resize(slots);
    FKinds.resize(slots);
    FSizes.resize(slots);
    FIntfTypeName.clear();
    // The declared lengths are read once: a length of a vector of flags is worked out on each read.
    const std::vector<bool>& buffers = method.Adaptor.Buffers;
    const std::size_t bufferCount = buffers.size();
    const std::size_t byRefCount = method.ByRefs.size();
    const std::size_t kindCount = method.ParamKinds.size();
    const std::size_t sizeCount = method.ParamSizes.size();
    const std::size_t typeCount = method.ParamTypes.size();
    for (std::size_t at = 0; at < slots; ++at) {
        const auto from = at == slots - 1 ? static_cast<std::size_t>(method.ParamCount) : at;
        const bool buffer = from < bufferCount && buffers[from];
        FParams[at] = nullptr;
        FKinds[at] = from < kindCount ? method.ParamKinds[from] : 0;
        // What a routine wrote into a character buffer goes back like a var parameter's value.
        FByRefs[at] = (from < byRefCount && method.ByRefs[from]) || buffer;
        // A by-reference position reaches the element an element read passed; others keep its copy.
        if (FByRefs[at] && at < slots - 1) FCells[at] = FCode.PassedArgument(FCells[at], FCode.N);
        FSizes[at] = from < sizeCount ? method.ParamSizes[from] : -1;
        const std::int32_t type = from < typeCount ? method.ParamTypes[from] : typeVOID;
        // An untyped pointer that is such a buffer takes the text as a PChar does.
        FTypes[at] = type == typePOINTER && buffer ? typePCHAR : type;
    }
    try {
        for (int j = 0; j < count; ++j) Prepare(method, j, FCells[static_cast<std::size_t>(j)], false);
        Prepare(method, count, result, true);
        if (CallSpecial(method, self, result, count)) {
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
        } else if (!method.IsFake && self) {
            ReceiverOf(method, self, instance, classRef);
        }
        const bool constructor = method.TypeSub == tsConstructor && !method.IsFake;
        // An accessor shim reads its object from the process-wide current object, which only one
        // engine may set at a time.
        const TShimLock shimLock(method.IsFake && !method.ExplicitSelf);
        if (method.IsFake) {
            TObject* receiverInstance = self ? InstanceOf(*GetTerminal(self)) : nullptr;
            if (method.ExplicitSelf) {
                instance = receiverInstance;
            } else {
                __Self = receiverInstance;
                __Scripter = Owner;
            }
        }
        AsScriptError([&] {
            // Our own framework's routines get the same native values through their adaptor.
            if (method.Adaptor)
                return method.Adaptor.Invoke(TVOVAdaptorCall{instance, classRef, FParams.data(), FTypes.data(), FParams[static_cast<std::size_t>(count)]});
            FNativeByRefs.assign(FByRefs.begin(), FByRefs.begin() + count + 1);
            Base_call::Call(address, const_cast<void*>(static_cast<const void*>(classRef)), instance, constructor, method.CallConv, FParams, FTypes,
                            FKinds, FNativeByRefs, FSizes, method.IsInterfaceMethod);
        });
        for (int j = 0; j < count; ++j)
            if (FByRefs[static_cast<std::size_t>(j)]) WriteBack(method, j, FCells[static_cast<std::size_t>(j)], false);
        // A constructor's receiver that has no object yet (new X) becomes the object made, and is
        // the call's value: a wrapper of its own would make the object two script objects.
        const TZOVOrovuzObject* receiver = constructor && self ? LiveScriptObject(*GetTerminal(self)) : nullptr;
        const bool onClass = receiver && StandsForClass(*receiver);
        const bool adopts = receiver && !receiver->Instance() && !onClass;
        if (result && FTypes[static_cast<std::size_t>(count)] != typeVOID && !adopts) WriteBack(method, count, result, true);
        TObject* created = *reinterpret_cast<TObject**>(FSlots[static_cast<std::size_t>(count)].Bytes);
        if (onClass)
            GiveNewObject(created, result);
        else if (constructor && self)
            AdoptConstructed(self, created);
    } catch (...) {
        ReleaseSlots(method, count);
        throw;
    }
    ReleaseSlots(method, count);
}

// Self of a host method: the receiver's host instance; without one (and for class methods) the
// receiver's host class, where the delegate class stands for none.
void TVOVHostCalls::ReceiverOf(const TVOVMethodDefinition& method, Variant* self, void*& instance, TClass& classRef) {
    const TZOVOrovuzObject* receiver = LiveScriptObject(*GetTerminal(self));
    if (!receiver) return;
    TClass hostClass = receiver->ClassRec ? receiver->ClassRec->DelphiClass() : nullptr;
    if (!hostClass) hostClass = receiver->HostClass;
    if (hostClass) classRef = hostClass == &TVOVDelegate::StaticClass() ? nullptr : hostClass;
    if (!method.IsStatic) instance = receiver->Instance();
    if (instance) classRef = nullptr;
}

// The interface a receiver stands for: its host interface variable's, else its own.
IInterface* TVOVHostCalls::ReceiverInterface(Variant* self) {
    const TZOVOrovuzObject* receiver = self ? LiveScriptObject(*GetTerminal(self)) : nullptr;
    if (!receiver) return nullptr;
    if (receiver->IntfVar) return *static_cast<IInterface**>(receiver->IntfVar);
    return receiver->Intf();
}

// A host object wrapped through an ancestor's class record is of its own class; an object of a
// script class is of that class, also where it derives from a host class and holds an instance
// of it.
std::string TVOVHostCalls::ReceiverClassName(const TZOVOrovuzObject& receiver) {
    const bool hostRecord = receiver.ClassRec->ClassDef != nullptr;
    if (hostRecord && receiver.Instance()) return receiver.Instance()->ClassType()->Name;
    return receiver.ClassRec->Name;
}

// Routines that act on the receiver itself instead of calling host code: the interface queries
// and reference counting of interfaces, and destructors (the host object is freed once and the receiver emptied);
// FreeAndNil does a destructor's work on its argument's variable.
bool TVOVHostCalls::CallSpecial(const TVOVMethodDefinition& method, Variant* self, Variant* result, int count) {
    if (method.IsInterfaceMethod && method.IntfMethodIndex == 1) {
        QueryInterface(self, result, count);
        return true;
    }
    if (method.IsInterfaceMethod && (method.IntfMethodIndex == 2 || method.IntfMethodIndex == 3)) {
        IInterface* intf = ReceiverInterface(self);
        if (!intf) throw TZOVOrovuzFailure("Incompatible types");
        const std::uint32_t count = method.IntfMethodIndex == 2 ? intf->AddRef() : intf->Release();
        if (result) *result = Variant(static_cast<std::int32_t>(count));
        return true;
    }
    // A routine of a namespace is called on the namespace: FreeAndNil is told apart first.
    if (method.Special == TVOVFrameworkRoutine::frFreeAndNil) {
        if (count < 1) throw TZOVOrovuzFailure("Incompatible types");
        FreeAndNil(FCells[0]);
        return true;
    }
    if (method.Special != TVOVFrameworkRoutine::frNone && self) {
        const TZOVOrovuzObject* receiver = LiveScriptObject(*GetTerminal(self));
        if (!receiver || !receiver->ClassRec) throw TZOVOrovuzFailure("Incompatible types");
        if (!result) return true;
        if (method.Special == TVOVFrameworkRoutine::frClassName)
            *result = Variant(ReceiverClassName(*receiver));
        else
            FEngine.SymbolTable().GetVariant(receiver->ClassRec->ClassID, *result);
        return true;
    }
    if (method.TypeSub != tsDestructor || !self) return false;
    Variant* cell = GetTerminal(self);
    TZOVOrovuzObject* receiver = LiveScriptObject(*cell);
    if (!receiver) return false;
    FreeHeldObject(*receiver, cell);
    return true;
}

// The host object is freed once: every script value that stands for it is left without it. An
// object the program publishes by name (the application, the screen) lives as long as the
// program: freed, every later use of that name would reach freed memory.
void TVOVHostCalls::FreeHeldObject(TZOVOrovuzObject& receiver, Variant* cell) {
    TObject* instance = receiver.Instance();
    CheckMayFree(instance);
    receiver.SetInstance(nullptr);
    delete instance;
    FEngine.ObjectList().RemoveObject(*cell);
    *cell = Variant();
}

void TVOVHostCalls::CheckMayFree(const TObject* instance) {
    if (const TVOVObjectDefinition* published = PublishedObject(FDefinitions, instance))
        throw TZOVOrovuzFailure(Format("\"%s\" belongs to the program and cannot be freed", {published->Name}));
}

// A variable that is nil already stays nil; a value that is no object holds nothing to free.
void TVOVHostCalls::FreeAndNil(Variant* cell) {
    if (IsUndefined(*cell) || (cell->VType == varInteger && cell->VInteger == 0)) {
        *cell = Variant();
        return;
    }
    TZOVOrovuzObject* object = LiveScriptObject(*cell);
    if (!object) throw TZOVOrovuzFailure("Incompatible types");
    FreeHeldObject(*object, cell);
}

// The receiver's interface asked for the interface of the GUID in argument 0: argument 1 gets
// the script object wrapping the answer, the result the platform's code. An answer no script
// object can wrap counts as a missing interface.
void TVOVHostCalls::QueryInterface(Variant* self, Variant* result, int count) {
    IInterface* intf = ReceiverInterface(self);
    if (!intf || count < 2) throw TZOVOrovuzFailure("Incompatible types");
    // The GUID is a prepared record (a structure's own storage or an interface class's GUID).
    if (FTypes[0] != typeRECORD || FSizes[0] < static_cast<std::int32_t>(sizeof(TGUID))) throw TZOVOrovuzFailure("Incompatible types");
    TGUID iid;
    std::memcpy(&iid, FParams[0], sizeof iid);
    void* answer = nullptr;
    // The framework's own query answers an object, not a counted interface: never handed out.
    std::int32_t code = IsEqualGUID(iid, IID_ImplementingObject) ? E_NOINTERFACE_CODE : intf->QueryInterface(iid, &answer);
    if (code == S_OK_CODE) {
        code = E_NOINTERFACE_CODE;
        if (auto* got = static_cast<IInterface*>(answer)) {
            const TVOVClassRec* asked = FEngine.ClassList().FindClassByGuid(iid);
            Variant wrapped;
            try {
                wrapped = WrapInterface(got, asked ? asked->Name : std::string());
            } catch (...) {
                got->Release();
                throw;
            }
            got->Release();
            if (IsObject(wrapped)) {
                *FCells[1] = wrapped;
                code = S_OK_CODE;
            }
        }
    }
    if (result) *result = Variant(code);
}
