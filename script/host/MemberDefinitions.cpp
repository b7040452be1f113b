// The member kinds of host definitions: properties, variables, objects, interface variables,
// constants, fields and record fields.
#include <cstddef>

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLock.h"
#include "script/engine/HostMemoryValues.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/StackedIndexes.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/host/HostMembers.h"

namespace {

// The closing piece of a dump line. It carries the line break, so nothing can follow it; the
// constant's Dump, which prints a value after the index, builds its own text instead.
std::string IndexPart(std::int32_t index) { return " Index =" + std::to_string(index) + "\r\n"; }

// Gives null for an object without class record. Variables and fields pass that null on to the
// value conversion, whereas properties go through EngineFor, because they have stacked indexes to
// deal with.
TVOVClassEngine* EngineOf(TZOVOrovuzObject& object) { return object.ClassRec ? &object.ClassRec->Scripter() : nullptr; }

TVOVClassEngine& EngineFor(TZOVOrovuzObject& object) {
    TVOVClassEngine* engine = EngineOf(object);
    if (!engine) throw TZOVOrovuzFailure("Object has no engine");
    return *engine;
}

// A getter takes the call's indexes unless it has fewer parameters than that (trailing defaults
// complete a shorter call).
bool TakesIndexes(const TVOVMethodDefinition& getter, int indexCount) {
    // A count of -1 accepts whatever number of indexes comes. For a read with 2 indexes a getter
    // of 3 parameters takes them, and a getter of 1 parameter takes none of them.
    return getter.ParamCount == -1 || getter.ParamCount >= indexCount;
}

// The host memory of a member: `offset` bytes into `base`; a member of no host storage cannot be
// reached.
std::byte* MemberMemory(void* base, std::int32_t offset, const std::string& name) {
    // The test has to come before the addition: a null base plus an offset of 8 would give a
    // non-null address that no later null test could catch.
    if (!base) throw TZOVOrovuzFailure(Format("Host storage of %s is not assigned", {name}));
    return static_cast<std::byte*>(base) + offset;
}

// Holds the engine-wide write lock while it lives.
class TWriteLock {
public:
    // With `take` false the object does nothing, so a caller can declare it unconditionally and
    // leave the decision to the argument.
    explicit TWriteLock(bool take) : FTaken(take) {
        if (FTaken) _BeginWrite();
    }
    // Runs on an exception too, so a conversion that throws in the middle of a store still gives
    // the lock back.
    ~TWriteLock() {
        if (FTaken) _EndWrite();
    }
    // A copy would end the write a second time for a single begin.
    TWriteLock(const TWriteLock&) = delete;
    TWriteLock& operator=(const TWriteLock&) = delete;

private:
    bool FTaken;
};

}  // namespace

// Either side may be null: ReadMember then gives nothing, and WriteMember looks for a writer
// further up the class chain.
TVOVPropertyDefinition::TVOVPropertyDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner,
                                               TClass hostClass, TVOVDefinition* readDef, TVOVDefinition* writeDef)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkProperty), HostClass(hostClass),
      ReadDef(readDef), WriteDef(writeDef) {}

void TVOVPropertyDefinition::Dump(std::string& out) const { out += "Property =" + FullName() + IndexPart(Index); }

void TVOVPropertyDefinition::AddToScripter(TVOVClassEngine& engine) {
    AddHostProperty(OwnerClassRec(*this, engine), *this);
}

// A read side that takes fewer indexes than the read has (a field takes none) is read without them,
// and they go to what it gave: `Lines(2)` is the second line of the Lines object.
void TVOVPropertyDefinition::ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) {
    // Fetched before anything else, so an object without engine is refused even when the read has
    // no indexes.
    TVOVClassEngine& engine = EngineFor(owner);
    // The indexes of the call are dropped although nothing is read, since no getter will take
    // them; `result` stays as the caller passed it.
    if (!ReadDef) return DropStackedValues(engine, indexCount);  // a property without read side reads as nothing
    // Only a method definition has a parameter count, so the cast depends on the kind test; for a
    // field or another kind `getter` is null.
    const auto* getter = ReadDef->Kind == TVOVDefKind::dkMethod ? static_cast<TVOVMethodDefinition*>(ReadDef) : nullptr;
    if (getter && TakesIndexes(*getter, indexCount))
        return CallHostMember(*ReadDef, owner, indexCount, nullptr, result);
    // Here the getter has too few parameters. With `Lines(2)` and a getter without parameters it
    // is called with 0 indexes, and the 2 waits on the stack for the step after the read.
    if (getter) CallHostMember(*ReadDef, owner, 0, nullptr, result);
    else ReadDef->ReadMember(owner, 0, result);
    // A read side that is no method comes here as well when the read has no indexes, with an
    // indexCount of 0.
    ApplyStackedIndexes(engine, Name, indexCount, result);
}

// A class may name a property again with a read side only (a list box's own ItemIndex beside the
// writable one of its ancestor): a store then goes through the nearest property of that name
// further up the class chain that has a write side.
TVOVPropertyDefinition* TVOVPropertyDefinition::InheritedWriter() const {
    // Without a list or a host class there is no chain to search, and the store is treated as one
    // to a read-only property.
    if (!DefList || !HostClass) return nullptr;
    // Starts at the parent, so this definition is not considered again.
    for (TClass cls = HostClass->Parent; cls; cls = cls->Parent) {
        const TVOVClassDefinition* classDef = DefList->FindClassDef(cls);
        // A class of the chain that was not registered is stepped over and does not end the
        // search.
        if (!classDef) continue;
        // The cast relies on the lookup being asked for dkProperty only.
        auto* def = static_cast<TVOVPropertyDefinition*>(DefList->Lookup(Name, TVOVDefKind::dkProperty, classDef));
        // A read-only redeclaration on a class in between does not stop the walk either; null
        // comes back only when the chain is used up.
        if (def && def->WriteDef) return def;
    }
    return nullptr;
}

void TVOVPropertyDefinition::WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) {
    if (!WriteDef) {
        // The definition found has a write side, so this call goes one level deep and cannot
        // search again. The indexes are still stacked at this point and are left for it to use.
        if (TVOVPropertyDefinition* inherited = InheritedWriter()) return inherited->WriteMember(owner, indexCount, value);
        return DropStackedValues(EngineFor(owner), indexCount);  // a property without write side ignores stores
    }
    if (WriteDef->Kind == TVOVDefKind::dkMethod) {
        Variant ignored;
        // The setter gets the indexes and, separately, the address of the value; reads pass null
        // in that place. CallHostMember needs a result to fill, which a store throws away.
        CallHostMember(*WriteDef, owner, indexCount, &value, ignored);
    } else {
        DropStackedValues(EngineFor(owner), indexCount);  // a field holds one value
        WriteDef->WriteMember(owner, 0, value);
    }
}

// TypeId is looked up from `typeName` and VarTypeName then moves the text out of it. Members are
// initialised in the order the class declares them, not in the order written here, so TypeId has
// to be declared ahead of VarTypeName.
TVOVVariableDefinition::TVOVVariableDefinition(TVOVDefinitionList* defList, std::string name, std::string typeName,
                                               void* address, TVOVDefinition* owner)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkVariable),
      TypeId(VOVTypes.GetTypeID(typeName)), Address(address), VarTypeName(std::move(typeName)) {}

void TVOVVariableDefinition::Dump(std::string& out) const { out += "Variable =" + FullName() + IndexPart(Index); }

void TVOVVariableDefinition::AddToScripter(TVOVClassEngine& engine) {
    AddHostVariable(OwnerClassRec(*this, engine), *this);
}

// Converts the host variable into the definition's own Value and returns the address of that copy,
// not of the host's memory. The next call overwrites what an earlier pointer shows, and a store
// through the pointer does not reach the host; SetValue does that.
Variant* TVOVVariableDefinition::GetAddress(TVOVClassEngine* engine) {
    // FrameworkLayout chooses the conversion for the memory's layout; SetValue must make the same
    // choice, or a value would be written in one layout and read back in the other.
    if (FrameworkLayout) ReadHostValue(TypeId, MemberMemory(Address, 0, Name), Value);
    else GetVariantValue(engine, MemberMemory(Address, 0, Name), TypeId, VarTypeName, Value);
    return &Value;
}

// Returns a copy, which a later GetAddress cannot change.
Variant TVOVVariableDefinition::GetValue(TVOVClassEngine* engine) { return *GetAddress(engine); }

void TVOVVariableDefinition::SetValue(TVOVClassEngine* engine, const Variant& v) {
    // Only a definition in a shared list takes the lock. It is held to the end of the method, so
    // it covers the whole conversion into host memory.
    TWriteLock lock(DefList && DefList->Shared);
    if (FrameworkLayout) WriteHostValue(TypeId, MemberMemory(Address, 0, Name), v);
    else PutVariantValue(engine, MemberMemory(Address, 0, Name), v, TypeId);
}

void TVOVVariableDefinition::ReadMember(TZOVOrovuzObject& owner, int, Variant& result) {
    // A variable has one fixed address, so the owner supplies nothing but the engine, and the
    // index count plays no part.
    result = GetValue(EngineOf(owner));
}

void TVOVVariableDefinition::WriteMember(TZOVOrovuzObject& owner, int, const Variant& value) {
    SetValue(EngineOf(owner), value);
}

Variant* TVOVVariableDefinition::MemberAddress(TZOVOrovuzObject& owner, int) { return GetAddress(EngineOf(owner)); }

TVOVObjectDefinition::TVOVObjectDefinition(TVOVDefinitionList* defList, std::string name, TObject* instance,
                                           TVOVDefinition* owner)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkObject), Instance(instance) {}

void TVOVObjectDefinition::Dump(std::string& out) const { out += "Object =" + FullName() + IndexPart(Index); }

void TVOVObjectDefinition::AddToScripter(TVOVClassEngine& engine) { AddHostObject(OwnerClassRec(*this, engine), *this); }

TVOVInterfaceVarDefinition::TVOVInterfaceVarDefinition(TVOVDefinitionList* defList, std::string name, void* intfVar,
                                                       const TGUID& guid, TVOVDefinition* owner)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkInterface), IntfVar(intfVar), Guid(guid) {}

void TVOVInterfaceVarDefinition::Dump(std::string& out) const {
    out += "InterfaceVar =" + FullName() + IndexPart(Index);
}

void TVOVInterfaceVarDefinition::AddToScripter(TVOVClassEngine& engine) {
    AddHostInterfaceVar(OwnerClassRec(*this, engine), *this);
}

namespace {

// Gives the script type of a constant from the kind of its variant: a varDouble becomes
// typeDOUBLE. Kinds not listed, empty and null among them, become typeVOID.
std::int32_t ConstantTypeId(const Variant& value) {
    switch (value.Type()) {
    case varInteger: return typeINTEGER;
    case varDouble: return typeDOUBLE;
    case varBoolean: return typeBOOLEAN;
    case varByte: return typeBYTE;
    case varString: return typeSTRING;
    default: return typeVOID;
    }
}

}  // namespace

TVOVConstantDefinition::TVOVConstantDefinition(TVOVDefinitionList* defList, std::string name, const Variant& value,
                                               TVOVDefinition* owner)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkConstant), TypeId(ConstantTypeId(value)) {
    Value = value;
    // The type name is filled in only for an id above 0; otherwise it stays as the base class left
    // it.
    if (TypeId > 0) TypeName = VOVTypes.GetName(TypeId);
}

void TVOVConstantDefinition::Dump(std::string& out) const {
    // Empty and null are printed as a word of their own and are not passed to ToString.
    const bool undefined = Value.Type() == varEmpty || Value.Type() == varNull;
    out += "Constant =" + FullName() + " Index =" + std::to_string(Index) +
           (undefined ? std::string(" Value = Undefined") : " Value =" + ToString(Value)) + "\r\n";
}

void TVOVConstantDefinition::AddToScripter(TVOVClassEngine& engine) {
    AddHostConstant(OwnerClassRec(*this, engine), *this);
}

// TypeId is looked up from FieldTypeName, not from the parameter, which has been moved from by
// then. The class therefore has to declare FieldTypeName before TypeId.
TVOVFieldDefinition::TVOVFieldDefinition(TVOVDefinitionList* defList, TVOVDefinition* owner, TClass hostClass,
                                         std::string name, std::string typeName, std::int32_t offset)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkField), HostClass(hostClass),
      FieldTypeName(std::move(typeName)), Offset(offset), TypeId(VOVTypes.GetTypeID(FieldTypeName)) {}

void TVOVFieldDefinition::Dump(std::string& out) const {
    out += "Field =" + Name + " Type =" + FieldTypeName + " Class =" + (HostClass ? HostClass->Name : "") +
           " Offset =" + std::to_string(Offset) + IndexPart(Index);
}

void TVOVFieldDefinition::AddToScripter(TVOVClassEngine& engine) {
    // The host class must already be imported into this engine, so classes have to be added before
    // their fields. The failure names the class, or the field itself when it has no host class.
    TVOVClassRec* record = HostClass ? engine.ClassList().FindImportedClass(HostClass) : nullptr;
    if (!record)
        throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {HostClass ? HostClass->Name : Name}));
    AddHostField(*record, *this);
}

// Reads Offset bytes into the object's host instance. Value belongs to the definition and not to
// the object, so reading the same field of a second object replaces what the pointer from the
// first one shows.
Variant* TVOVFieldDefinition::GetFieldAddress(TZOVOrovuzObject& obj) {
    GetVariantValue(EngineOf(obj), MemberMemory(obj.Instance(), Offset, Name), TypeId, FieldTypeName, Value);
    return &Value;
}

// The copy keeps its value when the field is next read for another object.
Variant TVOVFieldDefinition::GetFieldValue(TZOVOrovuzObject& obj) { return *GetFieldAddress(obj); }

void TVOVFieldDefinition::SetFieldValue(TZOVOrovuzObject& obj, const Variant& v) {
    // Writes straight into the instance and leaves Value alone; the next GetFieldAddress picks the
    // new content up from there.
    PutVariantValue(EngineOf(obj), MemberMemory(obj.Instance(), Offset, Name), v, TypeId);
}

void TVOVFieldDefinition::ReadMember(TZOVOrovuzObject& owner, int, Variant& result) { result = GetFieldValue(owner); }

void TVOVFieldDefinition::WriteMember(TZOVOrovuzObject& owner, int, const Variant& value) {
    SetFieldValue(owner, value);
}

Variant* TVOVFieldDefinition::MemberAddress(TZOVOrovuzObject& owner, int) { return GetFieldAddress(owner); }

// Unlike a class field, the type id is handed in by the caller and not looked up from the type
// name.
TVOVRecordFieldDefinition::TVOVRecordFieldDefinition(TVOVDefinitionList* defList, TVOVDefinition* recordDef,
                                                     std::string name, std::string typeName, std::int32_t offset,
                                                     std::int32_t typeId)
    : TVOVDefinition(defList, std::move(name), recordDef, TVOVDefKind::dkRecordField),
      FieldTypeName(std::move(typeName)), Offset(offset), TypeId(typeId) {}

void TVOVRecordFieldDefinition::Dump(std::string& out) const {
    out += "RecordField =" + Name + " Type =" + FieldTypeName + " Offset =" + std::to_string(Offset) + IndexPart(Index);
}

void TVOVRecordFieldDefinition::AddToScripter(TVOVClassEngine& engine) {
    const std::string ownerName = Owner ? Owner->Name : std::string();
    // The record is found by its owner's name, so it has to be in the engine's class list before
    // its fields are added.
    TVOVClassRec* record = engine.ClassList().FindClassByName(ownerName);
    if (!record) throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {ownerName}));
    AddHostRecordField(*record, *this);
}

Variant* TVOVRecordFieldDefinition::GetFieldAddress(TVOVClassEngine* engine, void* rec) {
    // A CharCount above 0 marks a character array, which is converted as a whole and without
    // TypeId. With Offset 4 and CharCount 16 the read starts 4 bytes into the record and is given
    // a count of 16.
    if (CharCount > 0) Value = ReadCharArray(MemberMemory(rec, Offset, Name), CharCount);
    else GetVariantValue(engine, MemberMemory(rec, Offset, Name), TypeId, FieldTypeName, Value);
    return &Value;
}

Variant TVOVRecordFieldDefinition::GetFieldValue(TVOVClassEngine* engine, void* rec) {
    return *GetFieldAddress(engine, rec);
}

void TVOVRecordFieldDefinition::SetFieldValue(TVOVClassEngine* engine, void* rec, const Variant& v) {
    // Must test CharCount just as GetFieldAddress does, so that a character array is written the
    // way it is read.
    if (CharCount > 0) WriteCharArray(MemberMemory(rec, Offset, Name), CharCount, v);
    else PutVariantValue(engine, MemberMemory(rec, Offset, Name), v, TypeId);
}

void TVOVRecordFieldDefinition::ReadMember(TZOVOrovuzObject& owner, int, Variant& result) {
    // A record's memory is what ExtraPtr points to, where a class field uses the host instance. A
    // null ExtraPtr ends in the "not assigned" failure of MemberMemory.
    result = GetFieldValue(EngineOf(owner), owner.ExtraPtr);
}

void TVOVRecordFieldDefinition::WriteMember(TZOVOrovuzObject& owner, int, const Variant& value) {
    SetFieldValue(EngineOf(owner), owner.ExtraPtr, value);
}

Variant* TVOVRecordFieldDefinition::MemberAddress(TZOVOrovuzObject& owner, int) {
    return GetFieldAddress(EngineOf(owner), owner.ExtraPtr);
}
