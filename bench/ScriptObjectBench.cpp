// Script objects: wrapping a host instance that already has its wrapper, and the liveness test of
// an object value, with 1,000 and 100,000 live script objects in the engine (the time per call
// must not grow with the number of objects); property reads and writes by name on an object of
// 50 properties.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

// An engine holding `count` wrappers of host components.
struct Population {
    explicit Population(std::int64_t count) {
        Engine.HostClass(&TComponent::StaticClass());
        for (std::int64_t i = 0; i < count; ++i) {
            Components.push_back(std::make_unique<TComponent>(nullptr));
            Values.push_back(ScriptObjectToVariant(DelphiInstanceToScriptObject(Components.back().get(), Engine, true)));
        }
    }
    TClassEngineStandIn Engine;
    std::vector<std::unique_ptr<TComponent>> Components;
    std::vector<Variant> Values;
};

void WrapAlreadyWrapped(benchmark::State& state) {
    Population p(state.range(0));
    TComponent* middle = p.Components[p.Components.size() / 2].get();
    for (auto _ : state) benchmark::DoNotOptimize(DelphiInstanceToScriptObject(middle, p.Engine, true));
    state.counters["live objects"] = static_cast<double>(p.Engine.ObjectList().Count());
}

void LivenessBySerial(benchmark::State& state) {
    Population p(state.range(0));
    const Variant first = p.Values.front();
    for (auto _ : state) benchmark::DoNotOptimize(p.Engine.ObjectList().HasObject(first));
    state.counters["live objects"] = static_cast<double>(p.Engine.ObjectList().Count());
}

// An object of a class of 50 fields named f0 ... f49; the benchmark reads or writes f49, the last.
struct Wide {
    Wide() {
        TVOVClassRec* c = Engine.Class("TWide");
        for (int i = 0; i < 50; ++i) c->AddField(Engine.Symbol("f" + std::to_string(i), KindVAR, c->ClassID), 0);
        Object = c->CreateScriptObject("");
    }
    TClassEngineStandIn Engine;
    TZOVOrovuzObject* Object;
};

void PropertyReadByName(benchmark::State& state) {
    Wide w;
    const std::string name = "f49";
    Variant v;
    for (auto _ : state) {
        w.Object->GetProperty(CreateNameIndex(name, w.Engine), 0, v);
        benchmark::DoNotOptimize(v);
    }
}

void PropertyWriteByName(benchmark::State& state) {
    Wide w;
    const std::string name = "f49";
    const Variant value(42);
    for (auto _ : state) w.Object->PutProperty(CreateNameIndex(name, w.Engine), value, 0);
}

BENCHMARK(WrapAlreadyWrapped)->Arg(1000)->Arg(100000);
BENCHMARK(LivenessBySerial)->Arg(1000)->Arg(100000);
BENCHMARK(PropertyReadByName);
BENCHMARK(PropertyWriteByName);

}  // namespace

BENCHMARK_MAIN();
