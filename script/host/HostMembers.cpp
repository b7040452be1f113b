#include "script/host/HostMembers.h"

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"

TVOVClassRec& OwnerClassRec(const TVOVDefinition& def, TVOVClassEngine& engine) {
    if (!def.Owner) return *engine.ClassList().GetRecord(0);
    TVOVClassRec* record = def.Owner->Kind == TVOVDefKind::dkClass
                               ? static_cast<const TVOVClassDefinition*>(def.Owner)->FindClassRec(engine)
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
    if (TVOVMemberRec* existing = record.MemberList.GetObject(nameIndex)) return existing;
    TVOVMemberRec* member = record.AddMember(nameIndex, makeId(), kind, def.Modifiers, true);
    member->Definition = &def;
    return member;
}

// The id a value member names its definition by: the negated Index for the process-wide list;
// for an engine's own list a symbol of the engine holding that negated Index.
std::int32_t DefinitionId(TVOVClassRec& record, const TVOVDefinition& def, std::int32_t symbolKind,
                          std::int32_t symbolType) {
    if (!def.DefList || def.DefList->Shared) return -def.Index;
    TVOVSymbolTable& symbols = record.Scripter().SymbolTable();
    std::int32_t id = symbols.LookUpID(def.Name, record.ClassID, true);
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

}  // namespace

TVOVMemberRec* AddHostMethod(TVOVClassRec& record, TVOVMethodDefinition& def) {
    TVOVMemberRec* member =
        record.AddMember(CreateNameIndex(def.Name, record.Scripter()), -def.Index, KindSUB, def.Modifiers, true);
    member->Definition = &def;
    return member;
}

TVOVMemberRec* AddHostConstant(TVOVClassRec& record, TVOVConstantDefinition& def) {
    return AddMemberOnce(record, def, KindCONST, [&] { return DefinitionId(record, def, KindHCONST, def.TypeId); });
}

TVOVMemberRec* AddHostVariable(TVOVClassRec& record, TVOVVariableDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return DefinitionId(record, def, KindHVAR, def.TypeId); });
}

TVOVMemberRec* AddHostObject(TVOVClassRec& record, TVOVObjectDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return DefinitionId(record, def, KindHOBJECT, typeCLASS); });
}

TVOVMemberRec* AddHostInterfaceVar(TVOVClassRec& record, TVOVInterfaceVarDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return DefinitionId(record, def, KindHINTF, typeCLASS); });
}

TVOVMemberRec* AddHostField(TVOVClassRec& record, TVOVFieldDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return -def.Index; });
}

TVOVMemberRec* AddHostRecordField(TVOVClassRec& record, TVOVRecordFieldDefinition& def) {
    return AddMemberOnce(record, def, KindVAR, [&] { return -def.Index; });
}

TVOVMemberRec* AddHostProperty(TVOVClassRec& record, TVOVPropertyDefinition& def) {
    TVOVMemberRec* member = AddMemberOnce(record, def, KindPROP, [] { return 0; });
    member->IndexCount = def.IndexCount;
    return member;
}
