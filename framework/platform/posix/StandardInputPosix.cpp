#include "framework/platform/StandardInput.h"

#include <unistd.h>

#include <cerrno>

#include "framework/platform/OSError.h"

namespace platform {

bool ReadStandardInputLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseLastOSError("cannot read the standard input");
        if (n == 0) return any;
        any = true;
        if (c == '\n') break;
        line += c;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace platform
