#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The whole-text conversions the benchmarks time, each with the corpus code it reads and the
// command-line tool that does the same conversion.
class TMemoryStream;

namespace bench {

// A converted text where the conversion left it: a string, or the stream it wrote.
struct Converted {
    std::string Text;
    std::shared_ptr<TMemoryStream> Stream;
    std::string_view Bytes() const;
};

struct CodesDirection {
    std::string Name;
    std::string InputCode;  // a corpus code (Corpus.h)
    std::function<Converted(std::string_view)> Convert;
    std::string RivalName;
    std::vector<std::string> Rival;  // its arguments; "{input}" stands for the input file
    // Where our output and the rival's differ by a choice both readers accept.
    std::function<std::string(std::string)> NormalizeOurs;
};

const std::vector<CodesDirection>& CodesDirections();

// The direction called `name`, or null.
const CodesDirection* FindCodesDirection(std::string_view name);

}  // namespace bench
