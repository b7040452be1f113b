#pragma once
#include <functional>
#include <string>
#include <string_view>

// The grep command's work without its windows, shared by the benchmark and its driver program:
// the files below the folder whose names match the mask, searched one after another, each hit
// line ("path(n)  :line", every match) added to a read-only result page as it is found. The page
// colours as plain text, as the program's new pages do.
namespace bench {

struct GrepResult {
    int Lines = 0;
};

// Throws on a pattern the engine refuses. `writeText`, when given, then receives the page's text,
// each line ended by CR LF as every line the grep adds is, piece by piece, as a program writes
// what it found.
GrepResult GrepIntoResultPage(const std::string& pattern, const std::string& folder, const std::string& mask,
                              const std::function<void(std::string_view)>& writeText = nullptr);

}  // namespace bench
