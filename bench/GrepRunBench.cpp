// The grep command's work (folder walk, engine, hit lines into the result page's text model) over
// a folder tree of about 50 MB of Japanese text and program source in Shift-JIS, made here on
// first use. Beside the in-process figure, our driver program and `grep -rnE` (C locale) are
// timed as whole processes on the same tree and pattern; both must list the same hit lines.
// Each case runs with the tree in the page cache ("warm") and, apart, with the tree dropped from
// it before every run of either program ("cold").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/GrepRun.h"
#include "bench/GrepResultPage.h"
#include "bench/JapaneseText.h"
#include "bench/kit/PageCache.h"
#include "bench/kit/Report.h"
#include "editor/tests/RecordingView.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"

namespace {

constexpr std::size_t ProseBytes = 34'000'000, SourceBytes = 16'000'000;
const std::string Tree = TESS_BENCH_CORPUS_DIR "/grep-tree-5k";
const std::string TreeDone = TESS_BENCH_CORPUS_DIR "/grep-tree-5k.done";

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? text.size() : end + 2;
    }
    return lines;
}

// Program source: small functions with numbers, counts in Japanese comments and Japanese string
// literals, CR LF line ends.
std::string SourceFile(std::size_t size, std::mt19937& random, const std::vector<std::string_view>& prose) {
    const auto proseLine = [&] { return std::string(prose[random() % prose.size()]); };
    const auto number = [&] { return std::to_string(random() % 1000); };
    std::string text;
    while (text.size() < size) {
        text += "int Count" + number() + "(int items) {\r\n";
        text += "    const int limit = " + number() + ";  // " + number() + platform::Utf8ToAnsi("個の") + proseLine() + "\r\n";
        text += "    if (items > limit) return printf(\"" + proseLine() + "\", items);\r\n";
        text += "    return items * " + number() + ";\r\n}\r\n\r\n";
    }
    return text;
}

// Files of 4 to 16 KB, about 5,000 of them (as many as a folder of manual pages holds): prose cut
// at line ends into .txt files, source into .cpp files, spread over ten folders with eight
// sub-folders each.
void MakeTree() {
    if (std::filesystem::exists(TreeDone)) return;
    std::filesystem::remove_all(Tree);
    std::mt19937 random(50);
    const std::string prose = bench::JapaneseText(ProseBytes);
    const std::vector<std::string_view> proseLines = SplitLines(prose);
    int fileNo = 0;
    const auto folderOf = [](int n) {
        const int part = n % 90;
        std::string folder = Tree + "/part" + std::to_string(part / 9);
        if (part % 9 != 0) folder += "/sec" + std::to_string(part % 9);
        std::filesystem::create_directories(folder);
        return folder + "/";
    };
    for (std::size_t at = 0; at < prose.size(); ++fileNo) {
        const std::size_t lineEnd = prose.find("\r\n", at + 4'000 + random() % 12'000);
        const std::size_t end = lineEnd == std::string::npos ? prose.size() : lineEnd + 2;
        platform::WriteFileSafely(folderOf(fileNo) + "note" + std::to_string(fileNo) + ".txt", prose.substr(at, end - at));
        at = end;
    }
    for (std::size_t written = 0; written < SourceBytes; ++fileNo) {
        const std::string source = SourceFile(4'000 + random() % 12'000, random, proseLines);
        platform::WriteFileSafely(folderOf(fileNo) + "unit" + std::to_string(fileNo) + ".cpp", source);
        written += source.size();
    }
    platform::WriteFileSafely(TreeDone, "");
}

std::uintmax_t TreeBytes() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Tree))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
}

// Hit lines as "path:n:line", sorted: grep lists the files in the order it reads the folders,
// we in name order.
std::string Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

// Ours: "path(n)  :line", lines joined by CR LF.
std::string OurHits(std::string page) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(page)) {
        const std::size_t open = line.find('('), close = line.find(")  :", open);
        if (open == std::string_view::npos || close == std::string_view::npos) return "unreadable hit line: " + std::string(line);
        lines.push_back(std::string(line.substr(0, open)) + ":" + std::string(line.substr(open + 1, close - open - 1)) + ":" +
                        std::string(line.substr(close + 4)));
    }
    return Sorted(std::move(lines));
}

// grep's: "folder/path:n:line" with the line's CR.
std::string GrepHits(std::string output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string_view line(output.data() + start, end - start);
        if (line.starts_with(Tree + "/")) line.remove_prefix(Tree.size() + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return Sorted(std::move(lines));
}

struct GrepCase {
    const char* Name;
    const char* Pattern;  // UTF-8 here; searched for in Shift-JIS
};

const GrepCase Cases[] = {
    {"literal", "Tessarine"},
    {"class", "[0-9]+個"},
};

void GrepTree(benchmark::State& state, const GrepCase& grepCase, bool cold) {
    try {
        MakeTree();
    } catch (const std::exception& error) {
        bench::Fail(state, std::string("the folder tree cannot be made: ") + error.what());
        return;
    }
    const auto bytes = static_cast<std::size_t>(TreeBytes());
    const std::string pattern = platform::Utf8ToAnsi(grepCase.Pattern);
    int hits = 0;
    double seconds = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            bench::DropFromPageCache(Tree);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        hits = bench::GrepIntoResultPage(pattern, Tree, "*.*").Lines;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["MB/s"] = bench::MegabytesPerSecond(bytes * state.iterations(), seconds);
    state.counters["hits"] = hits;
    state.counters["us/hit"] = hits > 0 ? seconds / static_cast<double>(state.iterations()) / hits * 1e6 : 0;

    const bench::Comparison comparison{.Ours = {{TESS_BENCH_DRIVER_DIR "/grep_tree_driver", pattern, Tree, "*.*"}, {}},
                                       .Rival = {{"grep", "-rnE", "-e", pattern, Tree}, {"LC_ALL=C"}},
                                       .InputPath = "/dev/null",
                                       .NormalizeOurs = OurHits,
                                       .AcceptedStatuses = {1},
                                       .Runs = 3,
                                       .NormalizeRival = GrepHits,
                                       .BeforeEachRun = cold ? [] { bench::DropFromPageCache(Tree); } : std::function<void()>()};
    bench::CompareAndReport(state, "grep", bytes, comparison);
}

// Hit lines alone into a result page, a hundred hits to a file, so that the cost per hit shows
// whether hits cost time in proportion to their number.
void HitsIntoPage(benchmark::State& state) {
    const auto hits = static_cast<int>(state.range(0));
    const std::string prose = bench::JapaneseText(4'000'000);
    const std::vector<std::string_view> lines = SplitLines(prose);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TRecordingView view;
        TTestEditor page(view);
        page.SetReadOnly(true);
        TGrepHitBuffer buffer([&page](const std::string& text) { page.Lines()->Add(text); });
        for (int n = 0; n < hits; ++n) {
            if (n % 100 == 0) buffer.FileStarts();
            buffer.Add(GrepHitLine("part3/sec2/note" + std::to_string(n / 100) + ".txt", n % 100 + 1, true,
                                   std::string(lines[static_cast<std::size_t>(n) % lines.size()])));
        }
        buffer.Flush();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (page.Lines()->Count() != hits) bench::Fail(state, "the page does not hold every hit");
    }
    state.counters["us/hit"] = seconds / static_cast<double>(state.iterations()) / hits * 1e6;
}

void RegisterAll() {
    benchmark::RegisterBenchmark("GrepHits/into_page", HitsIntoPage)
        ->Arg(50'000)
        ->Arg(100'000)
        ->Arg(200'000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    for (const bool cold : {false, true}) {
        for (const GrepCase& grepCase : Cases)
            benchmark::RegisterBenchmark((std::string("GrepTree/") + grepCase.Name + (cold ? "/cold" : "/warm")).c_str(), GrepTree,
                                         grepCase, cold)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2)
                ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
