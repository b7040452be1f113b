// The grep command as a program of its own, so that it can be timed as a whole process beside
// `grep -rnE`: `grep_tree_driver PATTERN FOLDER MASK` searches every file below the folder whose
// name matches the mask (the pattern in Shift-JIS, as the user types it), adds the hit lines to
// a result page and writes the page's text. Exits 0 when a line matched, 1 when none did and 2
// on an error, as grep does.
#include <cstdio>
#include <exception>

#include "bench/GrepResultPage.h"
#include "bench/drivers/DriverFiles.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: grep_tree_driver PATTERN FOLDER MASK\n");
        return 2;
    }
    try {
        const bench::GrepResult result = bench::GrepIntoResultPage(argv[1], argv[2], argv[3], bench::WriteToStandardOutput);
        return result.Lines > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grep_tree_driver: %s\n", error.what());
        return 2;
    }
}
