#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Variant.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/EngineLists.h"

class TVOVCode;
class TVOVSymbolTable;

// A member of a class record as the parsers see it.
struct TVOVMemberInfo {
    bool Found = false;
    std::int32_t ID = 0;
    TVOVModifierList Modifiers = 0;
};

// Everything the scanner and the parser base ask of the engine they compile into. The engine
// object implements it; tests use a recording implementation. Keeping it this narrow lets the
// front ends be built and tested without the whole engine.
class TVOVScripterServices {
public:
    virtual ~TVOVScripterServices() = default;

    virtual TVOVSymbolTable& SymbolTable() = 0;
    virtual TVOVCode& Code() = 0;

    // The class list.
    virtual void AddClass(std::int32_t classId, const std::string& name, const std::string& ownerName,
                          const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind, bool upCase) = 0;
    // The modifiers of a class record; 0 when the id has none.
    virtual TVOVModifierList ClassModifiers(std::int32_t classId) = 0;
    // Adds a method member for the routine to the class record; false when there is no record.
    virtual bool AddMethod(std::int32_t classId, std::int32_t subId, TVOVModifierList modifiers, bool initialize) = 0;
    virtual void AddNestedClass(std::int32_t classId, std::int32_t nestedId, TVOVModifierList modifiers) = 0;
    // Adds a field member (a static one with modSTATIC) to the class record; false when there is
    // no record.
    virtual bool AddField(std::int32_t classId, std::int32_t fieldId, TVOVModifierList modifiers) = 0;
    // Adds a property member to the class record; its accessor routines come with
    // SetPropertyAccessor.
    virtual void AddProperty(std::int32_t classId, std::int32_t propId, TVOVModifierList modifiers) = 0;
    // The read (get) or write (set) routine of a property member.
    virtual void SetPropertyAccessor(std::int32_t classId, std::int32_t propId, std::int32_t subId, bool write) = 0;
    // The number of index parameters of a property member (an accessor declared in function form
    // takes them as its parameters).
    virtual void SetPropertyIndexCount(std::int32_t classId, std::int32_t propId, int count) = 0;
    // Adds modifiers to a member already in the class record (a method marked virtual by a
    // directive after its heading).
    virtual void AddMemberModifiers(std::int32_t classId, std::int32_t memberId, TVOVModifierList modifiers) = 0;
    // The routine that destroys objects of the class (0 when the class declares none).
    virtual void SetDestructor(std::int32_t classId, std::int32_t subId) = 0;
    // The first row of a member's static initialisation code, which ends with a HALT row.
    virtual void SetInitPos(std::int32_t classId, std::int32_t memberId, std::int32_t row) = 0;
    // A class id met by a parser, checked when the program is linked (the column for the message).
    virtual void AddIdToCheck(std::int32_t id, std::int32_t position) = 0;
    // The value a parameter takes when a call leaves it out.
    virtual void AddDefaultParameter(std::int32_t subId, std::int32_t paramId, const Variant& value) = 0;
    // The member of the class record named `name` (with `staticOnly`, a static one only).
    virtual TVOVMemberInfo FindMember(std::int32_t classId, std::string_view name, bool upCase, bool staticOnly) = 0;
    // The member of the class record whose id is `id`.
    virtual TVOVMemberInfo FindMemberByID(std::int32_t classId, std::int32_t id) = 0;

    // The define list of conditional compilation (names upper-cased).
    virtual bool IsDefined(const std::string& name) = 0;
    virtual void AddDefine(const std::string& name) = 0;
    virtual void RemoveDefine(const std::string& name) = 0;

    // The full path of a file a script names; empty when it is nowhere to be found.
    virtual std::string FindFullName(const std::string& fileName) = 0;

    // Events, fired only when the engine's handler is assigned.
    virtual void CompilerProgress() = 0;
    virtual void Define(const std::string& name) = 0;

    // A text the host set to stop the compile; empty when none.
    virtual std::string PendingError() = 0;
    // The engine's line counter of the module being compiled.
    virtual std::int32_t LineCount() = 0;
    virtual void SetLineCount(std::int32_t count) = 0;
    virtual bool LongStrLiterals() = 0;
    virtual void SetLongStrLiterals(bool on) = 0;

    // The call sites whose run-time errors are placed within their line, keyed by call row.
    virtual TVovCallRecList& CallRecords() = 0;
    // The host routine takes an open-array parameter: array literals passed to it are destroyed
    // after the statement.
    virtual bool IsArrayParamMethod(const std::string& name) = 0;

    // Adds a row to the class record's list of rows that start its static initialisation.
    virtual void AddStaticInit(std::int32_t classId, std::int32_t row) = 0;
    // A namespace the module declares; stored modules keep the list, relocated on loading.
    virtual void AddModuleNamespace(std::int32_t moduleIndex, std::int32_t namespaceId) = 0;
    // A module a script uses: the source of the module already added under that name, handed
    // to the engine's handler for used modules (when assigned), which may replace it.
    virtual std::string UsedModule(const std::string& moduleName, const std::string& fullName) = 0;
    // A module compiled with the program; with `ignoreMissing` a missing file is no failure.
    virtual void AddExtraModule(const std::string& fileName, const std::string& text, bool ignoreMissing,
                                const std::string& languageName) = 0;

    // Extra source to compile with the program, in the given language.
    virtual void AddExtraCode(const std::string& text, const std::string& name, const std::string& languageName) = 0;

    // Id associations: `first` stands for `second` (a type alias for its type). Call resolution
    // and the undeclared-name check read them; the last pair entered for an id holds.
    virtual void AddIdAssociation(std::int32_t first, std::int32_t second) = 0;
    // The id `id` stands for; `id` itself when it has no association.
    virtual std::int32_t MapId(std::int32_t id) = 0;
    // A dynamic array type of that name and element type, entered in the definition list every
    // engine of the process shares and in this engine's class records. A name the list holds as
    // anything else (a host class, a record type, a namespace) raises TZOVOrovuzFailure
    // "Redeclared identifier <name>" and nothing changes; a dynamic array type of that name is
    // updated.
    virtual void AddDynamicArrayType(const std::string& name, const std::string& elemTypeName) = 0;
    // The cell the host put under a parameter name; null when it put none.
    virtual Variant* ParamCell(const std::string& name) = 0;
    // True while the engine compiles or runs an evaluation.
    virtual bool IsEvaluating() = 0;
    // The class id of the class record of that name (compared without regard to case); 0 when
    // there is none.
    virtual std::int32_t ClassIdOfName(const std::string& name) = 0;
};
