#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TypeInfo.h"
#include "script/engine/tests/RoutineRowsFixture.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostCalls.h"
#include "script/host/tests/HostFixture.h"

// Hand-made rows over the fresh definition list: the code object's host caller is a
// TVOVHostCalls, so host routines are called from the rows.
class HostCallsTest : public RoutineRowsFixtureOn<HostFixture> {
protected:
    // The list's first definition (Index 0, which no symbol id can name) is a type, as at start-up.
    HostCallsTest() : RoutineRowsFixtureOn(&ViewOf) {
        List().AddRTTIType(HResultInfo);
        Code.HostCaller = &Calls;
    }
    static std::unique_ptr<TVOVHostDefinitions> ViewOf(TVOVClassEngine& engine) {
        return std::make_unique<TVOVDefinitionListView>(*DefinitionList, engine);
    }
    static constexpr TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");
    // A variable of its own holding `v`.
    std::int32_t Var(const Variant& v) { return RoutineRowsFixtureOn::Var("v" + std::to_string(Table.Card() + 1), v); }
    // PUSH rows of the arguments, the CALL of the host routine, HALT; run from the start.
    std::string Run(TVOVDefinition* routine, const std::vector<std::int32_t>& args, std::int32_t res) {
        Code.ResetCompileStage();
        std::int32_t k = 0;
        for (std::int32_t arg : args) Add(OP_PUSH, arg, ++k, -routine->Index);
        Add(OP_CALL, -routine->Index, k, res);
        Add(OP_HALT);
        return Execute();
    }

    TVOVHostCalls Calls{Code, Engine, List()};
};
