#include "framework/platform/StandardInput.h"

#include <windows.h>

#include "framework/platform/OSError.h"

namespace platform {

bool ReadStandardInputLine(std::string& line) {
    line.clear();
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        RaiseLastOSError("cannot read the standard input");
    }
    bool any = false;
    for (;;) {
        char c = 0;
        DWORD n = 0;
        if (!ReadFile(input, &c, 1, &n, nullptr)) {
            // A pipe whose writer has gone is the end of the input.
            if (GetLastError() == ERROR_BROKEN_PIPE) return any;
            RaiseLastOSError("cannot read the standard input");
        }
        if (n == 0) return any;
        any = true;
        if (c == '\n') break;
        line += c;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace platform
