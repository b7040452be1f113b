// Host objects, variables, constants and interface variables known to one script component's
// engine only. They wait in the engine's own definition list and enter each compilation.
#include "framework/core/Component.h"
#include "script/host/FieldVariables.h"
#include "script/engine/ClassList.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/host/DefinitionKinds.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// The class joins the global list as a top-level class unless it is there.
void AddClassOnce(TClass cls) {
    // The check goes by class, so registering several objects of one class adds it once.
    if (!DefinitionList->FindClassDef(cls)) DefinitionList->AddClass2(cls, nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
}

}  // namespace

// The index refers to the global DefinitionList, not to the engine's own list. A negative index
// means no owner, which places the registration at the top level.
TVOVDefinition* ROvaVuzozude::OwnerDefinition(std::int32_t ownerIndex) const {
    return ownerIndex < 0 ? nullptr : DefinitionList->FindRecordByIndex(ownerIndex);
}

// The definition must be of kind dkObject, since the cast is unchecked, and must still exist,
// since the wrapper is found through its Instance. An instance without a wrapper needs no work.
void ROvaVuzozude::RemoveWrapper(const TVOVDefinition& def) {
    const auto& object = static_cast<const TVOVObjectDefinition&>(def);
    if (TZOVOrovuzObject* wrapper = FScripter->ObjectList().FindScriptObject(object.Instance))
        FScripter->ObjectList().RemoveObject(ScriptObjectToVariant(wrapper));
}

// An earlier object of the same name and owner is unregistered first, which also drops its script
// wrapper. The classes are added before the object itself is registered.
TVOVObjectDefinition* ROvaVuzozude::RegisterObject(const std::string& name, TObject* instance, std::int32_t ownerIndex) {
    TVOVDefinition* owner = OwnerDefinition(ownerIndex);
    if (FScripter->OwnDefinitions.Lookup(name, dkObject, owner)) UnregisterObject(name, ownerIndex);
    // A null instance fails this cast and the test below, so it is registered without adding a
    // class. Only the components directly held by the instance are visited, not those held by them
    // in turn.
    if (const auto* component = dynamic_cast<const TComponent*>(instance))
        for (int i = 0; i < component->ComponentCount(); ++i) AddClassOnce(component->Components(i)->ClassType());
    if (instance) AddClassOnce(instance->ClassType());
    return RegisterObjectSimple(name, instance, ownerIndex);
}

// Adds no classes and does not go through UnregisterObject; an earlier entry of the same name is
// left to AddObjectAgain.
TVOVObjectDefinition* ROvaVuzozude::RegisterObjectSimple(const std::string& name, TObject* instance,
                                                         std::int32_t ownerIndex) {
    return FScripter->OwnDefinitions.AddObjectAgain(name, instance, OwnerDefinition(ownerIndex), FScripter.get());
}

TVOVVariableDefinition* ROvaVuzozude::RegisterVariable(const std::string& name, const std::string& typeName,
                                                       void* address, std::int32_t ownerIndex) {
    TVOVDefinition* owner = OwnerDefinition(ownerIndex);
    // Only the engine's own list is searched, so a variable of the same name in the global list is
    // not replaced.
    if (FScripter->OwnDefinitions.Lookup(name, dkVariable, owner)) UnregisterVariable(name, ownerIndex);
    return FScripter->OwnDefinitions.AddVariable(name, typeName, address, owner, FScripter.get());
}

TVOVConstantDefinition* ROvaVuzozude::RegisterConstant(const std::string& name, const Variant& value,
                                                       std::int32_t ownerIndex) {
    TVOVDefinition* owner = OwnerDefinition(ownerIndex);
    if (FScripter->OwnDefinitions.Lookup(name, dkConstant, owner)) UnregisterConstant(name, ownerIndex);
    return FScripter->OwnDefinitions.AddConstant(name, value, owner, true, TVOVClassKind::ckNone, FScripter.get());
}

TVOVInterfaceVarDefinition* ROvaVuzozude::RegisterInterfaceVar(const std::string& name, void* intfVar,
                                                               const TGUID& guid, std::int32_t ownerIndex) {
    TVOVDefinition* owner = OwnerDefinition(ownerIndex);
    // An existing entry is updated in place instead of being unregistered and added again, so the
    // caller gets the same definition back and the class record's member is not deleted. The cast
    // relies on the lookup asking for dkInterface.
    if (auto* existing = static_cast<TVOVInterfaceVarDefinition*>(FScripter->OwnDefinitions.Lookup(name, dkInterface, owner))) {
        existing->IntfVar = intfVar;
        existing->Guid = guid;
        return existing;
    }
    return FScripter->OwnDefinitions.AddInterfaceVar(name, intfVar, guid, owner, FScripter.get());
}

// Removes a name from two places: the engine's own definitions and the class record that may
// already hold it as a member.
void ROvaVuzozude::Unregister(TVOVDefKind kind, const std::string& name, std::int32_t ownerIndex) {
    TVOVDefinition* owner = OwnerDefinition(ownerIndex);
    FScripter->OwnDefinitions.Unregister(name, kind, owner);
    TVOVClassList& classes = FScripter->Classes;
    // An owned name is sought in the class record bearing the owner's name, a top-level one in the
    // root namespace's record. If there is no such record, only the definition list changes.
    TVOVClassRec* record = owner ? classes.FindClassByName(owner->Name) : classes.FindClass(FScripter->Symbols.RootNamespaceID());
    if (record) record->MemberList.DeleteMember(name, true);
}

void ROvaVuzozude::UnregisterObject(const std::string& name, std::int32_t ownerIndex) {
    // The wrapper has to go first: once Unregister has run, the lookup no longer finds the
    // definition that leads to the instance.
    if (const TVOVDefinition* def = FScripter->OwnDefinitions.Lookup(name, dkObject, OwnerDefinition(ownerIndex)))
        RemoveWrapper(*def);
    Unregister(dkObject, name, ownerIndex);
}

// Wrappers are removed in a first pass, while the definitions still give their instances; only
// then are the definitions themselves unregistered.
void ROvaVuzozude::UnregisterAllObjects() {
    TVOVDefinitionList& own = FScripter->OwnDefinitions;
    for (int i = 0; i < own.Count(); ++i) {
        const TVOVDefinition* def = own.GetRecord(i);
        // The wrapper of the object named exactly "ErrorObject" is left alone by this pass.
        if (def && def->Kind == dkObject && def->Name != "ErrorObject") RemoveWrapper(*def);
    }
    own.UnregisterAll(dkObject, FScripter.get());
}

void ROvaVuzozude::UnregisterAllVariables() { FScripter->OwnDefinitions.UnregisterAll(dkVariable, FScripter.get()); }

void ROvaVuzozude::UnregisterAllConstants() { FScripter->OwnDefinitions.UnregisterAll(dkConstant, FScripter.get()); }

// The field goes into the engine's FieldList rather than OwnDefinitions, and no earlier entry is
// looked up or unregistered here.
void ROvaVuzozude::RegisterField(const std::string& objectName, const std::string& className,
                                 const std::string& fieldName, const std::string& fieldTypeName, void* address) {
    AddFieldVariable(FScripter->FieldList(), objectName, className, fieldName, fieldTypeName, address);
}
