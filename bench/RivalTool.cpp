/*
 * Puts bytes in a temporary file and times shell commands reading it by wall clock, shell start-up
 * included.
 */
#include "bench/RivalTool.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

TempInput::TempInput(std::string_view name, std::string_view bytes) {
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps benchmarks running at once from overwriting each other's files.
    FPath = std::string(folder ? folder : "/tmp") + "/tess-bench-" + std::to_string(getpid()) + "-" + std::string(name);
    // The unnamed stream closes as this statement ends, so the bytes are written out before a
    // command reads them.
    std::ofstream(FPath, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempInput::~TempInput() {
    std::remove(FPath.c_str());
}

bool ToolInstalled(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

double TimeTool(const std::string& command, const TempInput& input, int runs) {
    const std::string line = command + " < '" + input.Path() + "' > /dev/null";
    // Stays -1 if `runs` is below 1; times of 3, 2 and 4 seconds give 2.
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(line.c_str()) != 0) return -1;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

}  // namespace bench
