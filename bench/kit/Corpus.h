#pragma once
#include <string>

// About 80 MB of real Japanese text for the benchmarks: the Japanese manual pages of a Debian
// package, kept to the characters every compared code holds the same way, repeated, with CR LF
// line ends. Made by make-corpus.sh on first use and cached in the build folder, before anything
// is timed.
namespace bench {

// The corpus file in one code: "sjis", "euc", "jis", "utf8", "utf16le" or "utf16be" (the UTF-16
// forms without a byte-order mark). Throws std::runtime_error when it cannot be made.
const std::string& CorpusPath(const std::string& code);

// The bytes of that file.
std::string ReadCorpus(const std::string& code);

}  // namespace bench
