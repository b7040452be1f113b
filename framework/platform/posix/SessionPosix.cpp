/*
 * Reads the program's arguments back from the proc file system and rings the terminal's bell.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "framework/platform/Session.h"

namespace platform {

std::vector<std::string> CommandLineArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> result;
    for (std::size_t start = 0; start < all.size();) {
        // A zero byte ends each argument, so an empty one survives as an empty string between two
        // zeros.
        const std::size_t end = all.find('\0', start);
        result.push_back(all.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

void SoundBell() {
    // Redirected error output gets no stray control byte.
    if (::isatty(STDERR_FILENO)) std::fputc('\a', stderr);
}

}  // namespace platform
