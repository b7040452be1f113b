#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/IdList.h"
#include "script/host/DefinitionIndex.h"
#include "script/host/DefinitionKinds.h"

class TVOVClassEngine;
struct TTypeInfo;

// The registry of host definitions. Entries keep their place: removing one leaves a nil place
// that a later variable, object, interface variable, field, record field or constant fills. An
// entry's Index is a serial number never given twice. Finders return what a scan of the list
// in the documented order would, through indexes kept beside the list, so that registering
// thousands of definitions does not scan the list each time.
class TVOVDefinitionList {
public:
    explicit TVOVDefinitionList(bool shared);
    ~TVOVDefinitionList();
    TVOVDefinitionList(const TVOVDefinitionList&) = delete;
    TVOVDefinitionList& operator=(const TVOVDefinitionList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    // The entry at a position, null for an emptied place; EListError outside the list.
    TVOVDefinition* GetRecord(int position) const;
    std::int32_t NewIndex() { return ++LastIndex; }
    // Frees every entry and empties the list and both position lists; Indexes keep counting.
    void Clear();
    // Moves on at every entry stored, removed or cleared, never giving a value twice in the
    // process (in any list): what an engine derived from the entries stands while this does.
    std::uint64_t Generation() const { return FGeneration; }

    // Finders: the first match or null.
    TVOVClassDefinition* FindClassDef(TClass cls) const;
    TVOVClassDefinition* FindClassDefByName(const std::string& name) const;
    TVOVClassDefinition* FindClassDefByPTI(const TTypeInfo* typeInfo) const;
    TVOVClassDefinition* FindInterfaceTypeDef(const TGUID& guid) const;
    TVOVRTTITypeDefinition* FindRTTITypeDef(const TTypeInfo* typeInfo) const;
    TVOVRTTITypeDefinition* FindRTTITypeDefByName(const std::string& name) const;
    TVOVMethodDefinition* FindMethod(const std::string& className, const std::string& name) const;
    TVOVFieldDefinition* FindField(const std::string& className, const std::string& name) const;
    // Exact name in the same owner; constants among ConstantPositions, classes among
    // ClassPositions (any kind there), others among the entries of that kind.
    TVOVDefinition* Lookup(const std::string& name, TVOVDefKind kind, const TVOVDefinition* owner) const;
    TVOVDefinition* LookupFullName(const std::string& fullName) const;
    // "Property is not found" when no entry has that Index; the second through a caller's memo
    // (see FindRecordByIndex).
    TVOVDefinition* GetRecordByIndex(std::int32_t index) const;
    TVOVDefinition* GetRecordByIndex(std::int32_t index, int& lastFound) const;
    // The symbol kind and the parameter count (-1: no routine) the engine sees for a definition.
    static std::int32_t KindOf(const TVOVDefinition& def);
    static std::int32_t CountOf(const TVOVDefinition& def);
    // Null when no entry has that Index.
    TVOVDefinition* FindRecordByIndex(std::int32_t index) const;
    // The same, trying first the place `lastFound` holds and leaving there the place found: a
    // caller asking for the same Index again and again (a routine called in a loop) keeps its own
    // memo, as lists are shared by the engines of every thread.
    TVOVDefinition* FindRecordByIndex(std::int32_t index, int& lastFound) const;

    // Registration (see the definitions' kinds for what each holds).
    TVOVClassDefinition* AddNamespace(const std::string& name, TVOVDefinition* owner);
    TVOVClassDefinition* AddClass1(const std::string& name, TVOVDefinition* owner, TVOVDefinition* ancestor,
                                   TVOVMethodImpl getProc, TVOVMethodImpl putProc);
    TVOVClassDefinition* AddClass2(TClass cls, TVOVDefinition* owner, TVOVMethodImpl getProc, TVOVMethodImpl putProc,
                                   TVOVClassKind kind);
    TVOVMethodDefinition* AddMethod1(const std::string& header, void* address, TVOVDefinition* owner, bool isStatic);
    TVOVMethodDefinition* AddMethod2(TClass cls, const std::string& header, void* address);
    TVOVMethodDefinition* AddMethod3(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                                     TVOVDefinition* owner, bool isStatic);
    TVOVMethodDefinition* AddMethod4(TClass cls, const std::string& name, TVOVMethodImpl proc,
                                     std::int32_t paramCount, bool isStatic);
    TVOVMethodDefinition* AddMethod5(const TTypeInfo& typeInfo, const std::string& header);
    TVOVMethodDefinition* AddMethod6(const TGUID& guid, const std::string& header);
    // A routine or method of our own framework described by a heading and called through a typed
    // adaptor (a method of `cls` when given). A heading the adaptor does not fit adds nothing and
    // raises Exception "Adaptor does not fit <heading>: <why>".
    TVOVMethodDefinition* AddAdaptedMethod(const std::string& header, const TVOVTypedAdaptor& adaptor,
                                           TVOVDefinition* owner, TClass cls, bool isStatic);
    TVOVMethodDefinition* AddFakeMethod(TClass cls, const std::string& header, void* address);
    // An accessor routine of our own framework called through its typed adaptor: the adaptor
    // takes the script's arguments only (the instance comes from _Self), or, for a heading with
    // "__", the instance as its first parameter.
    TVOVMethodDefinition* AddAdaptedFakeMethod(TClass cls, const std::string& header, const TVOVTypedAdaptor& adaptor);
    TVOVPropertyDefinition* AddProperty1(TClass cls, const std::string& name, TVOVMethodImpl getProc,
                                         std::int32_t getParamCount, TVOVMethodImpl putProc,
                                         std::int32_t putParamCount, bool isDefault);
    TVOVPropertyDefinition* AddProperty2(TClass cls, const std::string& name, TVOVDefinition* readDef,
                                         TVOVDefinition* writeDef, bool isDefault);
    TVOVPropertyDefinition* AddProperty3(TClass cls, const std::string& declaration);
    TVOVPropertyDefinition* AddInterfaceProperty(const TGUID& guid, const std::string& declaration);
    TVOVVariableDefinition* AddVariable(const std::string& name, const std::string& typeName, void* address,
                                        TVOVDefinition* owner, TVOVClassEngine* scripter);
    TVOVObjectDefinition* AddObject(const std::string& name, TObject* instance, TVOVDefinition* owner,
                                    TVOVClassEngine* scripter);
    // A new object definition even when one of that name and owner exists.
    TVOVObjectDefinition* AddObjectAgain(const std::string& name, TObject* instance, TVOVDefinition* owner,
                                         TVOVClassEngine* scripter);
    // `intfVar` is the address of the host's interface variable (an IInterface pointer).
    TVOVInterfaceVarDefinition* AddInterfaceVar(const std::string& name, void* intfVar, const TGUID& guid,
                                                TVOVDefinition* owner, TVOVClassEngine* scripter);
    TVOVFieldDefinition* AddField(TClass cls, const std::string& name, const std::string& typeName,
                                  std::int32_t offset);
    TVOVRecordFieldDefinition* AddRecordField(TVOVDefinition* recordDef, const std::string& name,
                                              const std::string& typeName, std::int32_t offset);
    TVOVConstantDefinition* AddConstant(const std::string& name, const Variant& value, TVOVDefinition* owner,
                                        bool isStatic, TVOVClassKind kind, TVOVClassEngine* scripter);

    TVOVClassDefinition* AddDynamicArrayType(const std::string& name, const std::string& elemTypeName,
                                             TVOVDefinition* owner);
    TVOVClassDefinition* AddRecordType(const std::string& name, std::int32_t size, TVOVDefinition* owner);
    TVOVClassDefinition* AddInterfaceType(const std::string& name, const TGUID& guid, const std::string& ancestorName,
                                          const TGUID& ancestorGuid, TVOVDefinition* owner);
    TVOVRTTITypeDefinition* AddRTTIType(const TTypeInfo& typeInfo);
    TVOVClassDefinition* AddEnumTypeByDef(const std::string& text);

    // Removal from an engine's own list; both position lists are rebuilt afterwards.
    void Unregister(const std::string& name, TVOVDefKind kind, const TVOVDefinition* owner);
    void UnregisterAll(TVOVDefKind kind, TVOVClassEngine* scripter);

    // Accessors by Index: the symbol table's view of host ids.
    std::int32_t GetKind(std::int32_t index) const;
    std::int32_t GetCount(std::int32_t index) const;
    std::string GetParamTypeName(std::int32_t index, int i) const;
    std::string GetParamName(std::int32_t index, int i) const;
    std::string GetTypeName(std::int32_t index) const;
    std::string GetName(std::int32_t index) const { return GetRecordByIndex(index)->Name; }
    std::string GetFullName(std::int32_t index) const { return GetRecordByIndex(index)->FullName(); }
    std::uint32_t GetUserData(std::int32_t index) const { return GetRecordByIndex(index)->UserData; }

    // Writes each entry's position on a line, then its dump line.
    void Dump(const std::string& fileName) const;

    std::int32_t LastIndex = -1;
    // List positions of the class and RTTI-type entries, and of the constants, in registration
    // order (rebuilt in list order by removals).
    TVOVIds ClassPositions{true};
    TVOVIds ConstantPositions{true};
    const bool Shared;

private:
    template <class Def>
    Def* Append(std::unique_ptr<Def> def);
    // Into the first nil place, or appended.
    template <class Def>
    Def* Place(std::unique_ptr<Def> def);
    int Store(std::unique_ptr<TVOVDefinition> def, int position);
    // A method definition from a heading, not yet in the list (a failing heading adds nothing).
    std::unique_ptr<TVOVMethodDefinition> ParseHeading(const std::string& header, void* address, TVOVDefinition* owner,
                                                       bool isStatic);
    // Gives the method its interface slot and appends it.
    TVOVMethodDefinition* AddInterfaceMethod(std::unique_ptr<TVOVMethodDefinition> def);
    TVOVPropertyDefinition* AddDeclaredProperty(std::unique_ptr<TVOVPropertyDefinition> def,
                                                const std::string& className);
    TVOVMethodDefinition* MarkFake(TVOVMethodDefinition* def, TClass cls);
    void AddAccessorWrappers(TVOVClassDefinition& def, TVOVMethodImpl getProc, TVOVMethodImpl putProc);
    void RegisterEnumValue(const std::string& name, std::int32_t value, TVOVDefinition* enumDef);
    void RebuildPositions();
    bool IsLive(const TVOVClassEngine* scripter) const;
    void Changed();

    std::vector<std::unique_ptr<TVOVDefinition>> FItems;
    std::vector<int> FFreePlaces;  // nil places, smallest first when taken
    TVOVDefinitionIndex FIndex;
    // Interface methods registered per interface (by GUID or type information).
    std::unordered_map<std::string, std::int32_t> FInterfaceMethodCounts;
    std::uint64_t FGeneration = 0;
};

// The element routines of dynamic-array types, given to every such type registered (the engine's
// ReadDynamicArrayElement and WriteDynamicArrayElement).
extern TVOVMethodImpl DynamicArrayElementReader;
extern TVOVMethodImpl DynamicArrayElementWriter;

// The process-wide list of static registrations; InitDefinitionList makes it (shared) and
// FinishDefinitionList frees it with all its definitions.
extern TVOVDefinitionList* DefinitionList;
void InitDefinitionList();
void FinishDefinitionList();
// The registration a negative symbol id stands for (its position in the list, negated); null for
// any other id and while there is no list.
TVOVDefinition* HostDefinition(std::int32_t id);
