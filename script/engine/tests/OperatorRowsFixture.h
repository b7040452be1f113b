#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "script/engine/Code.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/engine/tests/FakeValueEngine.h"

// A symbol table for value engines that have none of their own.
struct TOwnSymbols {
    TVOVNameList Names;
    TVOVSymbolTable Symbols{Names};
};
inline TVOVSymbolTable& TableOf(TClassEngineStandIn& engine, TOwnSymbols&) { return engine.Symbols; }
inline TVOVSymbolTable& TableOf(TFakeValueEngine&, TOwnSymbols& own) { return own.Symbols; }

// Hand-made operator rows: the row under test (operands and result in symbols of their own),
// then HALT; run through the run loop, which reports a failure through the error record.
template <class TEngine>
class OperatorRowsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }
    OperatorRowsFixture() {
        Code.OnError = [this](const std::string& message) { Error = message; };
    }

    std::int32_t Operand(const Variant& v, std::int32_t declaredType = -1) {
        const std::int32_t id = Table.AppVariant(v, true);
        if (declaredType >= 0) Table.SetType(id, declaredType);
        return id;
    }
    // Rows from 1: the operator row, HALT. `declaredType` (when given) is both operands' type.
    void Build(std::int32_t op, const Variant& left, const Variant& right, const Variant& result = Variant(),
               std::int32_t declaredType = -1) {
        Code.ResetCompileStage();
        const std::int32_t arg1 = Operand(left, declaredType);
        const std::int32_t arg2 = Operand(right, declaredType);
        Row = Code.Add(op, arg1, arg2, Operand(result));
        Code.Add(OP_HALT, 0, 0, 0);
    }
    // Runs from the row under test to HALT: what it stored, or "failed: " and the failure.
    std::string Execute() {
        Error.clear();
        Code.N = Row - 1;
        Code.Terminated = false;
        Code.Run(0);
        return Error.empty() ? Describe(Result()) : "failed: " + Error;
    }
    std::string RunOnce(std::int32_t op, const Variant& left, const Variant& right, std::int32_t declaredType = -1) {
        Build(op, left, right, Variant(), declaredType);
        return Execute();
    }
    Variant Result() {
        Variant v;
        Table.GetVariant(Code.Row(Row).Res, v);
        return v;
    }
    std::string Describe(const Variant& v) {
        switch (v.VType) {
        case varEmpty: return "undefined";
        case varNull: return "null";
        case varInteger: return "int " + std::to_string(v.VInteger);
        case varDouble: return "double " + ToString(v);
        case varBoolean: return v.VBoolean ? "bool true" : "bool false";
        case varString: return "text " + v.Text();
        case varScriptObject: return "object " + ToStr(Engine, v);
        default: return "code " + std::to_string(v.VType);
        }
    }

    TEngine Engine;
    TOwnSymbols Own;
    TVOVSymbolTable& Table = TableOf(Engine, Own);
    TVOVCode Code{Table, Engine};
    std::int32_t Row = 0;
    std::string Error;
};
