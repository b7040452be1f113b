#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/engine/Code.h"
#include "script/engine/NameList.h"
#include "script/engine/PlainValueEngine.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/ScripterServices.h"

// Fills the engine's type and operation tables before the symbol table below is built from them.
struct TEngineBaseReady {
    TEngineBaseReady();
};

// A stand-in for the engine object in front-end tests: real symbol table and code, a class list
// that records what the parsers enter, a define list, files searched in one folder, and a log of
// the events fired.
class TRecordingScripter : private TEngineBaseReady, public TVOVScripterServices {
public:
    struct ClassRecord {
        std::int32_t ClassID = 0;
        std::string Name, OwnerName, AncestorName;
        TVOVModifierList Modifiers = 0;
        TVOVClassKind Kind = ckNone;
        bool UpCase = false;
        // Members: id -> (name, modifiers); methods with InitPos 1 are in Initializers.
        std::map<std::int32_t, TVOVModifierList> Members;
        std::set<std::int32_t> Initializers;
        std::vector<std::int32_t> NestedClasses;
        std::vector<std::int32_t> StaticInitList;
        // Member ids by their ASCII-upper-cased names, so that look-ups stay fast in big scripts.
        std::multimap<std::string, std::int32_t> ByName;
        // Member id -> the first row of its static initialisation code.
        std::map<std::int32_t, std::int32_t> InitPos;
    };


    TVOVSymbolTable& SymbolTable() override { return Table; }
    TVOVCode& Code() override { return Rows; }
    void AddClass(std::int32_t classId, const std::string& name, const std::string& ownerName,
                  const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind, bool upCase) override;
    TVOVModifierList ClassModifiers(std::int32_t classId) override;
    bool AddMethod(std::int32_t classId, std::int32_t subId, TVOVModifierList modifiers, bool initialize) override;
    void AddNestedClass(std::int32_t classId, std::int32_t nestedId, TVOVModifierList modifiers) override;
    bool AddField(std::int32_t classId, std::int32_t fieldId, TVOVModifierList modifiers) override;
    void SetInitPos(std::int32_t classId, std::int32_t memberId, std::int32_t row) override;
    void AddProperty(std::int32_t classId, std::int32_t propId, TVOVModifierList modifiers) override;
    void SetPropertyAccessor(std::int32_t classId, std::int32_t propId, std::int32_t subId, bool write) override;
    void SetPropertyIndexCount(std::int32_t classId, std::int32_t propId, int count) override;
    void AddMemberModifiers(std::int32_t classId, std::int32_t memberId, TVOVModifierList modifiers) override;
    void SetDestructor(std::int32_t classId, std::int32_t subId) override;
    void AddIdToCheck(std::int32_t id, std::int32_t position) override;
    void AddDefaultParameter(std::int32_t subId, std::int32_t paramId, const Variant& value) override {
        Defaults.AddParameter(subId, paramId, value);
    }
    TVOVMemberInfo FindMember(std::int32_t classId, std::string_view name, bool upCase, bool staticOnly) override;
    TVOVMemberInfo FindMemberByID(std::int32_t classId, std::int32_t id) override;
    bool IsDefined(const std::string& name) override { return Defines.count(name) != 0; }
    void AddDefine(const std::string& name) override { Defines.insert(name); }
    void RemoveDefine(const std::string& name) override { Defines.erase(name); }
    std::string FindFullName(const std::string& fileName) override;
    void CompilerProgress() override { ++ProgressCount; }
    void Define(const std::string& name) override { Events.push_back("OnDefine " + name); }
    std::string PendingError() override { return Pending; }
    std::int32_t LineCount() override { return Lines; }
    void SetLineCount(std::int32_t count) override { Lines = count; }
    bool LongStrLiterals() override { return LongStrings; }
    void SetLongStrLiterals(bool on) override { LongStrings = on; }
    void AddExtraCode(const std::string& text, const std::string& name, const std::string& languageName) override;
    void AddStaticInit(std::int32_t classId, std::int32_t row) override;
    void AddModuleNamespace(std::int32_t moduleIndex, std::int32_t namespaceId) override;
    std::string UsedModule(const std::string& moduleName, const std::string& fullName) override;
    void AddExtraModule(const std::string& fileName, const std::string& text, bool ignoreMissing,
                        const std::string& languageName) override;
    TVovCallRecList& CallRecords() override { return Calls; }
    bool IsArrayParamMethod(const std::string& name) override { return ArrayParamMethods.count(name) != 0; }
    void AddIdAssociation(std::int32_t first, std::int32_t second) override { Associations[first] = second; }
    std::int32_t MapId(std::int32_t id) override;
    // Refuses the names in HostTypeNames as the engine refuses host types; otherwise records the
    // type and gives it a class record with a host (negative) id.
    void AddDynamicArrayType(const std::string& name, const std::string& elemTypeName) override;
    Variant* ParamCell(const std::string& name) override;
    bool IsEvaluating() override { return Evaluating; }
    std::int32_t ClassIdOfName(const std::string& name) override;

    ClassRecord* FindClass(std::int32_t classId);
    void AddMember(ClassRecord& record, std::int32_t id, TVOVModifierList modifiers);

    TVOVNameList Names;
    TVOVSymbolTable Table{Names};
    TVOVPlainValueEngine Values;
    TVOVCode Rows{Table, Values};
    std::vector<ClassRecord> Classes;
    // The namespaces each module declared, by module index, without repeats.
    std::map<std::int32_t, std::vector<std::int32_t>> ModuleNamespaces;
    std::set<std::string> Defines;
    TVovCallRecList Calls;
    // The ids to check, with the row count and the column when each was met.
    TVovIDRecList IdsToCheck;
    TDefaultParameterList Defaults;
    std::set<std::string> ArrayParamMethods;
    std::map<std::int32_t, std::int32_t> Associations;
    // Names the stand-in's definition list holds as host classes, record types or namespaces.
    std::set<std::string> HostTypeNames;
    // Dynamic array types entered: name -> element type name.
    std::map<std::string, std::string> DynamicArrayTypes;
    // The host's parameter cells, by upper-cased name.
    std::map<std::string, Variant> Params;
    bool Evaluating = false;
    // Module sources by module name, as UsedModule hands them out.
    std::map<std::string, std::string> Modules;
    // FindFullName looks for a name in this folder ("" finds nothing).
    std::string Folder;
    std::vector<std::string> Events;
    int ProgressCount = 0;
    std::string Pending;
    std::int32_t Lines = 0;
    bool LongStrings = true;

private:
    // Where the newest record of each class id, and of each name folded to lower case (the names
    // SameText holds equal fold alike), stands in Classes: a script of thousands of functions
    // makes as many classes, and a scan per look-up would make its compile quadratic. Tests
    // append records of their own, so the index catches up with the records added since it was
    // last used; records are never renamed, and a shortened list is indexed again.
    void IndexNewClasses();
    std::unordered_map<std::int32_t, std::size_t> FClassById;
    std::unordered_map<std::string, std::size_t> FClassByName;
    std::size_t FIndexedClasses = 0;
};
