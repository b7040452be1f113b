// The file grep as a program of its own, so that it can be timed as a whole process beside the
// command-line grep: `grep_driver PATTERN FILE` searches the file (the pattern in Shift-JIS, as
// the user types it) and writes the number of matching lines, as `grep -c` does. Exits 0 when a
// line matched, 1 when none did and 2 on an error, as grep does.
#include <cstdio>
#include <exception>
#include <string>

#include "textlib/grep/Grep.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: grep_driver PATTERN FILE\n");
        return 2;
    }
    try {
        TGrep grep;
        grep.SetRegExp(argv[1]);
        long lines = 0;
        grep.OnMatch = [&lines](TGrep&, const RE_LineInfo_t&) { ++lines; };
        grep.GrepProc(argv[2]);
        std::printf("%ld\n", lines);
        return lines > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grep_driver: %s\n", error.what());
        return 2;
    }
}
