#pragma once
#include <benchmark/benchmark.h>

#include <string>

// A vezAderAzarir program timed through the script component in this process (compile, link,
// run), beside the same work run by the duktape library in this process too (a fresh heap,
// evaluate), in the same run. Both print their answer, which must agree before anything is timed.

struct TVezAderAzarirProgram {
    std::string Ours;
    std::string Standard;
};

// What our run printed, then "error@<line>: ..." for an error.
std::string RunVezAderAzarir(const std::string& text);
// What duktape's run printed through print(), then "error: ..." for an error.
std::string RunDuktape(const std::string& text);

// Times both sides turn about, keeps the best run of each, and reports "ours_s", "duktape_s" and
// "ours/duktape" (the target is 2 or less); a different answer fails the benchmark.
void CompareWithDuktape(benchmark::State& state, const TVezAderAzarirProgram& program);

// The best of `runs` runs of ours, in seconds; an answer other than `expected` gives a negative time.
double BestVezAderAzarirTime(const std::string& text, const std::string& expected, int runs);
