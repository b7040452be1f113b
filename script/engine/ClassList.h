#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/ScriptObject.h"

class TStream;
class TZOVOrovuzObject;
class TVOVClassEngine;
class TVOVDefinition;
class TVOVClassDefinition;

// The script-object classes boxing makes Boolean, Number, String, Date and Function objects of;
// empty until the script library that provides them fills them at start-up.
extern TZOVOrovuzObjectClass BooleanClass;
extern TZOVOrovuzObjectClass NumberClass;
extern TZOVOrovuzObjectClass StringClass;
extern TZOVOrovuzObjectClass DateClass;
extern TZOVOrovuzObjectClass FunctionClass;

// Every class record of an engine keyed by class id, in creation order. Record 0 is the root
// namespace, added by the engine. The records of the built-in classes the engine needs are
// remembered by name once class objects are made.
class TVOVClassList : public TVOVIndexedList<TVOVClassRec> {
public:
    explicit TVOVClassList(TVOVClassEngine& engine) : FScripter(engine) {}

    TVOVClassRec* FindClass(std::int32_t classID) const { return GetObject(classID); }
    // The last record of that name, without regard to case; null for an empty name.
    TVOVClassRec* FindClassByName(std::string_view name) const;
    TVOVClassRec* FindImportedClass(TClass hostClass) const;
    // The record of the instance's class, else of its nearest ancestor that has one (the root
    // class of the object model is not looked at).
    TVOVClassRec* FindClassByInstance(const TObject* instance) const;
    TVOVClassRec* FindClassByGuid(const TGUID& guid) const;
    // `ownerNames` from the outermost inwards; empty or starting with the root namespace's name
    // means the root namespace.
    TVOVClassRec* FindNestedClass(std::span<const std::string> ownerNames, std::string_view name) const;
    TVOVMemberRec* FindMember(std::int32_t classID, std::int32_t nameIndex, TVOVMemberAccess access) const;
    // The record of a host class definition (TVOVClassDefinition::FindClassRec). While
    // AddDefinitionList runs, the record last found is given again until a record is added.
    TVOVClassRec* FindDefinedClass(const TVOVClassDefinition& def) const;

    // Returns the root record for the root id, and the existing record of a static class the
    // root already nests; otherwise appends a new record.
    TVOVClassRec* AddClass(std::int32_t classID, const std::string& name, const std::string& ownerName,
                           const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind, bool upCase);
    // Each definition adds itself; then each record of a framework class gets a property member
    // per published property of that class.
    void AddDefinitionList(std::span<TVOVDefinition* const> definitions);

    // Makes the missing class objects of the records from `from` on, links ancestors and owners,
    // and remembers the built-in records by name.
    void CreateClassObjects(int from);
    // Runs the static initialisers of the records from `from` on, in order; false at the first
    // that fails (the engine holds the error).
    bool InitStaticFields(int from);

    // A new instance of the class, null when the class is unknown.
    TZOVOrovuzObject* CreateScriptObject(std::int32_t classID);
    // Boxes: a new object of the class reference with the primitive as its default value and
    // RunStage 1; "Class "%s" not found" while the class reference or the record is missing.
    TZOVOrovuzObject* CreateBooleanObject(const Variant& v);
    TZOVOrovuzObject* CreateNumberObject(const Variant& v);
    TZOVOrovuzObject* CreateStringObject(const Variant& v);
    TZOVOrovuzObject* CreateDateObject(const Variant& v);
    TZOVOrovuzObject* CreateFunctionObject(const Variant& v);

    // Frees the record at position i (and its objects) after clearing every link to it.
    void DeleteRecord(int i);

    // Takes back what an evaluated statement list declared once its symbols are gone: the
    // records from `recordCount` on, and the members of older records (the root namespace's
    // above all) whose symbols lie past `lastSymbol`, with their class objects' slots.
    void ForgetDeclarationsAfter(std::int32_t lastSymbol, int recordCount);

    void InitRunStage() { RunStageCount = Count(); }
    void ResetRunStage();
    // Drops the script classes the root namespace nests (followed through nested classes) and
    // the root's script members; host classes stay.
    void ResetCompileStage();
    void Reset();

    // First and Last, then the records at those positions. Loading refuses records that name
    // symbols the table does not have ("Corrupt compiled module"); the records before stay.
    void SaveToStream(TStream& stream, int first, int last) const;
    void LoadFromStream(TStream& stream);
    // The debug listing, one block per record; DumpText gives its lines.
    std::string DumpText() const;
    void Dump(const std::string& fileName) const;

    TVOVClassEngine& Scripter() const { return FScripter; }

    int RunStageCount = 0;
    TVOVClassRec* DelegateClassRec = nullptr;
    TVOVClassRec* ObjectClassRec = nullptr;
    TVOVClassRec* BooleanClassRec = nullptr;
    TVOVClassRec* StringClassRec = nullptr;
    TVOVClassRec* NumberClassRec = nullptr;
    TVOVClassRec* DateClassRec = nullptr;
    TVOVClassRec* FunctionClassRec = nullptr;
    TVOVClassRec* ArrayClassRec = nullptr;
    TVOVClassRec* ActiveXClassRec = nullptr;

private:
    void RememberByName(TVOVClassRec* record);
    void LinkRecord(TVOVClassRec* record);
    // Records go only through DeleteRecord and Reset, which clear the links to them.
    using TVOVIndexedList<TVOVClassRec>::Delete;
    using TVOVIndexedList<TVOVClassRec>::Clear;
    TZOVOrovuzObject* Box(TZOVOrovuzObjectClass cls, TVOVClassRec* record, const char* name, const Variant& primitive);
    void CollectScriptClasses(const TVOVClassRec& record, std::vector<std::int32_t>& ids) const;

    TVOVClassEngine& FScripter;
    // The members of a class are registered one after another, and finding the class by its
    // owners' names cost more than adding the member: AddDefinitionList remembers the last one.
    struct TDefinedClass {
        const TVOVClassDefinition* Def = nullptr;
        TVOVClassRec* Record = nullptr;
        int Count = -1;
        std::uint64_t Generation = 0;
    };
    bool FAddingDefinitions = false;
    mutable TDefinedClass FLastDefinedClass;
    struct TInstanceClass {
        TClass Class = nullptr;
        TVOVClassRec* Record = nullptr;
        int Count = -1;
        std::uint64_t Generation = 0;
    };
    mutable TInstanceClass FLastByInstance;
    // Positions by lower-cased name; a record keeps the name it was added with.
    mutable TVOVPositionIndex<std::string> FNameIndex;
};
