#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "script/engine/Code.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineLists.h"
#include "script/engine/HostDefinitions.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

// Hand-made programs: the main rows first (ending in HALT), then routine bodies, each ending in
// RET. Routines are linked (frames chained, function values made) by Prepare. `Base` is the
// fixture that makes the process-wide registries the rows need (none beyond the engine's own by
// default); a fixture that calls host routines hands in a maker of the host definitions the
// symbol table sees, made over the engine before the engine itself.
template <class Base = ::testing::Test>
class RoutineRowsFixtureOn : public Base {
protected:
    using DefinitionsMaker = std::unique_ptr<TVOVHostDefinitions> (*)(TVOVClassEngine& engine);

    static void SetUpTestSuite() { InitEngineBase(); }
    explicit RoutineRowsFixtureOn(DefinitionsMaker makeDefinitions = nullptr)
        : HostDefinitions(makeDefinitions ? makeDefinitions(Engine) : nullptr), Engine(HostDefinitions.get()) {
        // Without host definitions the delegate class stands in for the host's classes.
        if (!HostDefinitions) {
            Engine.HostClass(&TVOVDelegate::StaticClass());
            Engine.Classes.CreateClassObjects(0);
        }
        Code.DefaultParameters = &Defaults;
        Code.OnError = [this](const std::string& message) { Error = message; };
    }

    std::int32_t Var(const std::string& name, const Variant& v = Variant(), std::int32_t level = 0) {
        const std::int32_t id = Engine.Symbol(name, KindVAR, level ? level : Engine.Root());
        Table.PutVariant(id, v);
        return id;
    }
    std::int32_t Const(const Variant& v) { return Table.AppVariantConst(v, true); }
    // A routine of `params` untyped parameters, named "<name>.p<i>"; its locals come after.
    std::int32_t Routine(const std::string& name, int params) {
        const std::int32_t sub = Engine.Symbol(name, KindSUB, Engine.Root());
        Table.SetCount(sub, params);
        Engine.Symbol("", KindVAR, sub);
        Engine.Symbol("this", KindVAR, sub);
        for (int i = 1; i <= params; ++i) Engine.Symbol(name + ".p" + std::to_string(i), KindVAR, sub);
        return sub;
    }
    std::int32_t Local(std::int32_t sub, const std::string& name) { return Engine.Symbol(name, KindVAR, sub); }
    static std::int32_t Param(std::int32_t sub, int i) { return TVOVSymbolTable::GetParamID(sub, i); }
    static std::int32_t Result(std::int32_t sub) { return TVOVSymbolTable::GetResultID(sub); }
    std::int32_t Add(std::int32_t op, std::int32_t arg1 = 0, std::int32_t arg2 = 0, std::int32_t res = 0) {
        return Code.Add(op, arg1, arg2, res);
    }
    // Pushes of the arguments (each a variable that may be taken by reference) and the call.
    std::int32_t Call(std::int32_t sub, std::initializer_list<std::int32_t> args, std::int32_t res) {
        std::int32_t k = 0;
        std::int32_t mask = 0;
        for (std::int32_t arg : args) {
            Add(OP_PUSH, arg, ++k, sub);
            if (Table.GetKind(arg) != KindCONST) mask |= 1 << k;
        }
        const std::int32_t row = Add(OP_CALL, sub, k, res);
        Code.Row(row).RefMask = mask;
        return row;
    }
    // The routine's body starts at the next row.
    void Body(std::int32_t sub) { Table.PutVariant(sub, Variant(Code.Card + 1)); }
    // Chains the variables of every routine not linked before and makes the function values.
    void Prepare() {
        for (std::int32_t id = 1; id <= Table.Card(); ++id)
            if (Table.GetKind(id) == KindSUB && !IsObject(Value(id))) Table.LinkVariables(Code, id, false);
        Table.AllocateSubroutines();
        SetupSubs(Engine, 1);
    }
    // Runs the main program from row 1: "" or the failure reported.
    std::string Execute() {
        Error.clear();
        Code.N = 0;
        Code.Terminated = false;
        Code.Run(0);
        return Error;
    }
    Variant Value(std::int32_t id) {
        Variant v;
        Table.GetVariant(id, v);
        return v;
    }

    // Made before the engine, which answers host ids through it, and gone after it.
    std::unique_ptr<TVOVHostDefinitions> HostDefinitions;
    TClassEngineStandIn Engine;
    TVOVSymbolTable& Table = Engine.Symbols;
    TDefaultParameterList Defaults;
    TVOVCode Code{Table, Engine};
    std::string Error;
};

using RoutineRowsFixture = RoutineRowsFixtureOn<>;
