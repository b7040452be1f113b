// The plain-text search as a program of its own, timed as a whole process beside grep -F:
//   search_driver MODE PATTERN FILE
// searches the file (the pattern in Shift-JIS) from its start to its end and writes the number of
// lines that hold a match, as grep -c does. Exits 0 when a line matched, 1 when none did and 2 on
// an error, as grep does.
#include <cstdio>
#include <exception>
#include <string_view>

#include "bench/SearchModes.h"
#include "bench/drivers/DriverFiles.h"
#include "editor/SearchTables.h"

int main(int argc, char** argv) {
    const bench::SearchMode* mode = argc == 4 ? bench::FindSearchMode(argv[1]) : nullptr;
    if (!mode) {
        std::fprintf(stderr, "usage: search_driver exact|case|width PATTERN FILE\n");
        return 2;
    }
    try {
        search::InitSearchTables();
        const bench::MappedFile file(argv[3]);
        const std::string_view text = file.Bytes();
        long lines = 0;
        std::size_t countedTo = 0, line = 0, lastLine = static_cast<std::size_t>(-1);
        TSearchInfo info{0, 0};
        while (SearchText(text, info, argv[2], mode->Options)) {
            const auto start = static_cast<std::size_t>(info.Start);
            for (; countedTo < start; ++countedTo) line += text[countedTo] == '\n';
            if (line != lastLine) ++lines;
            lastLine = line;
        }
        std::printf("%ld\n", lines);
        return lines > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "search_driver: %s\n", error.what());
        return 2;
    }
}
