// The file grep on the corpus (about 80 MB of real Japanese text in Shift-JIS), against the
// command-line grep (extended syntax, C locale) and ripgrep (reading bytes). Beside the in-process
// figure, our driver program and each tool are timed as whole processes on the same file, and both
// must count the same matching lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/kit/Corpus.h"
#include "bench/kit/Report.h"
#include "framework/platform/CodePage.h"
#include "textlib/grep/Grep.h"

namespace {

// Runs of each program, the best taken: the whole-process times of the closest kinds scatter by
// a fifth on a busy machine, and the best of five still moved the ratio by ±0.3 from run to run.
constexpr int kRuns = 11;

struct GrepCase {
    const char* Name;
    const char* Pattern;  // UTF-8 here; searched for in Shift-JIS
};

const GrepCase Cases[] = {
    {"ascii_literal", "printf"},
    {"japanese_literal", "ファイル"},
    {"class_repeat", "[0-9]+個"},
    {"ascii_class_repeat", "[a-z]+_[a-z]+"},
    {"alternation", "ファイル|ディレクトリ|オプション"},
    {"no_match", "qzxj漢"},
    {"anchored", "^\\.SH"},
    {"ascii_any_case", "[Pp][Rr][Ii][Nn][Tt][Ff]"},
};

// The pattern for the other tool, which takes only UTF-8 on its command line: each byte of a
// double-byte character escaped, searched for as bytes.
std::string ByteEscaped(const std::string& pattern) {
    std::string escaped;
    for (const char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            escaped += c;
            continue;
        }
        static const char kHex[] = "0123456789ABCDEF";
        escaped += "\\x";
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0xF];
    }
    return escaped;
}

void GrepCorpus(benchmark::State& state, const GrepCase& grepCase) {
    std::string path;
    try {
        path = bench::CorpusPath("sjis");
    } catch (const std::exception& error) {
        bench::Fail(state, error.what());
        return;
    }
    const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(path));
    const std::string pattern = platform::Utf8ToAnsi(grepCase.Pattern);
    TGrep grep;
    grep.SetRegExp(pattern);
    long lines = 0;
    grep.OnMatch = [&lines](TGrep&, const RE_LineInfo_t&) { ++lines; };
    double seconds = 0;
    for (auto _ : state) {
        lines = 0;
        const auto start = std::chrono::steady_clock::now();
        grep.GrepProc(path);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["MB/s"] = bench::MegabytesPerSecond(bytes * state.iterations(), seconds);
    state.counters["lines"] = static_cast<double>(lines);

    const bench::Comparison comparison{{{TESS_BENCH_DRIVER_DIR "/grep_driver", pattern, "{input}"}, {}},
                                       {{"grep", "-E", "-c", "-e", pattern, "{input}"}, {"LC_ALL=C"}},
                                       path,
                                       nullptr,
                                       {1},
                                       kRuns};
    bench::CompareAndReport(state, "grep", bytes, comparison);
    const bench::Comparison againstRipgrep{comparison.Ours,
                                           {{"rg", "-c", "-a", "--no-unicode", "-e", ByteEscaped(pattern), "{input}"}, {}},
                                           path,
                                           nullptr,
                                           {1},
                                           kRuns,
                                           // It writes no count at all for a file without a match.
                                           [](std::string count) { return count.empty() ? std::string("0\n") : count; }};
    bench::CompareAndReport(state, "rg", bytes, againstRipgrep);
}

void RegisterAll() {
    for (const GrepCase& grepCase : Cases)
        benchmark::RegisterBenchmark((std::string("Grep/") + grepCase.Name).c_str(), GrepCorpus, grepCase)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
