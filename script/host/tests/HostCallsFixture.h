#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/TypeInfo.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostCalls.h"
#include "script/host/tests/HostFixture.h"

// An engine stand-in with a code object whose host caller is a TVOVHostCalls over the fresh
// definition list: host routines are called from hand-made rows.
class HostCallsTest : public HostFixture {
protected:
    // The list's first definition (Index 0, which no symbol id can name) is a type, as at start-up.
    HostCallsTest() : View(List(), Engine), Engine(&View) {
        List().AddRTTIType(HResultInfo);
        Code.HostCaller = &Calls;
        Code.OnError = [this](const std::string& message) { Error = message; };
    }
    static constexpr TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");
    std::int32_t Var(const Variant& v) {
        const std::int32_t id = Engine.Symbols.AppVariant(v, true);
        Engine.Symbols.SetName(id, "v" + std::to_string(id));
        return id;
    }
    // PUSH rows of the arguments, the CALL of the host routine, HALT; run from the start.
    std::string Run(TVOVDefinition* routine, const std::vector<std::int32_t>& args, std::int32_t res) {
        Code.ResetCompileStage();
        std::int32_t k = 0;
        for (std::int32_t arg : args) Code.Add(OP_PUSH, arg, ++k, -routine->Index);
        Code.Add(OP_CALL, -routine->Index, k, res);
        Code.Add(OP_HALT, 0, 0, 0);
        Error.clear();
        Code.N = 0;
        Code.Terminated = false;
        Code.Run(0);
        return Error;
    }
    Variant Value(std::int32_t id) {
        Variant v;
        Engine.Symbols.GetVariant(id, v);
        return v;
    }

    TVOVDefinitionListView View;
    TClassEngineStandIn Engine;
    TVOVCode Code{Engine.Symbols, Engine};
    TVOVHostCalls Calls{Code, Engine, List()};
    std::string Error;
};
