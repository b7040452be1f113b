/*
 * Makes the framework's root class, the engine's own classes and two free routines known to
 * scripts by pairing Pascal headings with typed adaptors around C++ code. For a class with
 * methods, the class itself is added to DefinitionList first; AddMethods then looks it up by its
 * class reference and attaches the methods to it. The free routines are added directly, without an
 * owner. Everything goes into the global DefinitionList, which must exist before the first of
 * these functions runs.
 */
#include "script/host/FrameworkRoutines.h"

#include <vector>

#include "framework/core/Format.h"
#include "framework/core/Interface.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/ScriptArray.h"
#include "script/host/DefinitionList.h"

namespace {

// One method to register: the heading gives the declaration a script sees, the adaptor the native
// code behind it. Both must describe the same parameters in the same order. Entries that leave out
// Special get frNone.
struct TAdaptedHeading {
    const char* Header;
    TVOVTypedAdaptor Adaptor;
    TVOVFrameworkRoutine Special = TVOVFrameworkRoutine::frNone;
};

void AddMethods(TClass cls, const std::vector<TAdaptedHeading>& methods) {
    // The owner is found through the class reference, so AddClass2 must have run for cls before
    // this.
    TVOVClassDefinition* owner = DefinitionList->FindClassDef(cls);
    for (const TAdaptedHeading& m : methods)
        DefinitionList->AddAdaptedMethod(m.Header, m.Adaptor, owner, cls, false)->Special = m.Special;
}

// Clears obj before asking, so a failed query leaves nil in the out parameter. An object whose
// class does not implement IInterface fails the cast and gives False. On success the reference
// QueryInterface counted passes to the caller.
bool GetInterface(TObject* self, const TGUID& iid, IInterface*& obj) {
    auto* intf = dynamic_cast<IInterface*>(self);
    obj = nullptr;
    return intf && intf->QueryInterface(iid, reinterpret_cast<void**>(&obj)) == S_OK_CODE;
}

// One argument of Format from a script value: integers, floating-point values, Booleans and
// texts as themselves; anything else as its text.
TVarRec FormatArgument(const Variant& v) {
    switch (v.Type()) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord: return TVarRec(VarToInteger(v));
    // An unsigned 32-bit value can reach 4294967295, beyond a signed 32-bit integer, so it travels
    // as 64 bits.
    case varLongWord: case varInt64: return TVarRec(VarToInt64(v));
    // Currency and date values go in as plain doubles, so a date is formatted as its number.
    case varSingle: case varDouble: case varCurrency: case varDate: return TVarRec(VarToDouble(v));
    case varBoolean: return TVarRec(VarToBoolean(v));
    default: return TVarRec(VarToText(v));
    }
}

// Converts the script's open array one value at a time, keeping the order: for "%d items" with the
// single argument 3, one integer record is built and the result is "3 items". The span only refers
// to recs, which therefore has to stay alive until Format returns.
std::string FormatRoutine(const std::string& format, std::vector<Variant> args) {
    std::vector<TVarRec> recs;
    recs.reserve(args.size());
    for (const Variant& v : args) recs.push_back(FormatArgument(v));
    return Format(format, std::span<const TVarRec>(recs));
}

}  // namespace

void RegisterRootClass() {
    const TClass root = &TObject::StaticClass();
    DefinitionList->AddClass2(root, nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    // Entries made with MakeClassAdaptor receive the class and need no instance; those made with
    // MakeMethodAdaptor receive the object. Destroy and Free run the same delete. InheritsFrom
    // tests its argument first, so a nil class gives False instead of being followed. ClassName
    // and ClassType also carry a Special mark, which AddMethods copies to their definitions.
    AddMethods(root, {
        {"constructor Create;", MakeClassAdaptor<[](TClass cls) { return CreateObject(cls); }>()},
        {"class function ClassInfo: Pointer;",
         MakeClassAdaptor<[](TClass cls) { return static_cast<void*>(const_cast<TClassInfo*>(cls)); }>()},
        {"class function ClassName: ShortString;",
         MakeClassAdaptor<[](TClass cls) { return std::string(cls->Name); }>(), TVOVFrameworkRoutine::frClassName},
        {"class function ClassParent: TClass;", MakeClassAdaptor<[](TClass cls) { return cls->Parent; }>()},
        {"function ClassType: TClass;", MakeMethodAdaptor<[](TObject* self) { return self->ClassType(); }>(),
         TVOVFrameworkRoutine::frClassType},
        {"destructor Destroy; virtual;", MakeMethodAdaptor<[](TObject* self) { delete self; }>()},
        {"destructor Free;", MakeMethodAdaptor<[](TObject* self) { delete self; }>()},
        {"class function InheritsFrom(AClass: TClass): Boolean;",
         MakeClassAdaptor<[](TClass cls, TClass ancestor) { return ancestor && cls->InheritsFrom(ancestor); }>()},
        {"class function InstanceSize: Longint;",
         MakeClassAdaptor<[](TClass cls) { return static_cast<std::int32_t>(cls->InstanceSize); }>()},
        {"function GetInterface(const IID: TGUID; out Obj): Boolean;", MakeMethodAdaptor<&GetInterface>()},
    });
}

void RegisterEngineClasses() {
    // The delegate and error classes are registered without methods; only the array class gets
    // some here, and its kind is ckArray instead of ckClass.
    DefinitionList->AddClass2(&TVOVDelegate::StaticClass(), nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    DefinitionList->AddClass2(&TVOVError::StaticClass(), nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    const TClass array = &TVOVArray::StaticClass();
    DefinitionList->AddClass2(array, nullptr, nullptr, nullptr, TVOVClassKind::ckArray);
    AddMethods(array, {
        {"constructor Create(Bounds: array of Integer);",
         MakeClassAdaptor<[](TClass, std::vector<std::int32_t> bounds) -> TObject* {
             // The class argument is not used: the constructor makes a TVOVArray with variant
             // elements whichever class it is called on. The lambda names TObject* as its return
             // type, so the adaptor sees an object result.
             return new TVOVArray(bounds, typeVARIANT);
         }>()},
        {"function Get(const Indexes: array of Integer): Variant;",
         MakeMethodAdaptor<[](TVOVArray* self, std::vector<std::int32_t> indexes) { return self->Get(indexes); }>()},
        {"procedure Put(const Indexes: array of Integer; const Value: Variant);",
         MakeMethodAdaptor<[](TVOVArray* self, std::vector<std::int32_t> indexes, const Variant& value) {
             self->Put(indexes, value);
         }>()},
        {"procedure ClearIndexes;", MakeMethodAdaptor<[](TVOVArray* self) { self->ClearIndexes(); }>()},
        {"function AddIndex(I: Integer): Integer;",
         MakeMethodAdaptor<[](TVOVArray* self, std::int32_t i) { return static_cast<std::int32_t>(self->AddIndex(i)); }>()},
        {"function _Get: Variant;", MakeMethodAdaptor<[](TVOVArray* self) { return self->_Get(); }>()},
        {"procedure _Put(const Value: Variant);",
         MakeMethodAdaptor<[](TVOVArray* self, const Variant& value) { self->_Put(value); }>()},
    });
}

void RegisterFormatRoutines() {
    DefinitionList->AddAdaptedMethod("function Format(const Format: string; const Args: array of const): string;",
                                     MakeRoutineAdaptor<&FormatRoutine>(), nullptr, nullptr, true);
    // A nil interface is answered with 0 before the framework's IntfRefCount is reached.
    DefinitionList->AddAdaptedMethod(
        "function IntfRefCount(const I: IUnknown): Integer;",
        MakeRoutineAdaptor<[](IInterface* intf) { return intf ? IntfRefCount(intf) : 0; }>(), nullptr, nullptr, true);
}
