#pragma once
#include <string>
#include <string_view>

// Runs a command-line tool a user would otherwise use on the same bytes, for comparison.
namespace bench {

// A file in the temporary folder holding `bytes`; removed when the object goes.
class TempInput {
public:
    TempInput(std::string_view name, std::string_view bytes);
    ~TempInput();
    TempInput(const TempInput&) = delete;
    TempInput& operator=(const TempInput&) = delete;
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// True when `tool` is found on the search path.
bool ToolInstalled(const std::string& tool);

// Seconds `command` takes with `input` as its standard input and its output discarded; the best
// of `runs` runs. Negative when the command fails.
double TimeTool(const std::string& command, const TempInput& input, int runs = 2);

}  // namespace bench
