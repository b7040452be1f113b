#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/CallConv.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineLists.h"
#include "script/engine/TypedAdaptor.h"

class TDllList;
class TVOVMethodBody;
class TVOVSymbolTable;
class TVovDllList;
struct TTypeInfo;

// A wrapper-style host routine: it reads its arguments from the body and leaves its result there.
using TVOVMethodImpl = void (*)(TVOVMethodBody& body);

// A host routine, method, constructor, accessor or interface method. The per-parameter arrays
// hold one entry per parameter and a last one for the result.
class TVOVMethodDefinition : public TVOVDefinition {
public:
    TVOVMethodDefinition(TVOVDefinitionList* defList, std::string name, TVOVMethodImpl proc, std::int32_t paramCount,
                         TVOVDefinition* owner, bool isStatic);

    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    // A copy in the same list without an Index, modifiers or defaults (the caller gives an Index).
    std::unique_ptr<TVOVMethodDefinition> Duplicate() const;
    // Binds the routine a script declared as living in a library: `subId` is the declaration's
    // symbol; the library comes through `dlls`.
    void LoadFromDll(TVOVSymbolTable& symbols, TVovDllList& dlls, std::int32_t subId);
    // The script-level type of parameter i (from 0).
    std::int32_t GetScriptType(int i) const;
    // Gives every per-parameter array `count` entries (new ones empty, sizes -1).
    void ResizeParams(int count);
    // Room for `count` entries in every per-parameter array, so that reading a heading does not
    // reallocate them parameter by parameter.
    void ReserveParams(int count);

    std::int32_t ParamCount;
    TVOVMethodImpl Proc;
    TClass HostClass = nullptr;
    void* Address = nullptr;
    TVOVCallConv CallConv = ccRegister;
    std::string Header;
    std::vector<std::int32_t> ParamTypes;
    std::vector<std::int32_t> ParamKinds;
    std::vector<std::string> ParamTypeNames;
    std::vector<std::string> ParamNames;
    std::vector<bool> ByRefs;
    TVOVTypeSub TypeSub = tsNone;
    std::vector<std::int32_t> ParamSizes;
    bool IsFake = false;
    bool ExplicitSelf = false;
    bool IsStatic;
    bool ResultIsDynArray = false;
    TVOVVarList Defaults;
    bool IsInterfaceMethod = false;
    std::int32_t IntfMethodIndex = 0;
    const TTypeInfo* IntfTypeInfo = nullptr;
    TGUID Guid;
    // A routine of our own framework: called through the adaptor, never at Address.
    TVOVTypedAdaptor Adaptor;
    TVOVFrameworkRoutine Special = TVOVFrameworkRoutine::frNone;
};

// A host property: read and written through method or field definitions.
class TVOVPropertyDefinition : public TVOVDefinition {
public:
    TVOVPropertyDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner, TClass hostClass,
                           TVOVDefinition* readDef, TVOVDefinition* writeDef);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    // Through the read (write) definition: a field's value in the owner's instance, or the
    // method called on the owner with the stacked index values. A getter with fewer parameters
    // than the read has indexes is called without them and its result takes them. Without a read
    // (write) definition nothing is read and the indexes are dropped; a store goes through the
    // nearest property of the same name of an ancestor class that has a write side, if any, and
    // is otherwise dropped with its indexes.
    void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) override;
    void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) override;
    TVOVPropertyDefinition* InheritedWriter() const;

    TClass HostClass;
    TVOVDefinition* ReadDef;
    TVOVDefinition* WriteDef;
    std::string Declaration;
    std::string PropTypeName;
    std::int32_t IndexCount = 0;
};

// A host variable at a fixed address.
class TVOVVariableDefinition : public TVOVDefinition {
public:
    TVOVVariableDefinition(TVOVDefinitionList* defList, std::string name, std::string typeName, void* address,
                           TVOVDefinition* owner);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) override;
    void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) override;
    Variant* MemberAddress(TZOVOrovuzObject& owner, int indexCount) override;

    // Reads the host variable into Value and returns Value's address.
    Variant* GetAddress(TVOVClassEngine* engine);
    Variant GetValue(TVOVClassEngine* engine);
    // Writes the host variable; under the engine-wide write lock for a shared list.
    void SetValue(TVOVClassEngine* engine, const Variant& v);
    using TVOVDefinition::GetValue;
    using TVOVDefinition::SetValue;

    std::int32_t TypeId;
    void* Address;
    std::string VarTypeName;
    // A variable of our own framework holds its text as a std::string and its other values in
    // their C++ sizes, instead of the engine's native layout.
    bool FrameworkLayout = false;
};

// A registered host object.
class TVOVObjectDefinition : public TVOVDefinition {
public:
    TVOVObjectDefinition(TVOVDefinitionList* defList, std::string name, TObject* instance, TVOVDefinition* owner);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;

    TObject* Instance;
};

// A host variable holding an interface.
class TVOVInterfaceVarDefinition : public TVOVDefinition {
public:
    TVOVInterfaceVarDefinition(TVOVDefinitionList* defList, std::string name, void* intfVar, const TGUID& guid,
                               TVOVDefinition* owner);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;

    void* IntfVar;
    TGUID Guid;
};

// A host constant; its value lives in Value.
class TVOVConstantDefinition : public TVOVDefinition {
public:
    TVOVConstantDefinition(TVOVDefinitionList* defList, std::string name, const Variant& value, TVOVDefinition* owner);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    Variant* GetAddress() { return &Value; }

    std::int32_t TypeId = 0;
    TVOVClassKind ClassKind = TVOVClassKind::ckNone;
};

// A field of a host class at a byte offset of its instances.
class TVOVFieldDefinition : public TVOVDefinition {
public:
    TVOVFieldDefinition(TVOVDefinitionList* defList, TVOVDefinition* owner, TClass hostClass, std::string name,
                        std::string typeName, std::int32_t offset);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) override;
    void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) override;
    Variant* MemberAddress(TZOVOrovuzObject& owner, int indexCount) override;

    Variant* GetFieldAddress(TZOVOrovuzObject& obj);
    Variant GetFieldValue(TZOVOrovuzObject& obj);
    void SetFieldValue(TZOVOrovuzObject& obj, const Variant& v);

    TClass HostClass;
    std::string FieldTypeName;
    std::int32_t Offset;
    std::int32_t TypeId;
};

// A field of a host record type at a byte offset of the record.
class TVOVRecordFieldDefinition : public TVOVDefinition {
public:
    TVOVRecordFieldDefinition(TVOVDefinitionList* defList, TVOVDefinition* recordDef, std::string name,
                              std::string typeName, std::int32_t offset, std::int32_t typeId);
    void Dump(std::string& out) const override;
    void AddToScripter(TVOVClassEngine& engine) override;
    // The record of a script object is its host storage (ExtraPtr).
    void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) override;
    void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) override;
    Variant* MemberAddress(TZOVOrovuzObject& owner, int indexCount) override;

    Variant* GetFieldAddress(TVOVClassEngine* engine, void* rec);
    Variant GetFieldValue(TVOVClassEngine* engine, void* rec);
    void SetFieldValue(TVOVClassEngine* engine, void* rec, const Variant& v);

    std::string FieldTypeName;
    std::int32_t Offset;
    std::int32_t TypeId;
    // The bytes of a character array held in the record ("array[0..N] of Char"), which scripts
    // read and write as a text; 0 for every other field.
    std::int32_t CharCount = 0;
};

// A type described by the framework's type information.
class TVOVRTTITypeDefinition : public TVOVDefinition {
public:
    TVOVRTTITypeDefinition(TVOVDefinitionList* defList, const TTypeInfo& typeInfo);
    void Dump(std::string& out) const override;
    std::int32_t GetFinalType() const { return FinalType; }

    const TTypeInfo* TypeInfo;
    std::int32_t FinalType;
};

// The final type id of a type kind; "TDateTime" in any case is DOUBLE whatever its kind.
std::int32_t FinalTypeOf(const TTypeInfo& typeInfo);
