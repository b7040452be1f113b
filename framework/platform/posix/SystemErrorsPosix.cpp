#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/platform/SystemErrors.h"

namespace platform {

int LastErrorCode() { return errno; }

std::string ErrorText(int code) {
    char buffer[256] = {};
    // The GNU form answers its own text, which may not be the buffer.
    return ::strerror_r(code, buffer, sizeof buffer);
}

void ShowErrorText(const std::string&, const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace platform
