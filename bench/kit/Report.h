#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "bench/kit/Comparison.h"

// Google Benchmark's side of the comparisons: counters for the figures, and a failed answer check
// that fails the whole benchmark program.
namespace bench {

// Compares, then sets "proc_MB/s" (our driver as a whole process), "<rival>_MB/s" and
// "x_<rival>" (the rival's wall time over ours: above 1 when ours is faster), and
// "x_<rival>_cpu" (the same for processor time). A different answer or a program that fails marks
// the benchmark as failed.
void CompareAndReport(benchmark::State& state, const std::string& rivalName, size_t inputBytes, const Comparison& comparison);

// Marks the benchmark as failed with `why`; the program then exits with status 1.
void Fail(benchmark::State& state, const std::string& why);

double MegabytesPerSecond(size_t bytes, double seconds);

// Runs the registered benchmarks; returns the program's exit status.
int RunBenchmarks(int argc, char** argv);

}  // namespace bench
