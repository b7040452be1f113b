/*
 * Runs script programs with the fast forms on and off and compares what can be seen from outside:
 * printed text, recursion depth and the number of row events. The depth search builds on the
 * single-depth run, and the event comparison on the event counter.
 */
#include "script/scripter/tests/CompiledFormProbes.h"

#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/tests/HostForm.h"

namespace {

struct TUpdateCounter : TObject {
    int Count = 0;
    void Update(TObject*) { ++Count; }
};

}  // namespace

TEST_P(CompiledFormProgramsTest, PrintsTheSameWithAndWithoutFastForms) {
    const TLanguageProgram& c = GetParam();
    EXPECT_EQ(RunLanguageProgram("dezA", c, true), c.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("dezA", c, false), c.Printed) << "fast forms off";
}

// Only the first DEPTH is replaced, and the program must contain one, or the replace throws.
std::string RunAtDepth(const std::string& program, int depth, bool fastForms) {
    std::string text = program;
    text.replace(text.find("DEPTH"), 5, std::to_string(depth));
    return RunLanguageProgram("dezA", {"Depth", text.c_str(), ""}, fastForms);
}

int FirstFailingDepth(const std::string& program) {
    int low = 1, high = 1024;  // low ends; high fails
    // Halves the range and relies on every depth beyond the first failure failing too. First 512
    // is tried; if it prints "512" the search goes on above it, otherwise below. Ten runs settle
    // it, and 1024 itself is never run.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (RunAtDepth(program, middle, false) == std::to_string(middle) + "\n" ? low : high) = middle;
    }
    return high;
}

int RowEventCount(const std::string& text, bool fastForms, std::vector<std::string>& log) {
    THostForm form(text);
    TUpdateCounter counter;
    form.Scripter->SetOptimization(fastForms);
    form.Scripter->SetEngineEvent<&TVOVScripterEvents::OnRunningUpdate>(TNotifyEvent::Of<&TUpdateCounter::Update>(&counter));
    form.Scripter->SetOnRunningUpdateActive(true);
    form.Scripter->Run(0, "", 0);
    log = form.Log;
    return counter.Count;
}

void ExpectEveryRowSeen(const std::string& text, const std::string& printed, int fewest) {
    std::vector<int> counts;
    for (const bool fastForms : {true, false}) {
        std::vector<std::string> log;
        counts.push_back(RowEventCount(text, fastForms, log));
        EXPECT_EQ(log, (std::vector<std::string>{"assign", printed}));
    }
    // The first count is from the run with fast forms, the second from the run without.
    EXPECT_GT(counts[0], fewest);
    EXPECT_EQ(counts[0], counts[1]);
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void RunToBreakpoint(TLanguageHost& host, int line, const char* name, int value) {
    ASSERT_TRUE(host.Scripter->AddBreakpoint("main", line));
    host.Scripter->Run(0, "", 0);
    ASSERT_EQ(host.Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(host.Scripter->GetCurrentSourceLine(), line);
    Variant seen;
    ASSERT_TRUE(host.Scripter->Eval(name, "dezA", seen));
    EXPECT_EQ(seen.VInteger, value);
}
