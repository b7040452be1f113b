#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/kit/Process.h"

// Our driver program against a rival tool, both timed as whole processes on equal terms: the same
// input file, already in the page cache, standard output to a real file (never /dev/null, which
// some tools notice and then stop early), the best of several runs of each taken in turn. Before
// any timing, one run of each writes its output and the two outputs are compared byte for byte;
// every timed run must write as many bytes again.
namespace bench {

struct Comparison {
    Command Ours;
    Command Rival;
    std::string InputPath;  // standard input of both; an argument "{input}" is replaced by it
    // Applied to our output before the comparison, where the two differ by a choice both readers
    // accept (for example which escape sequence selects single bytes).
    std::function<std::string(std::string)> NormalizeOurs;
    std::vector<int> AcceptedStatuses;  // exit statuses besides 0 that mean success (grep: 1)
    int Runs = 3;
    // Applied to the rival's output likewise, where the two tell the same answer in another form
    // or order (grep names files as it reads the folders, we in name order).
    std::function<std::string(std::string)> NormalizeRival{};
    // Runs before every timed run of either side, e.g. to drop the input from the page cache.
    std::function<void()> BeforeEachRun{};
};

struct ComparisonResult {
    ProcessTime Ours;       // the best of the runs, wall clock and processor time apart
    ProcessTime Rival;
    std::string Mismatch;   // empty when both gave the same answer; otherwise nothing was timed
    // The rival's time over ours: above 1 when ours is faster.
    double WallRatio() const { return Ours.Wall > 0 ? Rival.Wall / Ours.Wall : 0; }
    double ProcessorRatio() const { return Ours.Processor > 0 ? Rival.Processor / Ours.Processor : 0; }
};

// Throws std::runtime_error when either program cannot run, fails, or writes another amount in a
// timed run.
ComparisonResult Compare(const Comparison& comparison);

// Empty when the two are the same bytes, otherwise where and how they first differ.
std::string FirstDifference(std::string_view ours, std::string_view theirs);

}  // namespace bench
