#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The whole-text conversions the benchmarks time, each with the corpus code it reads and the
// command-line tool that does the same conversion.
namespace bench {

struct CodesDirection {
    std::string Name;
    std::string InputCode;  // a corpus code (Corpus.h)
    std::function<std::string(std::string_view)> Convert;
    std::string RivalName;
    std::vector<std::string> Rival;  // its arguments; "{input}" stands for the input file
    // Where our output and the rival's differ by a choice both readers accept.
    std::function<std::string(std::string)> NormalizeOurs;
};

const std::vector<CodesDirection>& CodesDirections();

// The direction called `name`, or null.
const CodesDirection* FindCodesDirection(std::string_view name);

}  // namespace bench
