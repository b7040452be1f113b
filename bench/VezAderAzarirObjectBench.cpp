// vezAderAzarir objects timed through the script component in this process (compile, link, run),
// beside the same work run by the duktape library in this process too (a fresh heap, evaluate),
// in the same run. Both print their answer, which must agree before anything is timed. Reported:
// our time, duktape's and ours / duktape (the target is 2 or less for each), the best of the runs
// on each side, the two run turn about. Where a chain is made differently (ours follows an own
// "prototype" property, standard scripts Object.create), each side is written in its own way.
#include <benchmark/benchmark.h>

#include "bench/ScriptBenchUnit.h"
#include "bench/VezAderAzarirBeside.h"
#include "bench/kit/Report.h"

namespace {

const TVezAderAzarirProgram OwnProperties{
    "var o = new Object(); o.a = 0; o.b = 2;\n"
    "for (var i = 0; i < 200000; i++) o.a = o.a + o.b;\n"
    "print(o.a);",
    "var o = new Object(); o.a = 0; o.b = 2;\n"
    "for (var i = 0; i < 200000; i++) o.a = o.a + o.b;\n"
    "print(o.a);"};

const TVezAderAzarirProgram ThreeLevelChain{
    "var a = new Object(); a.x = 3; var b = new Object(); b.prototype = a; var c = new Object(); c.prototype = b;\n"
    "var s = 0;\nfor (var i = 0; i < 200000; i++) s = s + c.x;\n"
    "print(s);",
    "var a = new Object(); a.x = 3; var b = Object.create(a); var c = Object.create(b);\n"
    "var s = 0;\nfor (var i = 0; i < 200000; i++) s = s + c.x;\n"
    "print(s);"};

const TVezAderAzarirProgram EvalLoop{
    "var s = 0;\nfor (var i = 0; i < 20000; i++) s = s + eval('i * 2 + 1');\n"
    "print(s);",
    "var s = 0;\nfor (var i = 0; i < 20000; i++) s = s + eval('i * 2 + 1');\n"
    "print(s);"};

void Beside(benchmark::State& state, const TVezAderAzarirProgram& program) {
    TScriptBenchUnit unit;
    CompareWithDuktape(state, program);
}

}  // namespace

BENCHMARK_CAPTURE(Beside, OwnPropertyReadsAndWrites, OwnProperties)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Beside, ThreeLevelChainReads, ThreeLevelChain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Beside, EvalOfAShortExpression, EvalLoop)->Unit(benchmark::kMillisecond)->Iterations(5);
int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
