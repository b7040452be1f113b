#include "script/engine/HostWrappers.h"

#include "framework/core/Format.h"
#include "framework/core/Interface.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"

namespace {

// Wrappers are made without a name; one empty name serves them all, as arrays are made by the
// thousand.
const std::string& NoName() {
    static const std::string none;
    return none;
}

// The record an instance is wrapped by (its class's, or its nearest imported ancestor's); when
// there is none, null, or with `required` a failure.
TVOVClassRec* RecordFor(TObject& instance, TVOVClassEngine& engine, bool required) {
    TVOVClassRec* record = engine.ClassList().FindClassByInstance(&instance);
    if (!record && required) throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {instance.ClassName()}));
    return record;
}

TZOVOrovuzObject* WrapWith(TVOVClassRec& record, TObject* instance) {
    TZOVOrovuzObject* wrapper = record.CreateScriptObject(NoName());
    wrapper->SetInstance(instance);
    wrapper->RunStage = 1;
    return wrapper;
}

}  // namespace

TZOVOrovuzObject* DelphiInstanceToScriptObject(TObject* instance, TVOVClassEngine& engine, bool create) {
    if (!instance) return nullptr;
    if (TZOVOrovuzObject* existing = engine.ObjectList().FindScriptObject(instance)) return existing;
    TVOVClassRec* record = RecordFor(*instance, engine, create);
    if (!record) return nullptr;
    // An instance of a class the engine does not know goes through its nearest known ancestor's
    // record; it keeps the one wrapper made so while it lives, or every event it sends and every
    // read of it would add a wrapper until the run is reset.
    if (TZOVOrovuzObject* earlier = engine.ObjectList().FindWrapper(instance, record)) return earlier;
    return WrapWith(*record, instance);
}

TZOVOrovuzObject* WrapNewInstance(TObject* instance, TVOVClassEngine& engine) {
    TVOVClassRec& record = *RecordFor(*instance, engine, true);
    if (record.ClassKind != ckArray || !HasArrayClass(*instance)) return WrapWith(record, instance);
    // Arrays are made by the thousand: the wrapper that owns one is known to it before the two
    // are joined, so the object list need not index it.
    TZOVOrovuzObject* wrapper = record.CreateScriptObject(NoName());
    static_cast<TVOVArray*>(instance)->Wrapper = wrapper;
    wrapper->SetInstance(instance);
    wrapper->RunStage = 1;
    return wrapper;
}

TZOVOrovuzObject* DelphiClassToScriptObject(TClass cls, TVOVClassEngine& engine) {
    TVOVClassRec* record = cls ? engine.ClassList().FindClassByName(cls->Name) : nullptr;
    if (!record) throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {cls ? std::string(cls->Name) : "nil"}));
    TZOVOrovuzObject* wrapper = record->CreateScriptObject(NoName());
    wrapper->HostClass = cls;
    return wrapper;
}

TZOVOrovuzObject* InterfaceToScriptObject(IInterface* intf, TVOVClassEngine& engine) {
    const TObject* implementor = GetImplementorOfInterface(intf);
    if (!implementor) return nullptr;
    std::string name = implementor->ClassName();
    if (name.empty()) return nullptr;
    name[0] = 'I';
    TVOVClassRec* record = engine.ClassList().FindClassByName(name);
    if (!record) return nullptr;
    TZOVOrovuzObject* wrapper = record->CreateScriptObject(NoName());
    wrapper->SetIntf(intf);
    wrapper->RunStage = 1;
    return wrapper;
}
