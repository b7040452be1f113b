#pragma once
#include <windows.h>

namespace automation {

// Raises EOleSysError with the system's text for the result code.
[[noreturn]] void RaiseOleSysError(HRESULT code);
// Raises EOleSysError for a failed result code.
inline void OleCheck(HRESULT code) {
    if (FAILED(code)) RaiseOleSysError(code);
}

}  // namespace automation
