// Searching a large Japanese text file with the grep, against the command-line grep (extended
// syntax, C locale) on the same file in the same run. Reports the throughput of both, the ratio
// (ours / theirs, above 1 when ours is faster) and the matching line counts of both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"
#include "textlib/grep/Grep.h"

namespace {

constexpr std::size_t kTextBytes = 64u << 20;

// Sentences of everyday prose, code and numbers, combined at random into lines.
const char* const kPhrases[] = {
    "今日は東京で会議があります。", "大阪の天気は晴れでしょう。", "京都の寺を訪ねました。",
    "この機能は次の版で追加される予定です。", "ひらがなとカタカナと漢字を混ぜて書きます。",
    "第3章では検索の仕組みを説明します。", "2024年4月1日に発表されました。", "株式会社の決算は好調でした。",
    "int count = 0; // 件数を数える", "return result;", "ファイルを開いて内容を読み込みます。",
    "正規表現で行を探します。", "１２３４５６７８９０", "ｶﾀｶﾅの半角文字も含まれます。",
    "明日の予定を確認してください。", "令和6年度の計画について", "東西南北、春夏秋冬。",
    "価格は1500円（税込）です。", "メールアドレスを入力してください。", "よろしくお願いいたします。",
};

struct Corpus {
    std::string Path;
    std::size_t Bytes = 0;
};

const Corpus& TheCorpus() {
    static const Corpus corpus = [] {
        std::vector<std::string> phrases;
        for (const char* phrase : kPhrases) phrases.push_back(platform::Utf8ToAnsi(phrase));
        std::mt19937 random(12345);
        std::string text;
        text.reserve(kTextBytes + 1024);
        while (text.size() < kTextBytes) {
            const int count = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < count; ++i) text += phrases[random() % phrases.size()];
            text += "\r\n";
        }
        Corpus c;
        c.Path = (std::filesystem::temp_directory_path() / "tess-grep-bench.txt").string();
        c.Bytes = text.size();
        platform::WriteFileSafely(c.Path, text);
        return c;
    }();
    return corpus;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

long RunCommandGrep(const std::string& pattern, const std::string& path) {
    const std::string patternFile = path + ".pattern";
    platform::WriteFileSafely(patternFile, pattern);
    const std::string command = "LC_ALL=C grep -E -c -f '" + patternFile + "' '" + path + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    long count = -1;
    if (pipe) {
        if (std::fscanf(pipe, "%ld", &count) != 1) count = -1;
        pclose(pipe);
    }
    return count;
}

void BM_Grep(benchmark::State& state, const std::string& utf8Pattern) {
    const Corpus& corpus = TheCorpus();
    const std::string pattern = platform::Utf8ToAnsi(utf8Pattern);
    TGrep grep;
    grep.SetRegExp(pattern);
    long ours = 0;
    grep.OnMatch = [&](TGrep&, const RE_LineInfo_t&) { ++ours; };
    long theirs = RunCommandGrep(pattern, corpus.Path);  // also brings the file into the cache

    double ourSeconds = 0, theirSeconds = 0;
    for (auto _ : state) {
        ours = 0;
        auto started = std::chrono::steady_clock::now();
        grep.GrepProc(corpus.Path);
        const double elapsed = Seconds(std::chrono::steady_clock::now() - started);
        state.SetIterationTime(elapsed);
        ourSeconds += elapsed;

        started = std::chrono::steady_clock::now();
        theirs = RunCommandGrep(pattern, corpus.Path);
        theirSeconds += Seconds(std::chrono::steady_clock::now() - started);
    }
    const double megabytes = static_cast<double>(corpus.Bytes) * state.iterations() / 1e6;
    state.counters["MB/s"] = megabytes / ourSeconds;
    state.counters["grep_MB/s"] = megabytes / theirSeconds;
    state.counters["ratio"] = theirSeconds / ourSeconds;
    state.counters["lines"] = static_cast<double>(ours);
    state.counters["grep_lines"] = static_cast<double>(theirs);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Grep, literal, std::string("東京で会議"))->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grep, alternation, std::string("東京|大阪|京都"))->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grep, class_repeat, std::string("[0-9]+年"))->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
