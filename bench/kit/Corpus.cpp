/*
 * Hands out the path or the bytes of the corpus in a named code. ReadCorpus goes through
 * CorpusPath, which checks the name, has the script run once and then confirms that the file
 * exists.
 */
#include "bench/kit/Corpus.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "bench/kit/Process.h"
#include "framework/platform/Files.h"

namespace bench {
namespace {

// Runs the script once per process; it does nothing when the corpus is already there.
void MakeCorpus() {
    // If the run throws, call_once leaves the flag unset and the next request tries again.
    static std::once_flag made;
    std::call_once(made, [] {
        const Command make{{"bash", TESS_BENCH_SOURCE_DIR "/make-corpus.sh", TESS_BENCH_CORPUS_DIR}, {}};
        // The script's output goes to standard error, apart from what the benchmark prints on
        // standard output.
        RunTimed(make, "/dev/null", "/dev/stderr");
    });
}

}  // namespace

const std::string& CorpusPath(const std::string& code) {
    static const std::map<std::string, std::string> paths = [] {
        std::map<std::string, std::string> p;
        for (const char* c : {"sjis", "euc", "jis", "utf8", "utf16le", "utf16be"})
            p[c] = std::string(TESS_BENCH_CORPUS_DIR "/ja.") + c;
        return p;
    }();
    const auto found = paths.find(code);
    // An unknown code is turned down before the script is started.
    if (found == paths.end()) throw std::runtime_error("no corpus in the code " + code);
    MakeCorpus();
    if (!std::filesystem::exists(found->second)) throw std::runtime_error(found->second + " was not made");
    return found->second;
}

std::string ReadCorpus(const std::string& code) {
    return platform::ReadWholeFile(CorpusPath(code));
}

}  // namespace bench
