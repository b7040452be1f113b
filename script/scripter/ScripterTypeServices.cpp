// What the front ends ask of the engine about names and types beyond class records: id
// associations, dynamic array types, the host's parameter cells and class ids by name.
#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLock.h"
#include "script/scripter/BaseScripter.h"

namespace {

// Holds the write side of the engine-wide lock however the block is left.
class TWriteLock {
public:
    TWriteLock() { _BeginWrite(); }
    ~TWriteLock() { _EndWrite(); }
    TWriteLock(const TWriteLock&) = delete;
    TWriteLock& operator=(const TWriteLock&) = delete;
};

// The list is shared by every engine of the process: a script may not turn a host class, a record
// type or a namespace into an array type for all of them.
bool HeldAsAnotherType(const TVOVDefinitionList& list, const std::string& name) {
    if (const TVOVClassDefinition* def = list.FindClassDefByName(name))
        return def->ClassKind != TVOVClassKind::ckDynamicArray;
    return list.FindRTTITypeDefByName(name) != nullptr;
}

}  // namespace

std::int32_t TVOVBaseScripter::MapId(std::int32_t id) {
    const auto found = IdAssociations.find(id);
    return found == IdAssociations.end() ? id : found->second;
}

void TVOVBaseScripter::AddDynamicArrayType(const std::string& name, const std::string& elemTypeName) {
    // One write section from the check to this engine's record, so that no other engine's
    // registration slips in between.
    TWriteLock lock;
    if (HeldAsAnotherType(*DefinitionList, name))
        throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
    DefinitionList->AddDynamicArrayType(name, elemTypeName, nullptr)->AddToScripter(*this);
}

std::int32_t TVOVBaseScripter::ClassIdOfName(const std::string& name) {
    const TVOVClassRec* record = Classes.FindClassByName(name);
    return record ? record->ClassID : 0;
}
