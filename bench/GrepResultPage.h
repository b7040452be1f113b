#pragma once
#include <string>

// The grep command's work without its windows, shared by the benchmark and its driver program:
// the files below the folder whose names match the mask, searched one after another, each hit
// line ("path(n)  :line", every match) added to a read-only result page as it is found.
namespace bench {

struct GrepResult {
    std::string PageText;  // the result page's text, lines joined by CR LF
    int Lines = 0;
};

// Throws on a pattern the engine refuses.
GrepResult GrepIntoResultPage(const std::string& pattern, const std::string& folder, const std::string& mask);

}  // namespace bench
