/*
 * Runs a script through our component or through duktape and gathers what it prints into a string,
 * which doubles as the check on each timed run. An untimed run of both sides settles the expected
 * answer; later runs go through Timed, which lowers a best time held by its caller. A new host or
 * heap is made for each run, so set-up and compiling count in the measured time.
 */
#include "bench/VezAderAzarirBeside.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <duktape.h>

#include "bench/kit/Report.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

// The stash belongs to the heap and is out of scripts' reach, so it can carry the address of the
// caller's string to this plain C function.
duk_ret_t CollectPrint(duk_context* context) {
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, "printed");
    auto* printed = static_cast<std::string*>(duk_get_pointer(context, -1));
    duk_pop_2(context);
    *printed += duk_safe_to_string(context, 0);
    *printed += '\n';
    return 0;
}

// The caller starts `best` at the largest double, so the first run sets it and later ones can only
// lower it.
template <typename Run>
std::string Timed(double& best, Run run) {
    const auto start = std::chrono::steady_clock::now();
    std::string printed = run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return printed;
}

}  // namespace

std::string RunVezAderAzarir(const std::string& text) { return TLanguageHost("vezAderAzarir", text).RunPrinted(); }

std::string RunDuktape(const std::string& text) {
    std::string printed;
    duk_context* context = duk_create_heap_default();
    duk_push_global_stash(context);
    duk_push_pointer(context, &printed);
    duk_put_prop_string(context, -2, "printed");
    duk_pop(context);
    // With one declared argument, print(a, b) shows only a, and print() shows "undefined".
    duk_push_c_function(context, CollectPrint, 1);
    duk_put_global_string(context, "print");
    // A failed compile or run leaves its error on the stack top; its text follows whatever was
    // already printed.
    if (duk_peval_string(context, text.c_str()) != 0) printed += std::string("error: ") + duk_safe_to_string(context, -1) + "\n";
    duk_destroy_heap(context);
    return printed;
}

void CompareWithDuktape(benchmark::State& state, const TVezAderAzarirProgram& program) {
    const std::string expected = RunVezAderAzarir(program.Ours);
    const std::string standard = RunDuktape(program.Standard);
    if (standard != expected)
        return bench::Fail(state, "duktape printed \"" + standard + "\", we printed \"" + expected + "\"");
    double ours = std::numeric_limits<double>::max();
    double theirs = std::numeric_limits<double>::max();
    for (auto _ : state) {
        if (Timed(ours, [&] { return RunVezAderAzarir(program.Ours); }) != expected)
            return bench::Fail(state, "our runs printed different answers");
        if (Timed(theirs, [&] { return RunDuktape(program.Standard); }) != expected)
            return bench::Fail(state, "duktape's runs printed different answers");
    }
    state.counters["ours_s"] = ours;
    state.counters["duktape_s"] = theirs;
    state.counters["ours/duktape"] = ours / theirs;
    // Drops the final newline and stops at 60 characters: "10000\n9999\n" has 11, so 10 are kept.
    state.SetLabel("answer " + expected.substr(0, std::min<std::size_t>(expected.size() - 1, 60)));
}

double BestVezAderAzarirTime(const std::string& text, const std::string& expected, int runs) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i)
        if (Timed(best, [&] { return RunVezAderAzarir(text); }) != expected) return -1;
    return best;
}
