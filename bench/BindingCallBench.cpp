// Calls through a binding unit from a dezA loop of 10,000 turns, each timed on its own (nothing
// else does this work to compare with): a property read through an accessor shim, a published
// property read, and a method call with a record argument and a record result. Each reports ns
// and heap allocations per call (the loop's own work included).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/AllocationCounter.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/Constructors.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"

namespace {

struct TBenchPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

}  // namespace

template <>
inline constexpr bool IsAdaptorRecord<TBenchPoint> = true;

namespace {

class TMeter : public TComponent {
    TESS_CLASS(TMeter)
public:
    explicit TMeter(TComponent* owner) : TComponent(owner) {}
    std::int32_t Level() const { return FLevel; }
    void SetLevel(std::int32_t value) { FLevel = value; }

private:
    std::int32_t FLevel = 7;
};

}  // namespace

const TClassInfo& TMeter::StaticClass() {
    static const TPropInfo props[] = {Property<&TMeter::Level, &TMeter::SetLevel>("Reading", TypeInfos::Integer, 0)};
    static const TClassInfo info = ClassInfoOf<TMeter>("TMeter", &TComponent::StaticClass(), props);
    return info;
}

namespace {

using namespace bindings;

TBindingTable MetersTable() {
    return {
        Namespace("meters"),
        Class(&TMeter::StaticClass()),
        Method("constructor Create(AOwner: TComponent); override;", MakeClassAdaptor<&CreateWithOwner>()),
        Shim("function TMeter_GetLevel:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TMeter>()->Level(); }>()),
        Property("property Level:Integer read TMeter_GetLevel;"),
        Method("function Moved(P: TPoint; DX: Integer): TPoint;",
               MakeMethodAdaptor<[](TMeter*, TBenchPoint p, std::int32_t dx) {
                   p.X += dx;
                   return p;
               }>()),
    };
}

TBindingUnit MetersUnit("meters", &MetersTable);

constexpr int kCalls = 10000;

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `body` kCalls times in a dezA loop on the meter "Meter1"; `expected` is what the program
// prints after the loop.
void LoopOf(benchmark::State& state, const std::string& prelude, const std::string& body, const std::string& expected) {
    bindingtest::TBindingEngine engine({&MetersUnit});
    TMeter meter(nullptr);
    meter.SetName("Meter1");
    bindingtest::TDezAHost host("using meters;\n" + prelude + "\nfor (int i = 0; i < " + std::to_string(kCalls) +
                                    "; i++) " + body + "\nprint r;",
                                {{"Meter1", &meter}});
    double seconds = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        const bindingtest::TScriptRun run = host.Run();
        seconds += Seconds(start);
        allocations += AllocationCount() - before;
        if (run.Printed != expected + "\n") return state.SkipWithError(("the loop printed " + run.Printed + run.Error).c_str());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ns/call"] = seconds / runs / kCalls * 1e9;
    state.counters["allocs/call"] = static_cast<double>(allocations) / runs / kCalls;
}

void ShimPropertyRead(benchmark::State& state) { LoopOf(state, "var r = 0;", "r = Meter1.Level;", "7"); }
void PublishedPropertyRead(benchmark::State& state) { LoopOf(state, "var r = 0;", "r = Meter1.Reading;", "7"); }
void RecordArgumentCall(benchmark::State& state) {
    LoopOf(state, "TPoint p = new TPoint(); p.X = 1; var r = 0;", "r = Meter1.Moved(p, i).X;", "10000");
}

}  // namespace

BENCHMARK(ShimPropertyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishedPropertyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordArgumentCall)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
