// vezAderAzarir objects timed through the script component in this process (compile, link, run),
// beside the same work run by the duktape library in this process too (a fresh heap, evaluate),
// in the same run. Both print their answer, which must agree before anything is timed. Reported:
// our time, duktape's and ours / duktape (the target is 2 or less for each), the best of the runs
// on each side, the two run turn about. Where a chain is made differently (ours follows an own
// "prototype" property, standard scripts Object.create), each side is written in its own way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include <duktape.h>

#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/lang/testkit/VezAderAzarirStandIn.h"

namespace {

struct TProgram {
    const char* Ours;
    const char* Standard;
};

const TProgram OwnProperties{
    "var o = new Object(); o.a = 0; o.b = 2;\n"
    "for (var i = 0; i < 200000; i++) o.a = o.a + o.b;\n"
    "print(o.a);",
    "var o = new Object(); o.a = 0; o.b = 2;\n"
    "for (var i = 0; i < 200000; i++) o.a = o.a + o.b;\n"
    "print(o.a);"};

const TProgram ThreeLevelChain{
    "var a = new Object(); a.x = 3; var b = new Object(); b.prototype = a; var c = new Object(); c.prototype = b;\n"
    "var s = 0;\nfor (var i = 0; i < 200000; i++) s = s + c.x;\n"
    "print(s);",
    "var a = new Object(); a.x = 3; var b = Object.create(a); var c = Object.create(b);\n"
    "var s = 0;\nfor (var i = 0; i < 200000; i++) s = s + c.x;\n"
    "print(s);"};

// Evaluated text keeps its temporaries while the program runs, and the value memory cannot grow
// then: a run evaluates some hundreds of texts at most.
const TProgram EvalLoop{
    "var s = 0;\nfor (var i = 0; i < 200; i++) s = s + eval('i * 2 + 1');\n"
    "print(s);",
    "var s = 0;\nfor (var i = 0; i < 200; i++) s = s + eval('i * 2 + 1');\n"
    "print(s);"};

std::string RunOurs(const char* text) { return TLanguageHost("vezAderAzarir", text).RunPrinted(); }

duk_ret_t CollectPrint(duk_context* context) {
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, "printed");
    auto* printed = static_cast<std::string*>(duk_get_pointer(context, -1));
    duk_pop_2(context);
    *printed += duk_safe_to_string(context, 0);
    *printed += '\n';
    return 0;
}

// A fresh heap: the text evaluated; what it printed, and the error.
std::string RunStandard(const char* text) {
    std::string printed;
    duk_context* context = duk_create_heap_default();
    duk_push_global_stash(context);
    duk_push_pointer(context, &printed);
    duk_put_prop_string(context, -2, "printed");
    duk_pop(context);
    duk_push_c_function(context, CollectPrint, 1);
    duk_put_global_string(context, "print");
    if (duk_peval_string(context, text) != 0) printed += std::string("error: ") + duk_safe_to_string(context, -1) + "\n";
    duk_destroy_heap(context);
    return printed;
}

template <typename Run>
std::string Timed(double& best, Run run) {
    const auto start = std::chrono::steady_clock::now();
    std::string printed = run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return printed;
}

void CompareWithDuktape(benchmark::State& state, const TProgram& program) {
    TScriptBenchUnit unit;
    const TVezAderAzarirStandIn functionAndArray;
    const std::string expected = RunOurs(program.Ours);
    const std::string standard = RunStandard(program.Standard);
    if (standard != expected)
        return bench::Fail(state, "duktape printed \"" + standard + "\", we printed \"" + expected + "\"");
    double ours = std::numeric_limits<double>::max();
    double theirs = std::numeric_limits<double>::max();
    for (auto _ : state) {
        if (Timed(ours, [&] { return RunOurs(program.Ours); }) != expected)
            return bench::Fail(state, "our runs printed different answers");
        if (Timed(theirs, [&] { return RunStandard(program.Standard); }) != expected)
            return bench::Fail(state, "duktape's runs printed different answers");
    }
    state.counters["ours_s"] = ours;
    state.counters["duktape_s"] = theirs;
    state.counters["ours/duktape"] = ours / theirs;
    state.SetLabel("answer " + expected.substr(0, expected.size() - 1));
}

}  // namespace

BENCHMARK_CAPTURE(CompareWithDuktape, OwnPropertyReadsAndWrites, OwnProperties)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(CompareWithDuktape, ThreeLevelChainReads, ThreeLevelChain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(CompareWithDuktape, EvalOfAShortExpression, EvalLoop)->Unit(benchmark::kMillisecond)->Iterations(5);
int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
