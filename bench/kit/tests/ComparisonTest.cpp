/*
 * Tests the comparison of two programs with small standard tools in the roles of ours and the
 * rival. Between builds each comparison over one shared input file, and the tests then change
 * single settings such as the accepted statuses or the normalizers. The last test goes through the
 * benchmark library as well, to check the exit status of a whole run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/kit/Comparison.h"
#include "bench/kit/Report.h"
#include "framework/platform/Files.h"

namespace {

// Written on the first call and shared by the tests after that. The text is 19 bytes long, 12 for
// the first line with its CR LF and 7 for the second; the expected messages below depend on these
// counts and bytes.
const std::string& InputFile() {
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "tess-bench-kit-input.txt").string();
        platform::WriteFileSafely(p, "alpha beta\r\ngamma\r\n");
        return p;
    }();
    return path;
}

bench::Comparison Between(std::vector<std::string> ours, std::vector<std::string> rival) {
    bench::Comparison comparison;
    comparison.Ours.Argv = std::move(ours);
    comparison.Rival.Argv = std::move(rival);
    comparison.InputPath = InputFile();
    // Two timed runs for each side, which the test of BeforeEachRun counts on.
    comparison.Runs = 2;
    return comparison;
}

TEST(Comparison, TimesBothOnlyWhenTheyGiveTheSameBytes) {
    // The expected messages show up to 12 bytes, beginning four before the difference where there
    // are that many. For `head -c 12` the outputs part at byte 12, so the excerpt starts at byte
    // 8, the "t" of "beta", and theirs ends after four bytes.
    struct Case {
        std::vector<std::string> Rival;
        std::string Mismatch;  // empty: the same answer
    } cases[] = {
        {{"cat"}, ""},
        {{"cat", "{input}"}, ""},  // the file as an argument instead of standard input
        // Fails when its output is /dev/null, as no timed run may give it: a tool may notice that
        // and skip its work.
        {{"sh", "-c", "[ /dev/stdout -ef /dev/null ] && exit 3; exec cat"}, ""},
        {{"tr", "a", "A"}, "outputs differ at byte 0 (ours 19 bytes, theirs 19 bytes): ours [61 6C 70 68 61 20 62 65 74 61 0D 0A], "
                           "theirs [41 6C 70 68 41 20 62 65 74 41 0D 0A]"},
        {{"head", "-c", "12"}, "outputs differ at byte 12 (ours 19 bytes, theirs 12 bytes): ours [74 61 0D 0A 67 61 6D 6D 61 0D 0A], theirs [74 61 0D 0A]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rival[0]);
        const bench::ComparisonResult result = bench::Compare(Between({"cat"}, c.Rival));
        EXPECT_EQ(result.Mismatch, c.Mismatch);
        // Both times are above zero exactly when the answers agree; after a mismatch at least one
        // of them must have stayed at zero.
        EXPECT_EQ(result.Ours.Wall > 0 && result.Rival.Wall > 0, c.Mismatch.empty());
    }
}

TEST(Comparison, PreparesEveryTimedRunOfEitherSide) {
    bench::Comparison comparison = Between({"cat"}, {"cat"});
    int runs = 0;
    comparison.BeforeEachRun = [&] { ++runs; };
    ASSERT_TRUE(bench::Compare(comparison).Mismatch.empty());
    // Two sides with two runs each make four calls. A call for any run beyond the timed ones would
    // break the count.
    EXPECT_EQ(runs, 2 * comparison.Runs);
}

TEST(Comparison, NormalizesOurOutputBeforeComparing) {
    bench::Comparison comparison = Between({"cat"}, {"tr", "a", "A"});
    // Gives our plain copy the same change that `tr` makes in the rival's, so the two agree only
    // if the function is applied to our side.
    comparison.NormalizeOurs = [](std::string text) {
        for (char& c : text)
            if (c == 'a') c = 'A';
        return text;
    };
    EXPECT_EQ(bench::Compare(comparison).Mismatch, "");
}

TEST(Comparison, NormalizesTheRivalsOutputBeforeComparing) {
    bench::Comparison comparison = Between({"tr", "a", "A"}, {"cat"});
    comparison.NormalizeRival = [](std::string text) {
        for (char& c : text)
            if (c == 'a') c = 'A';
        return text;
    };
    const bench::ComparisonResult result = bench::Compare(comparison);
    EXPECT_EQ(result.Mismatch, "");
    // Normalizing must not cost the rival its timing: its runs still have to be measured.
    EXPECT_GT(result.Rival.Wall, 0);
}

TEST(Comparison, AFailingProgramIsAnErrorUnlessItsStatusIsAccepted) {
    // The rival writes the right bytes and then exits with 1, so the status alone decides between
    // an error and a match.
    bench::Comparison comparison = Between({"cat"}, {"sh", "-c", "cat; exit 1"});
    EXPECT_THROW(bench::Compare(comparison), std::runtime_error);
    comparison.AcceptedStatuses = {1};
    EXPECT_EQ(bench::Compare(comparison).Mismatch, "");
    // A program that does not exist is an error on our side too, not a mismatch.
    EXPECT_THROW(bench::Compare(Between({"no-such-program-here"}, {"cat"})), std::runtime_error);
}

// A rival that does less work once it has given its checked answer is not timed as if it did it.
TEST(Comparison, ATimedRunThatWritesLessIsAnError) {
    const std::string marker = (std::filesystem::temp_directory_path() / "tess-bench-kit-answered").string();
    // A marker left by an interrupted run would make the rival's very first answer short, and the
    // test would no longer reach the case it is about.
    std::remove(marker.c_str());
    // The first run finds no marker, creates it and copies all 19 bytes, which passes the answer
    // check. Each later run finds the marker and writes only 3 bytes, and that has to throw.
    EXPECT_THROW(bench::Compare(Between({"cat"}, {"sh", "-c", "[ -e " + marker + " ] && exec head -c 3; touch " + marker + "; exec cat"})),
                 std::runtime_error);
    std::remove(marker.c_str());
}

// The benchmark program itself: a rival that answers differently makes it exit with status 1.
TEST(Comparison, ADifferentAnswerFailsTheBenchmarkProgram) {
    for (const auto& [name, rival] : {std::pair{"same", std::vector<std::string>{"cat"}}, std::pair{"different", std::vector<std::string>{"tr", "a", "A"}}}) {
        benchmark::RegisterBenchmark(name, [rival = rival](benchmark::State& state) {
            // The loop is empty because the library wants its iterations run, while the figures
            // come from CompareAndReport as counters.
            for (auto _ : state) {
            }
            bench::CompareAndReport(state, "rival", 19, Between({"cat"}, rival));
        })->Iterations(1);
    }
    const auto run = [](const char* filter) {
        // A fixed iteration count becomes part of the benchmark's name, as in "same/iterations:1",
        // so the slash after the name picks exactly one of the two.
        std::string filterArgument = std::string("--benchmark_filter=^") + filter + "/";
        char program[] = "bench";
        char* argv[] = {program, filterArgument.data(), nullptr};
        return bench::RunBenchmarks(2, argv);
    };
    // Each run in a child process of its own: the benchmark library runs once per process.
    EXPECT_EXIT(std::exit(run("same")), testing::ExitedWithCode(0), "");
    // The pattern is sought in the child's standard error, where Fail prints the reason.
    EXPECT_EXIT(std::exit(run("different")), testing::ExitedWithCode(1), "another answer");
}

}  // namespace
