#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/engine/EngineLists.h"

class TObject;
class TVOVBaseScripter;
class TVOVClassRec;
struct TVOVCodeRec;
class TVOVDefinition;
class TVOVMethodDefinition;
struct TVovCallRec;

// The pass after every module compiled: one walk over all rows that picks the overload of each
// call, binds member names through classes, with-scopes and namespaces, types operator results
// and untyped variables, turns rows that need no work into NOPs, and reports what the parsers
// left to it. Its maps are hash maps, so a large program is walked in linear time.
class TVOVCallResolution {
public:
    explicit TVOVCallResolution(TVOVBaseScripter& engine);
    // False after the first failure, which is the engine's error at the failing row.
    bool Run();

private:
    struct TFailure {
        std::string Message;
        std::int32_t Position;
    };

    void CheckRow(std::int32_t n);
    void ResolveCall(std::int32_t n, const TVovCallRec& call);
    void CallOfNoRoutine(std::int32_t n, std::int32_t target);
    void TypeBinary(TVOVCodeRec& row, const std::string& name);
    void TypeUnary(TVOVCodeRec& row, const std::string& name);
    void CheckAssignment(const TVOVCodeRec& row);
    void BindReference(TVOVCodeRec& row);
    void BindConstructor(std::int32_t reference, TVOVClassRec& record, const std::string& name);
    void BindWithName(TVOVCodeRec& row);
    void CheckClassRow(std::int32_t n);
    void CheckCreateRow(TVOVCodeRec& row);
    void SetType(const TVOVCodeRec& row);
    void ApplyReplacements(TVOVCodeRec& row) const;

    // Ids through the id associations, then through the reference map.
    std::int32_t Translate(std::int32_t id) const;
    std::int32_t Map(std::int32_t id) const;
    std::int32_t TypeOf(std::int32_t id) const;
    std::int32_t MapType(std::int32_t id) const;
    // The class an object or reference denotes: the type map's entry, else the mapped id.
    std::int32_t ClassOf(std::int32_t id) const;
    TVOVClassRec* ClassRecOfType(std::int32_t type) const;
    bool IsClassType(std::int32_t type) const;
    // The class record of an object, type or variable (and the host instance it stands for).
    TVOVClassRec* ClassRecOfObject(std::int32_t id, TObject*& instance) const;
    TVOVMethodDefinition* HostRoutine(std::int32_t id) const;
    bool IsRoutine(std::int32_t id) const;
    std::int32_t NameIndexOf(std::int32_t routine) const;
    std::string NameOf(std::int32_t id) const;
    std::string TypeName(std::int32_t type) const;
    const std::vector<std::int32_t>& Overloads(TVOVClassRec& owner, std::int32_t nameIndex);
    // Whether the routine can take `count` arguments, and whether they fit its parameters.
    bool AcceptsCount(std::int32_t routine, int count) const;
    bool AcceptsArguments(std::int32_t routine, const TVovCallRec& call, std::size_t candidates) const;
    std::int32_t Fittest(const std::vector<std::int32_t>& candidates, const TVovCallRec& call) const;
    bool Holds(std::int32_t formal, std::int32_t argument) const;
    bool IsConstructor(std::int32_t routine) const;
    bool TakesNumberAs(std::int32_t routine, int position, std::int32_t formal, std::int32_t actual) const;
    bool TakesTextAsBuffer(std::int32_t routine, int position, std::int32_t formal, std::int32_t actual) const;
    std::int32_t ActualType(std::int32_t argument) const;
    std::int32_t FormalType(std::int32_t routine, int position) const;
    // The class name a host routine declares for a parameter; empty for a script routine.
    std::string FormalClassName(std::int32_t routine, int position) const;
    // False only when both names denote host classes and the actual one does not derive from
    // the formal one.
    bool IsHostClassOf(const std::string& actualName, const std::string& formalName) const;
    std::int32_t ParamCount(std::int32_t routine) const;
    bool IsVirtual(std::int32_t routine) const;
    // A class named `typeName`; its record's id, else 0.
    std::int32_t ClassIDOfName(const std::string& typeName) const;
    // The member `name` of a with-scope entry (a class, namespace or object); 0 when none,
    // with `property` set when the name is a published property or an owned component.
    std::int32_t FindInScope(std::int32_t entry, const std::string& name, bool& property) const;
    bool InOpenScope() const;
    std::int32_t FindInClass(TVOVClassRec* record, const std::string& name, bool& property) const;
    // A value of type `source` may be assigned to `target` (class ids and host types always may).
    bool MatchAssignment(std::int32_t target, std::int32_t source) const;
    [[noreturn]] void Fail(const std::string& message, std::int32_t position) const;

    TVOVBaseScripter& FEngine;
    std::int32_t FTypeCount;
    std::vector<std::int32_t> FWithStack;
    std::vector<std::int32_t> FNamespaceStack;
    std::unordered_map<std::int32_t, std::int32_t> FReferences;
    std::unordered_map<std::int32_t, std::int32_t> FTypes;
    // Rows a host object name found by a with-evaluation stands for: every use of the name.
    std::unordered_map<std::int32_t, std::int32_t> FReplaced;
    std::unordered_map<std::int32_t, const TVovCallRec*> FCalls;
    std::unordered_map<const TVOVClassRec*, std::unordered_map<std::int32_t, std::vector<std::int32_t>>> FOverloads;
    std::unordered_map<std::int32_t, const char*> FBinaryNames;
    std::unordered_map<std::int32_t, const char*> FUnaryNames;
    std::int32_t FRow = 0;
    bool FJavaScriptOperators = false;
    bool FDeclare = true;
    bool FUpCase = true;
};
