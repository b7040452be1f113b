// The script libraries' regular-expression engine beside PCRE2's interpreter (the JIT off: a
// backtracking matcher like ours), in this process, on 4 MB of the corpus's real Shift-JIS text.
// Both count every match of a pattern (ours with Exec and ExecNext, PCRE2 going on after each
// match), with the same meaning (dot matches line ends, no multi-line anchors); the counts must
// agree before anything is timed. Reported: each side's time, ours / PCRE2 (the target is 1.5 or
// less), our milliseconds per megabyte, and PCRE2's JIT time for information. Times are this
// thread's processor time.
// A second benchmark times what each match or split call of a script pays: compiling a short
// pattern and one match on a short line, beside PCRE2's compile and match.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "bench/kit/Corpus.h"
#include "bench/kit/Report.h"
#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprRoutines.h"

namespace {

constexpr std::size_t kSubjectBytes = 4 * 1000 * 1000;

const std::string& Subject() {
    static const std::string text = bench::ReadCorpus("sjis").substr(0, kSubjectBytes);
    return text;
}

// One pattern in both spellings.
struct TCase {
    const char* Name;
    std::string Ours;
    std::string Theirs;
    bool IgnoreCase;
};

// PCRE2's quoting: a backslash before every ASCII byte that is not a letter or a digit; the
// bytes of double-byte characters stand for themselves.
std::string QuotedForPcre2(const std::string& text) {
    std::string quoted;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        if (!plain) quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// "表示" (display) in Shift-JIS: its first character's second byte is a backslash.
const std::string kJapanese = "\x95\x5c\x8e\xa6";

const TCase kCases[] = {
    {"ascii_literal", "file", "file", false},
    {"japanese_literal", QuoteRegExprMetaChars(kJapanese), QuotedForPcre2(kJapanese), false},
    {"digits_dash", "\\d{3}-\\d{4}", "\\d{3}-\\d{4}", false},
    {"three_literals", "file|directory|option", "file|directory|option", false},
    {"ignore_case_literal", "linux", "linux", true},
    {"dot_star_absent", ".*qqzx", ".*qqzx", false},
    {"never_matches", "[A-Z][a-z]+[0-9]{7}", "[A-Z][a-z]+[0-9]{7}", false},
};

// Both sides compile their pattern before the timing starts.
class TOurs {
public:
    explicit TOurs(const TCase& c) {
        Engine.SetModifierI(c.IgnoreCase);
        Engine.SetExpression(c.Ours);
        Engine.Compile();
    }
    long Count(const std::string& text) {
        long count = 0;
        for (bool found = Engine.Exec(text); found; found = Engine.ExecNext()) ++count;
        return count;
    }

private:
    TRegExpr Engine;
};

class TPcre2 {
public:
    TPcre2(const TCase& c, bool jit) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        const std::uint32_t options = PCRE2_DOTALL | (c.IgnoreCase ? PCRE2_CASELESS : 0);
        Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(c.Theirs.data()), c.Theirs.size(), options, &error, &offset,
                             nullptr);
        if (Code && jit) Jit = pcre2_jit_compile(Code, PCRE2_JIT_COMPLETE) == 0;
        if (Code) Data = pcre2_match_data_create_from_pattern(Code, nullptr);
    }
    ~TPcre2() {
        pcre2_match_data_free(Data);
        pcre2_code_free(Code);
    }
    bool Ready(bool jit) const { return Code && (!jit || Jit); }

    long Count(const std::string& text) {
        // Without JIT code pcre2_match interprets; with it, it runs the machine code.
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        long count = 0;
        PCRE2_SIZE from = 0;
        while (from <= text.size() && pcre2_match(Code, subject, text.size(), from, 0, Data, nullptr) > 0) {
            ++count;
            const PCRE2_SIZE* v = pcre2_get_ovector_pointer(Data);
            from = v[1] > v[0] ? v[1] : v[1] + 1;
        }
        return count;
    }

private:
    pcre2_code* Code = nullptr;
    pcre2_match_data* Data = nullptr;
    bool Jit = false;
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Processor time of this thread: both sides run on it one after the other, and the figures stay
// comparable on a machine busy with other work, where the wall clock would not.
template <typename Run>
double Seconds(Run run) {
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
}

void CountMatches(benchmark::State& state, const TCase& c) {
    const std::string& text = Subject();
    TPcre2 interpreter(c, false);
    TPcre2 jit(c, true);
    if (!interpreter.Ready(false) || !jit.Ready(true)) return bench::Fail(state, "PCRE2 does not take " + c.Theirs);
    long ours = 0;
    try {
        ours = TOurs(c).Count(text);
    } catch (const ERegExpr& e) {
        return bench::Fail(state, std::string("our engine failed: ") + e.what());
    }
    TOurs engine(c);
    const long theirs = interpreter.Count(text);
    if (ours != theirs || jit.Count(text) != theirs)
        return bench::Fail(state, "PCRE2 counted " + std::to_string(theirs) + " matches, we counted " + std::to_string(ours));
    double ourSeconds = 0, theirSeconds = 0, jitSeconds = 0;
    for (auto _ : state) {
        ourSeconds += Seconds([&] { benchmark::DoNotOptimize(engine.Count(text)); });
        theirSeconds += Seconds([&] { benchmark::DoNotOptimize(interpreter.Count(text)); });
        jitSeconds += Seconds([&] { benchmark::DoNotOptimize(jit.Count(text)); });
    }
    const double runs = static_cast<double>(state.iterations());
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    state.counters["matches"] = static_cast<double>(ours);
    state.counters["ours_ms"] = ourSeconds / runs * 1e3;
    state.counters["pcre2_ms"] = theirSeconds / runs * 1e3;
    state.counters["ours/pcre2"] = ourSeconds / theirSeconds;
    state.counters["ours_ms/MB"] = ourSeconds / runs * 1e3 / megabytes;
    state.counters["pcre2_jit_ms"] = jitSeconds / runs * 1e3;
}

// What a script's match or split call pays before its first answer: a new engine, the pattern
// compiled, one match on a short line.
const char* const kShortPattern = "(\\w+)@(\\w+)\\.com";
const std::string kShortLine = "mail someone@example.com or nobody at all";

int OurShortCall() {
    TRegExpr re;
    re.SetExpression(kShortPattern);
    return re.Exec(kShortLine) ? re.GetMatchPos(2) : -1;
}

int Pcre2ShortCall() {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kShortPattern), PCRE2_ZERO_TERMINATED, PCRE2_DOTALL,
                                     &error, &offset, nullptr);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    int result = -1;
    if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(kShortLine.data()), kShortLine.size(), 0, 0, data, nullptr) > 0)
        result = static_cast<int>(pcre2_get_ovector_pointer(data)[4]) + 1;
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    return result;
}

void CompileAndMatchAShortLine(benchmark::State& state) {
    if (OurShortCall() != Pcre2ShortCall()) return bench::Fail(state, "the short match differs");
    constexpr int kCalls = 10000;
    double ourSeconds = 0, theirSeconds = 0;
    for (auto _ : state) {
        ourSeconds += Seconds([] {
            for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(OurShortCall());
        });
        theirSeconds += Seconds([] {
            for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(Pcre2ShortCall());
        });
    }
    const double calls = static_cast<double>(state.iterations()) * kCalls;
    state.counters["ours_ns/call"] = ourSeconds / calls * 1e9;
    state.counters["pcre2_ns/call"] = theirSeconds / calls * 1e9;
    state.counters["ours/pcre2"] = ourSeconds / theirSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    for (const TCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("CountMatches/") + c.Name).c_str(),
                                     [&c](benchmark::State& state) { CountMatches(state, c); })
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CompileAndMatchAShortLine", CompileAndMatchAShortLine)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    return bench::RunBenchmarks(argc, argv);
}
