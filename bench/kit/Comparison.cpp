#include "bench/kit/Comparison.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "framework/platform/Files.h"

namespace bench {
namespace {

Command WithInput(Command command, const std::string& inputPath) {
    for (std::string& argument : command.Argv)
        if (argument == "{input}") argument = inputPath;
    return command;
}

// A file in the temporary folder, removed when the object goes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : FPath((std::filesystem::temp_directory_path() / ("tess-bench-" + std::to_string(getpid()) + "-" + name)).string()) {}
    ~ScratchFile() { std::remove(FPath.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

std::string Hex(std::string_view bytes) {
    std::string out;
    char digits[4];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(c));
        out += digits;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

void KeepBest(ProcessTime& best, const ProcessTime& run) {
    best.Wall = std::min(best.Wall, run.Wall);
    best.Processor = std::min(best.Processor, run.Processor);
}

// One side of the comparison. Every run, timed or not, writes to a real file: a program may notice
// an output of /dev/null and skip its work (grep then stops at the first match).
class Side {
public:
    Side(const Comparison& comparison, const Command& command, const std::string& name)
        : FComparison(comparison), FCommand(WithInput(command, comparison.InputPath)), FOutput(name) {}

    std::string Answer() const {
        RunTimed(FCommand, FComparison.InputPath, FOutput.Path(), FComparison.AcceptedStatuses);
        return platform::ReadWholeFile(FOutput.Path());
    }

    // A timed run must give an answer as long as the checked one, or it did other work.
    ProcessTime Timed(size_t answerSize) const {
        const ProcessTime time = RunTimed(FCommand, FComparison.InputPath, FOutput.Path(), FComparison.AcceptedStatuses);
        const auto size = std::filesystem::file_size(FOutput.Path());
        if (size != answerSize)
            throw std::runtime_error(Describe(FCommand) + " wrote " + std::to_string(size) + " bytes in a timed run, " +
                                     std::to_string(answerSize) + " before");
        return time;
    }

private:
    const Comparison& FComparison;
    Command FCommand;
    ScratchFile FOutput;
};

}  // namespace

std::string FirstDifference(std::string_view ours, std::string_view theirs) {
    const auto [o, t] = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end());
    if (o == ours.end() && t == theirs.end()) return {};
    const size_t at = static_cast<size_t>(o - ours.begin());
    const size_t from = at - std::min<size_t>(at, 4);
    return "outputs differ at byte " + std::to_string(at) + " (ours " + std::to_string(ours.size()) + " bytes, theirs " +
           std::to_string(theirs.size()) + " bytes): ours [" + Hex(ours.substr(from, 12)) + "], theirs [" + Hex(theirs.substr(from, 12)) + "]";
}

ComparisonResult Compare(const Comparison& comparison) {
    const Side ours(comparison, comparison.Ours, "ours");
    const Side rival(comparison, comparison.Rival, "rival");
    ComparisonResult result;

    std::string ourOutput = ours.Answer();
    const size_t ourSize = ourOutput.size();
    if (comparison.NormalizeOurs) ourOutput = comparison.NormalizeOurs(std::move(ourOutput));
    std::string rivalOutput = rival.Answer();
    const size_t rivalSize = rivalOutput.size();
    if (comparison.NormalizeRival) rivalOutput = comparison.NormalizeRival(std::move(rivalOutput));
    result.Mismatch = FirstDifference(ourOutput, rivalOutput);
    if (!result.Mismatch.empty()) return result;

    // In turn, so that a slow moment of the machine falls on both alike.
    const double never = std::numeric_limits<double>::infinity();
    result.Ours = result.Rival = {never, never};
    const auto prepare = [&comparison] {
        if (comparison.BeforeEachRun) comparison.BeforeEachRun();
    };
    for (int i = 0; i < comparison.Runs; ++i) {
        prepare();
        KeepBest(result.Ours, ours.Timed(ourSize));
        prepare();
        KeepBest(result.Rival, rival.Timed(rivalSize));
    }
    return result;
}

}  // namespace bench
