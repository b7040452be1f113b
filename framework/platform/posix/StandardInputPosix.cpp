/*
 * Reads standard input byte by byte without a buffer; false means the end of input, and a read
 * interrupted by a signal starts again.
 */
#include "framework/platform/StandardInput.h"

#include <unistd.h>

#include <cerrno>

#include "framework/platform/OSError.h"

namespace platform {

bool ReadStandardInputByte(char& c) {
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseLastOSError("cannot read the standard input");
        return n == 1;
    }
}

}  // namespace platform
