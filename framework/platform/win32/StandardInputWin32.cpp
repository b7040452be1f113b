#include "framework/platform/StandardInput.h"

#include <windows.h>

#include "framework/platform/OSError.h"

namespace platform {

bool ReadStandardInputByte(char& c) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        RaiseLastOSError("cannot read the standard input");
    }
    DWORD n = 0;
    if (!ReadFile(input, &c, 1, &n, nullptr)) {
        // A pipe whose writer has gone is the end of the input.
        if (GetLastError() == ERROR_BROKEN_PIPE) return false;
        RaiseLastOSError("cannot read the standard input");
    }
    return n == 1;
}

}  // namespace platform
