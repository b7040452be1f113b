#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <memory>
#include <vector>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"

// An engine for the object-model tests: a real symbol table and class list (record 0 the root
// namespace, case-insensitive), modules named "module<N>", the running state and active routines
// set by the test, and an assignment rule that accepts a type for itself and VARIANT for all.
class TClassEngineStandIn : public TVOVClassEngine {
public:
    // `definitions` answers the symbol table for host ids (negative ones); none by default.
    explicit TClassEngineStandIn(TVOVHostDefinitions* definitions = nullptr);
    ~TClassEngineStandIn() override { FreeObjects(); }
    TVOVSymbolTable& SymbolTable() override { return Symbols; }
    TVOVClassList& ClassList() override { return Classes; }
    std::int32_t CurrentModuleID() const override { return Module; }
    std::string ModuleName(std::int32_t moduleID) const override { return "module" + std::to_string(moduleID); }
    bool IsRunning() const override { return Running; }
    std::vector<std::int32_t> ActiveRoutines() const override { return Routines; }
    bool MatchAssignmentStrict(std::int32_t target, std::int32_t source) const override;
    void PointAtCreateObject(std::int32_t classID) override { PointedAt = classID; }
    TVOVFastStack& ArgumentStack() override { return Arguments; }
    void WriteDumps() const override { ++DumpsWritten; }
    // Made at the first use, over the stand-in's symbol table.
    TVOVCode& Code() override;
    // Accessor routines: each call is recorded as "get <id> <indexes>" or "set <id> <indexes> <value>";
    // a getter answers GetterResult.
    void EvalGetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, Variant& result) override;
    void EvalSetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, const Variant& value) override;
    // A one-dimensional script array of the values (the array host class must be registered).
    Variant ArrayOf(std::initializer_list<Variant> values);
    // Pushes index values as the machine does (cells kept alive in Cells).
    void PushIndexes(std::initializer_list<Variant> values);

    // A new symbol of the kind, level and type with that name.
    std::int32_t Symbol(const std::string& name, std::int32_t kind, std::int32_t level, std::int32_t type = 0);
    // A routine with its result, this and parameter symbols (parameter i has type types[i-1]).
    std::int32_t Routine(const std::string& name, std::int32_t level, std::initializer_list<std::int32_t> types = {});
    // A class symbol and its record, nested in `owner` (the root when 0).
    TVOVClassRec* Class(const std::string& name, const std::string& ancestor = "", bool upCase = false,
                        std::int32_t owner = 0);
    std::int32_t Root() const { return Symbols.RootNamespaceID(); }
    // A host class record (id -N for the N-th) with its definition, like a registration makes.
    TVOVClassRec* HostClass(TClass cls, TVOVClassKind kind = TVOVClassKind::ckClass, const std::string& name = "");

    TVOVNameList Names;
    TVOVSymbolTable Symbols;
    TVOVClassList Classes{*this};
    std::int32_t Module = 0;
    bool Running = false;
    std::vector<std::int32_t> Routines;
    std::int32_t PointedAt = 0;
    mutable int DumpsWritten = 0;
    TVOVFastStack Arguments;
    std::vector<std::unique_ptr<Variant>> Cells;
    std::vector<std::string> AccessorCalls;
    Variant GetterResult;
    std::vector<std::unique_ptr<TVOVClassDefinition>> Definitions;

private:
    std::unique_ptr<TVOVCode> FCode;
};

// A host class definition that adds a record named after its class (or `name`) under the id -N.
class TClassDefinitionStandIn : public TVOVClassDefinition {
public:
    TClassDefinitionStandIn(std::int32_t n, TClass cls, TVOVClassKind kind = TVOVClassKind::ckClass, std::string name = "")
        : TVOVClassDefinition(nullptr, name.empty() && cls ? cls->Name : std::move(name), nullptr, nullptr) {
        Index = n;
        HostClass = cls;
        ClassKind = kind;
    }
    void AddToScripter(TVOVClassEngine& engine) override {
        engine.ClassList().AddClass(-Index, Name, "", "", 0, ClassKind, true)->ClassDef = this;
    }
};
