// Character-code detection and conversion over a large Japanese text, against the command-line
// converters a user would otherwise run on the same bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/JapaneseText.h"
#include "bench/RivalTool.h"
#include "framework/core/MemoryStream.h"
#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/UnicodeConvert.h"

namespace {

constexpr size_t kTextSize = 64u << 20;

// The same text in every code, built once.
struct Texts {
    std::string Sjis = bench::JapaneseText(kTextSize);
    std::string Euc = codes::sjis2euc(Sjis);
    std::string Jis = codes::sjis2jis83(Sjis);
    std::string Utf16le = Written(codes::sjisToUniLE, Sjis);
    std::string Utf16be = Written(codes::sjisToUniBE, Sjis);
    std::string Utf8 = codes::sjisToUtf8N(Sjis);
    std::string SjisLf = codes::ConvertReturnCode(Sjis, codes::RC_LF);
    std::string Undecided = bench::UndecidedText(kTextSize);

    static std::string Written(void (*writer)(TMemoryStream*, std::string_view), std::string_view text) {
        TMemoryStream stream;
        writer(&stream, text);
        return std::string(stream.Bytes());
    }
};

const Texts& TheTexts() {
    static const Texts texts;
    return texts;
}

struct Rival {
    std::string Name;     // the counter prefix
    std::string Tool;     // the program that must be installed
    std::string Command;
};

double MegabytesPerSecond(size_t bytes, double seconds) {
    return seconds > 0 ? static_cast<double>(bytes) / seconds / 1e6 : 0;
}

// Runs `work` over `input` and reports MB/s of input, then times each rival on the same bytes
// and reports its MB/s and how many times faster ours is.
void Measure(benchmark::State& state, const std::string& name, const std::string& input, const std::function<size_t(const std::string&)>& work,
             const std::vector<Rival>& rivals) {
    size_t produced = work(input);  // warms the heap up, as the tools get the best of two runs
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        produced = work(input);
        benchmark::DoNotOptimize(produced);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double ours = MegabytesPerSecond(input.size() * state.iterations(), seconds);
    state.SetBytesProcessed(static_cast<int64_t>(input.size() * state.iterations()));
    state.counters["MB/s"] = ours;

    if (rivals.empty()) return;
    const bench::TempInput file(name.substr(0, name.find('/')), input);
    for (const Rival& rival : rivals) {
        if (!bench::ToolInstalled(rival.Tool)) continue;
        const double toolSeconds = bench::TimeTool(rival.Command, file);
        if (toolSeconds <= 0) {
            state.SkipWithError((rival.Command + " failed").c_str());
            return;
        }
        const double theirs = MegabytesPerSecond(input.size(), toolSeconds);
        state.counters[rival.Name + "_MB/s"] = theirs;
        state.counters["x_" + rival.Name] = ours / theirs;
    }
}

template <typename Convert>
std::function<size_t(const std::string&)> Converting(Convert convert) {
    return [convert](const std::string& text) { return convert(text).size(); };
}

std::function<size_t(const std::string&)> Writing(void (*writer)(TMemoryStream*, std::string_view)) {
    return [writer](const std::string& text) {
        TMemoryStream stream;
        writer(&stream, text);
        return static_cast<size_t>(stream.Size());
    };
}

std::vector<Rival> Rivals(const std::string& iconvArguments, const std::string& nkfArguments) {
    return {{"iconv", "iconv", "iconv " + iconvArguments}, {"nkf", "nkf", "nkf " + nkfArguments}};
}

void Register(const char* name, const std::string Texts::*input, std::function<size_t(const std::string&)> work,
              std::vector<Rival> rivals) {
    benchmark::RegisterBenchmark(name, [name, input, work, rivals](benchmark::State& state) {
        Measure(state, name, TheTexts().*input, work, rivals);
    })->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
}

void RegisterAll() {
    Register("Detect/undecided", &Texts::Undecided,
             [](const std::string& text) { return static_cast<size_t>(codes::InCodeCheckEx(text)); },
             {{"nkf", "nkf", "nkf --guess"}});
    Register("sjis2euc", &Texts::Sjis, Converting(codes::sjis2euc), Rivals("-f CP932 -t EUC-JP-MS", "-S -e"));
    Register("euc2sjis", &Texts::Euc, Converting(codes::euc2sjis), Rivals("-f EUC-JP-MS -t CP932", "-E -s"));
    Register("sjis2jis83", &Texts::Sjis, Converting(codes::sjis2jis83), Rivals("-f CP932 -t ISO-2022-JP", "-S -j"));
    Register("jis2sjis", &Texts::Jis, Converting(codes::jis2sjis), Rivals("-f ISO-2022-JP -t CP932", "-J -s"));
    Register("euc2jis83", &Texts::Euc, Converting(codes::euc2jis83), Rivals("-f EUC-JP -t ISO-2022-JP", "-E -j"));
    Register("jis2euc", &Texts::Jis, Converting(codes::jis2euc), Rivals("-f ISO-2022-JP -t EUC-JP", "-J -e"));
    Register("sjisToUniLE", &Texts::Sjis, Writing(codes::sjisToUniLE), Rivals("-f CP932 -t UTF-16LE", "-S -w16L"));
    Register("uniLETosjis", &Texts::Utf16le, Converting([](std::string_view t) { return codes::uniLETosjis(t.substr(2)); }),
             Rivals("-f UTF-16 -t CP932", "-W16L -s"));
    Register("sjisToUniBE", &Texts::Sjis, Writing(codes::sjisToUniBE), Rivals("-f CP932 -t UTF-16BE", "-S -w16B"));
    Register("uniBETosjis", &Texts::Utf16be, Converting([](std::string_view t) { return codes::uniBETosjis(t.substr(2)); }),
             Rivals("-f UTF-16 -t CP932", "-W16B -s"));
    Register("sjisToUtf8N", &Texts::Sjis, Converting(codes::sjisToUtf8N), Rivals("-f CP932 -t UTF-8", "-S -w"));
    Register("Utf8NTosjis", &Texts::Utf8, Converting([](std::string_view t) { return codes::Utf8NTosjis(t); }),
             Rivals("-f UTF-8 -t CP932", "-W -s"));
    Register("ConvertReturnCode/CRLF-to-LF", &Texts::Sjis,
             Converting([](std::string_view t) { return codes::ConvertReturnCode(t, codes::RC_LF); }),
             {{"nkf", "nkf", "nkf -x -S -s -Lu"}, {"tr", "tr", "tr -d '\\r'"}});
    Register("ConvertReturnCode/LF-to-CRLF", &Texts::SjisLf,
             Converting([](std::string_view t) { return codes::ConvertReturnCode(t, codes::RC_CRLF); }),
             {{"nkf", "nkf", "nkf -x -S -s -Lw"}});
    // Memory speed for the line-end conversion: one copy of the same text.
    Register("Copy/reference", &Texts::Sjis, [](const std::string& text) { return std::string(text).size(); }, {});
}

}  // namespace

int main(int argc, char** argv) {
    // Keep freed blocks in the heap, as a long-running editor's heap is: otherwise every
    // iteration maps fresh 64 MB blocks and pays the kernel's first-touch page faults, which on a
    // virtual machine cost more than the conversion itself.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
