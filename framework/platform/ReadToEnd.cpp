// Compiled as C++23 (as -std=c++2b, the name every compiler of the build knows; see CMakeLists.txt):
// std::string::resize_and_overwrite is the only way to give a string room that is not filled first.
#include "framework/platform/ReadToEnd.h"

#include <algorithm>

namespace platform {

std::string ReadToEnd(std::size_t expected, std::size_t spare, const std::function<std::ptrdiff_t(char*, std::size_t)>& read,
                      bool* failed) {
    constexpr std::size_t Growth = 65536;
    std::string bytes;
    bytes.reserve(expected + 1 + spare);
    std::size_t room = expected + 1;
    bool ended = false;
    *failed = false;
    while (!ended && !*failed) {
        // The read may not throw from inside: the string's length is settled when it returns.
        const std::size_t kept = bytes.size();
        bytes.resize_and_overwrite(room, [&](char* data, std::size_t size) {
            std::size_t filled = kept;
            while (filled < size) {
                const std::ptrdiff_t got = read(data + filled, size - filled);
                if (got < 0) {
                    *failed = true;
                    break;
                }
                if (got == 0) {
                    ended = true;
                    break;
                }
                filled += static_cast<std::size_t>(got);
            }
            return filled;
        });
        room = std::max(bytes.capacity(), bytes.size() + Growth);
    }
    return bytes;
}

}  // namespace platform
