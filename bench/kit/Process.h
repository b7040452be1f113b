#pragma once
#include <string>
#include <vector>

// Starts a program directly, without a shell, so that timing it measures the program and nothing
// that starts it.
namespace bench {

struct Command {
    std::vector<std::string> Argv;         // the program (looked up on the search path) and its arguments
    std::vector<std::string> Environment;  // NAME=VALUE added to this process's environment
};

// The time a program took: wall clock, and processor time (user and system) of the process, which
// a machine busy with other work disturbs much less.
struct ProcessTime {
    double Wall = 0;
    double Processor = 0;
};

// Runs `command` with standard input read from `inputPath` and standard output written to
// `outputPath` (created or truncated), standard error passed through; waits for it and returns
// its time in seconds. Throws std::runtime_error when it cannot start, is killed or exits with a
// status other than 0 or one of `acceptedStatuses`.
ProcessTime RunTimed(const Command& command, const std::string& inputPath, const std::string& outputPath,
                const std::vector<int>& acceptedStatuses = {});

// The command as one line, for messages.
std::string Describe(const Command& command);

// True when `program` is found on the search path.
bool OnSearchPath(const std::string& program);

}  // namespace bench
