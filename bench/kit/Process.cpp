/*
 * Runs a child program with its input and output tied to files and measures it. RunTimed prepares
 * everything the child needs first (file actions, copied arguments, merged environment), so that
 * the clock covers only the start, the run and the wait. Describe gives the command's text for
 * each exception thrown once there is a program to name. OnSearchPath is separate: it looks for a
 * program without starting it.
 */
#include "bench/kit/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

// Owns the list of file operations that the child carries out before its program begins. Copying
// is off because two owners would destroy the same list twice.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&FActions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&FActions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    // Only records the opening; the file is opened in the child, onto `fd`. The mode 0644 matters
    // only when the flags include O_CREAT.
    void Open(int fd, const std::string& path, int flags) {
        posix_spawn_file_actions_addopen(&FActions, fd, path.c_str(), flags, 0644);
    }
    const posix_spawn_file_actions_t* Get() const { return &FActions; }

private:
    posix_spawn_file_actions_t FActions;
};

// Builds the null-terminated array that the spawn call expects. The pointers lead into `strings`,
// which must outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment with `added` put over it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& added) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        // An inherited entry whose name is also in `added` is left out, so the child never sees
        // two values for that name. With `added` holding "LANG=C", an inherited "LANG=de" is
        // dropped and "LANG=C" appended at the end.
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& a) {
            return std::string_view(a).substr(0, a.find('=')) == name;
        });
        if (!replaced) result.emplace_back(text);
    }
    result.insert(result.end(), added.begin(), added.end());
    return result;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

std::string Describe(const Command& command) {
    std::string line;
    for (const std::string& e : command.Environment) line += e + " ";
    // Each environment entry already ends in a space, so the first argument after one gets none:
    // A=1 with cat and x gives "A=1 cat x".
    for (const std::string& a : command.Argv) line += (line.empty() || line.back() == ' ' ? "" : " ") + a;
    return line;
}

ProcessTime RunTimed(const Command& command, const std::string& inputPath, const std::string& outputPath,
                const std::vector<int>& acceptedStatuses) {
    if (command.Argv.empty()) throw std::runtime_error("no program to run");
    FileActions actions;
    actions.Open(STDIN_FILENO, inputPath, O_RDONLY);
    actions.Open(STDOUT_FILENO, outputPath, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> argv = command.Argv;
    std::vector<std::string> environment = EnvironmentWith(command.Environment);
    const std::vector<char*> argvPointers = Pointers(argv);
    const std::vector<char*> environmentPointers = Pointers(environment);

    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int error = posix_spawnp(&child, argvPointers[0], actions.Get(), nullptr, argvPointers.data(),
                                   environmentPointers.data());
    if (error != 0) throw std::runtime_error("cannot start " + Describe(command) + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also returns the resource usage of this one child. A
    // signal that interrupts the wait only repeats it.
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR) throw std::runtime_error("lost " + Describe(command) + ": " + std::strerror(errno));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The exit status has a meaning only for a child that exited by itself, so this test must come
    // before WEXITSTATUS.
    if (!WIFEXITED(status)) throw std::runtime_error(Describe(command) + " was killed by signal " + std::to_string(WTERMSIG(status)));
    const int code = WEXITSTATUS(status);
    const bool accepted = code == 0 || std::find(acceptedStatuses.begin(), acceptedStatuses.end(), code) != acceptedStatuses.end();
    if (!accepted) throw std::runtime_error(Describe(command) + " failed with status " + std::to_string(code));
    return {wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

bool OnSearchPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string candidate = std::string(folders.substr(0, colon)) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        // Goes on behind the colon; after the last folder the view becomes empty, which ends the
        // loop.
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return false;
}

}  // namespace bench
