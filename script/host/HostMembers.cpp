/*
 * Turns host definitions into members of an engine's class records, where scripts look names up. A
 * member gets a name index of the record's engine and an id. For constants, variables, objects and
 * interface variables that id is either the definition's negated Index or a symbol in the engine's
 * own symbol table, depending on which list the definition belongs to. Objects and interface
 * variables can also get a script object, which is kept in the definition's Value.
 */
#include "script/host/HostMembers.h"

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"

TVOVClassRec& OwnerClassRec(const TVOVDefinition& def, TVOVClassEngine& engine) {
    if (!def.Owner) return *engine.ClassList().GetRecord(0);
    // An owner that is not a class gives null here and so ends in the same failure as a class the
    // engine lacks. The kind has to be tested before the static_cast, which checks nothing at run
    // time.
    TVOVClassRec* record = def.Owner->Kind == TVOVDefKind::dkClass
                               ? engine.ClassList().FindDefinedClass(*static_cast<const TVOVClassDefinition*>(def.Owner))
                               : nullptr;
    if (!record) throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {def.Owner->Name}));
    return *record;
}

namespace {

// A member for the definition under the id `makeId` gives, unless the class has one of the same
// exact name (then nothing is made).
template <class MakeId>
TVOVMemberRec* AddMemberOnce(TVOVClassRec& record, TVOVDefinition& def, std::int32_t kind, MakeId makeId) {
    const std::int32_t nameIndex = CreateNameIndex(def.Name, record.Scripter());
    // The id has not been made yet at this point, so a duplicate name leaves no stray symbol
    // behind, and the member stays linked to the definition that came first.
    if (TVOVMemberRec* existing = record.MemberList.GetObject(nameIndex)) return existing;
    TVOVMemberRec* member = record.AddMember(nameIndex, makeId(), kind, def.Modifiers, true);
    member->Definition = &def;
    return member;
}

// The id a value member names its definition by: the negated Index for the process-wide list;
// for an engine's own list a symbol of the engine holding that negated Index.
std::int32_t DefinitionId(TVOVClassRec& record, const TVOVDefinition& def, std::int32_t symbolKind,
                          std::int32_t symbolType) {
    // With Index 42, a definition of the shared list, or of no list, gets -42 and no symbol is
    // touched. A symbol's id is positive instead, and AddHostVariable tells the two apart by that
    // sign.
    if (!def.DefList || def.DefList->Shared) return -def.Index;
    TVOVSymbolTable& symbols = record.Scripter().SymbolTable();
    std::int32_t id = symbols.LookUpID(def.Name, record.ClassID, true);
    // A symbol already found for this name and class is reused: its value, kind and type are
    // overwritten below, so registering the name again adds no second symbol.
    if (id <= 0) {
        id = symbols.AppVariant(Variant(), true);
        symbols.SetName(id, def.Name);
        symbols.SetLevel(id, record.ClassID);
    }
    symbols.PutVariant(id, Variant(-def.Index));
    symbols.SetImported(id, true);
    symbols.SetKind(id, symbolKind);
    symbols.SetType(id, symbolType);
    return id;
}

// A script object standing for a host variable of a structure or dynamic-array type: it works
// on the variable's memory in place and never frees it. Null for other types.
TZOVOrovuzObject* HostStorageObject(TVOVClassRec& record, const TVOVVariableDefinition& def) {
    TVOVClassRec* type = record.Scripter().ClassList().FindClassByName(def.VarTypeName);
    if (!type) return nullptr;
    if (type->ClassKind == TVOVClassKind::ckDynamicArray) {
        const TVOVClassDefinition* typeDef = type->GetClassDef();
        // Either the class record or its definition can ask for the variable's address itself.
        // Otherwise ExtraPtr becomes the data pointer that the variable holds at this moment, read
        // once when the variable is registered.
        const bool byAddress = type->DynArrayByAddress || (typeDef && typeDef->DynArrayByAddress);
        TZOVOrovuzObject* object = type->CreateScriptObject("");
        object->ExtraPtr = byAddress ? def.Address : *static_cast<void**>(def.Address);
        object->DontFree = true;
        return object;
    }
    if (type->ClassKind == TVOVClassKind::ckStructure) {
        TZOVOrovuzObject* object = type->CreateScriptObject("");
        // Storage the new object may own has to go before ExtraPtr is redirected to the host's
        // memory, because afterwards nothing would point at it.
        object->FreeExtraPtr();
        object->ExtraPtr = def.Address;
        object->ExtraPtrSize = 0;
        object->DontFree = true;
        return object;
    }
    return nullptr;
}

// The class id of a host class record of the engine; CLASS when the engine has none.
std::int32_t ClassTypeOf(TVOVClassRec* classRecord) { return classRecord ? classRecord->ClassID : typeCLASS; }

}  // namespace

TVOVMemberRec* AddHostMethod(TVOVClassRec& record, TVOVMethodDefinition& def) {
    // There is no search for an existing name here: overloads share one, and each needs its own
    // member. The id is the negated Index whichever list the method is in.
    TVOVMemberRec* member =
        record.AddMember(CreateNameIndex(def.Name, record.Scripter()), -def.Index, KindSUB, def.Modifiers, true);
    member->Definition = &def;
    return member;
}

TVOVMemberRec* AddHostConstant(TVOVClassRec& record, TVOVConstantDefinition& def) {
    return AddMemberOnce(record, def, KindCONST, [&] { return DefinitionId(record, def, KindHCONST, def.TypeId); });
}

TVOVMemberRec* AddHostVariable(TVOVClassRec& record, TVOVVariableDefinition& def) {
    // Any TypeId but -1 is enough to register the variable the way a constant is. With -1 the type
    // is looked up by its name, as it may need a storage object.
    if (def.TypeId != -1)
        return AddMemberOnce(record, def, KindVAR, [&] { return DefinitionId(record, def, KindHVAR, def.TypeId); });
    TVOVClassEngine& engine = record.Scripter();
    const std::int32_t nameIndex = CreateNameIndex(def.Name, engine);
    if (TVOVMemberRec* existing = record.MemberList.GetObject(nameIndex)) return existing;
    // This id serves the plain member made when the type has no storage object. For a definition
    // of an engine's own list, the call already creates or updates a symbol.
    const std::int32_t firstId = DefinitionId(record, def, KindHVAR, def.TypeId);
    TZOVOrovuzObject* object = HostStorageObject(record, def);
    if (!object) {
        TVOVMemberRec* member = record.AddMember(nameIndex, firstId, KindVAR, def.Modifiers, true);
        member->Definition = &def;
        return member;
    }
    TVOVSymbolTable& symbols = engine.SymbolTable();
    // The symbol's value is the storage object itself, so the member made from it leads straight
    // to that object and gets neither a member kind nor a link to the definition.
    const std::int32_t id = symbols.AppVariant(ScriptObjectToVariant(object), true);
    symbols.SetName(id, def.Name);
    symbols.SetLevel(id, record.ClassID);
    symbols.SetImported(id, true);
    const bool dynamicArray = object->ClassRec->ClassKind == TVOVClassKind::ckDynamicArray;
    // The id is positive only for an engine's own list; for the process-wide list it is the
    // negated Index, and there is no symbol to rename.
    if (dynamicArray && firstId > 0) symbols.SetName(firstId, "");
    return record.AddMember(nameIndex, id, 0, def.Modifiers, true);
}

TVOVMemberRec* AddHostObject(TVOVClassRec& record, TVOVObjectDefinition& def) {
    TVOVClassEngine& engine = record.Scripter();
    TVOVClassRec* instanceClass =
        def.Instance ? engine.ClassList().FindClassByName(def.Instance->ClassName()) : nullptr;
    TVOVMemberRec* member = AddMemberOnce(
        record, def, KindVAR, [&] { return DefinitionId(record, def, KindHOBJECT, ClassTypeOf(instanceClass)); });
    // This runs even when the class already had a member of this name: the earlier member is
    // returned, but this definition still receives its Value.
    if (TZOVOrovuzObject* wrapper = def.Instance ? DelphiInstanceToScriptObject(def.Instance, engine, true) : nullptr) {
        wrapper->RunStage = 0;
        def.Value = ScriptObjectToVariant(wrapper);
    }
    return member;
}

TVOVMemberRec* AddHostInterfaceVar(TVOVClassRec& record, TVOVInterfaceVarDefinition& def) {
    TVOVClassEngine& engine = record.Scripter();
    const TVOVClassDefinition* intf = DefinitionList ? DefinitionList->FindInterfaceTypeDef(def.Guid) : nullptr;
    TVOVClassRec* intfClass = intf ? intf->FindClassRec(engine) : nullptr;
    TVOVMemberRec* member = AddMemberOnce(
        record, def, KindVAR, [&] { return DefinitionId(record, def, KindHINTF, ClassTypeOf(intfClass)); });
    // Without an interface class in this engine the member still exists, typed as CLASS, and the
    // definition's Value stays as it was.
    if (intfClass) {
        // An object already standing for the same interface variable is reused, so registering it
        // again makes no second one; only a new object has its IntfVar and RunStage set.
        TZOVOrovuzObject* object = engine.ObjectList().FindScriptObjectByIntf(def.IntfVar);
        if (!object) {
            object = intfClass->CreateScriptObject("");
            object->IntfVar = def.IntfVar;
            object->RunStage = 0;
        }
        def.Value = ScriptObjectToVariant(object);
    }
    return member;
}

TVOVMemberRec* AddHostField(TVOVClassRec& record, TVOVFieldDefinition& def) {
    // Unlike a constant or variable, a field makes no symbol even when it comes from an engine's
    // own list.
    return AddMemberOnce(record, def, KindVAR, [&] { return -def.Index; });
}

TVOVMemberRec* AddHostRecordField(TVOVClassRec& record, TVOVRecordFieldDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return -def.Index; });
}

TVOVMemberRec* AddHostProperty(TVOVClassRec& record, TVOVPropertyDefinition& def) {
    // The id is 0 because a property has no value of its own: its reading and writing sides are
    // reached through the linked definition.
    TVOVMemberRec* member = AddMemberOnce(record, def, KindPROP, [] { return 0; });
    member->IndexCount = def.IndexCount;
    return member;
}
