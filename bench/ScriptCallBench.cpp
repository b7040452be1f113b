// Calls from rows: a script routine of two parameters called and returned from, and a host
// routine of two integers called through the wrapper protocol and through its typed adaptor, each
// a thousand times in a row per run of the program; time and allocations per call. The storage of host calls is made once per
// engine, so a call allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/Code.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/engine/TypedAdaptor.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostCalls.h"

namespace {

constexpr int kCalls = 1000;

std::int32_t AddTwo(std::int32_t a, std::int32_t b) { return a + b; }

void Sum(TVOVMethodBody& body) { body.Result->SetAsInteger(body.GetParameter(0).GetAsInteger() + body.GetParameter(1).GetAsInteger()); }

// The engine with its host caller, and a program of kCalls calls of `callee` with two integer
// variables, each into the same result. Host routines are seen through the definition list; a
// program of script routines has none, and the delegate class stands in for the host's classes
// (its class object needs a symbol of the engine's own to live in).
struct TCallProgram {
    explicit TCallProgram(bool hostRoutines) : View(*DefinitionList, Engine), Engine(hostRoutines ? &View : nullptr) {
        if (!hostRoutines) {
            Engine.HostClass(&TVOVDelegate::StaticClass());
            Engine.Classes.CreateClassObjects(0);
        }
        Code.HostCaller = &Calls;
        A = Variable("a", Variant(20));
        B = Variable("b", Variant(22));
        R = Variable("r", Variant());
    }
    std::int32_t Variable(const std::string& name, const Variant& v) {
        const std::int32_t id = Engine.Symbol(name, KindVAR, Engine.Root());
        Engine.Symbols.PutVariant(id, v);
        return id;
    }
    void AddCalls(std::int32_t callee) {
        for (int i = 0; i < kCalls; ++i) {
            Code.Add(OP_PUSH, A, 1, callee);
            Code.Add(OP_PUSH, B, 2, callee);
            Code.Row(Code.Add(OP_CALL, callee, 2, R)).RefMask = 6;
        }
        Code.Add(OP_HALT, 0, 0, 0);
    }
    void Run() {
        Code.N = 0;
        Code.Terminated = false;
        Code.Run(0);
    }

    TVOVDefinitionListView View;
    TClassEngineStandIn Engine;
    TVOVCode Code{Engine.Symbols, Engine};
    TVOVHostCalls Calls{Code, Engine, *DefinitionList};
    std::int32_t A = 0, B = 0, R = 0;
};

void Report(benchmark::State& state, std::size_t allocations) {
    const double calls = static_cast<double>(state.iterations()) * kCalls;
    state.counters["ns/call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations) / calls);
}

struct TStartUp {
    TStartUp() {
        InitEngineBase();
        InitTypeAliases();
        InitDeclarationLists();
        InitDefinitionList();
        DefinitionList->AddRTTIType(HResultInfo);  // index 0, which no symbol id can name
    }
    static constexpr TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");
    ~TStartUp() {
        FinishDefinitionList();
        FinishDeclarationLists();
        FinishTypeAliases();
        FinishEngineBase();
    }
};

// f(a, b) gives a + b; the first run rewrites the rows into their cached forms, as a loop would.
void ScriptRoutineCall(benchmark::State& state) {
    TStartUp startUp;
    TCallProgram program(false);
    TClassEngineStandIn& engine = program.Engine;
    const std::int32_t f = engine.Routine("f", engine.Root(), {typeVARIANT, typeVARIANT});
    program.AddCalls(f);
    engine.Symbols.PutVariant(f, Variant(program.Code.Card + 1));
    program.Code.Add(OP_PLUS, TVOVSymbolTable::GetParamID(f, 1), TVOVSymbolTable::GetParamID(f, 2), TVOVSymbolTable::GetResultID(f));
    program.Code.Add(OP_RET, 0, 0, 0);
    engine.Symbols.LinkVariables(program.Code, f, false);
    engine.Symbols.AllocateSubroutines();
    SetupSubs(engine, 1);
    program.Code.DebugMode = state.range(0) != 0;
    program.Run();
    const std::size_t before = AllocationCount();
    for (auto _ : state) program.Run();
    Report(state, AllocationCount() - before);
    state.SetLabel(program.Code.DebugMode ? "debug mode (call-stack records)" : "debug mode off");
}

void HostWrapperCall(benchmark::State& state) {
    TStartUp startUp;
    TCallProgram program(true);
    TVOVMethodDefinition* sum = DefinitionList->AddMethod3("Sum", Sum, 2, nullptr, true);
    program.AddCalls(-sum->Index);
    program.Code.DebugMode = false;
    program.Run();
    const std::size_t before = AllocationCount();
    for (auto _ : state) program.Run();
    Report(state, AllocationCount() - before);
}

// The same sum as a routine of our own framework with C++ types, through its typed adaptor.
void HostAdaptorCall(benchmark::State& state) {
    TStartUp startUp;
    TCallProgram program(true);
    TVOVMethodDefinition* add =
        DefinitionList->AddAdaptedMethod("function AddTwo(A, B: Integer): Integer;", MakeRoutineAdaptor<&AddTwo>(), nullptr, nullptr, true);
    program.AddCalls(-add->Index);
    program.Code.DebugMode = false;
    program.Run();
    const std::size_t before = AllocationCount();
    for (auto _ : state) program.Run();
    Report(state, AllocationCount() - before);
}

}  // namespace

BENCHMARK(ScriptRoutineCall)->Arg(0)->Arg(1);
BENCHMARK(HostWrapperCall);
BENCHMARK(HostAdaptorCall);
BENCHMARK_MAIN();
