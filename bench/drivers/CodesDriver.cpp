// The benchmarks' driver for a whole-text conversion, timed as a whole process beside iconv:
//   codes_driver DIRECTION FILE
// reads FILE, converts it as the editor converts an opened file (one whole text in, one whole
// text out) and writes the result to standard output.
#include <cstdio>
#include <stdexcept>

#include "bench/CodesDirections.h"
#include "bench/drivers/DriverFiles.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: codes_driver DIRECTION FILE\n");
        return 2;
    }
    const bench::CodesDirection* direction = bench::FindCodesDirection(argv[1]);
    if (!direction) {
        std::fprintf(stderr, "codes_driver: no conversion called %s\n", argv[1]);
        return 2;
    }
    try {
        const bench::MappedFile input(argv[2]);
        bench::WriteToStandardOutput(direction->Convert(input.Bytes()).Bytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "codes_driver: %s\n", error.what());
        return 1;
    }
    return 0;
}
