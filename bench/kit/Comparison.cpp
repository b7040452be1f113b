#include "bench/kit/Comparison.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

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

std::string Output(const Command& command, const std::string& inputPath, const std::vector<int>& accepted, const std::string& name) {
    const ScratchFile output(name);
    RunTimed(command, inputPath, output.Path(), accepted);
    return platform::ReadWholeFile(output.Path());
}

void KeepBest(ProcessTime& best, const ProcessTime& run) {
    best.Wall = std::min(best.Wall, run.Wall);
    best.Processor = std::min(best.Processor, run.Processor);
}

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
    const Command ours = WithInput(comparison.Ours, comparison.InputPath);
    const Command rival = WithInput(comparison.Rival, comparison.InputPath);
    const std::vector<int>& accepted = comparison.AcceptedStatuses;
    ComparisonResult result;

    std::string ourOutput = Output(ours, comparison.InputPath, accepted, "ours");
    if (comparison.NormalizeOurs) ourOutput = comparison.NormalizeOurs(std::move(ourOutput));
    result.Mismatch = FirstDifference(ourOutput, Output(rival, comparison.InputPath, accepted, "rival"));
    if (!result.Mismatch.empty()) return result;

    // In turn, so that a slow moment of the machine falls on both alike.
    const double never = std::numeric_limits<double>::infinity();
    result.Ours = result.Rival = {never, never};
    for (int i = 0; i < comparison.Runs; ++i) {
        KeepBest(result.Ours, RunTimed(ours, comparison.InputPath, "/dev/null", accepted));
        KeepBest(result.Rival, RunTimed(rival, comparison.InputPath, "/dev/null", accepted));
    }
    return result;
}

}  // namespace bench
