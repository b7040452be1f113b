/*
 * Shows byte strings as hex in failure messages and reads fixture files by name.
 */
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "framework/platform/Files.h"

// Byte strings in failure messages, and the fixture files.
namespace codes::test {

inline std::string Hex(std::string_view bytes) {
    std::string out;
    // Room for two digits, a space and the terminating NUL.
    char buffer[4];
    // Unsigned, since a signed char 82 would widen to FFFFFF82 and no longer fit the buffer.
    for (const unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", c);
        out += buffer;
    }
    return out;
}

inline std::string Fixture(const std::string& name) {
    const std::string separator(1, platform::PathSeparator());
    return platform::ReadWholeFile(std::string(TESS_SOURCE_DIR) + separator + "textlib" + separator + "codes" +
                                   separator + "tests" + separator + "fixtures" + separator + name);
}

}  // namespace codes::test
