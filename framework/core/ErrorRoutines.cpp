/*
 * Raises the framework's common exceptions and turns the system's last error code into an EOSError
 * with its text.
 */
#include "framework/core/ErrorRoutines.h"

#include "framework/core/Format.h"
#include "framework/platform/OSError.h"
#include "framework/platform/SystemErrors.h"

void Abort() { throw EAbort(); }

void OutOfMemoryError() { throw EOutOfMemory(); }

void RaiseLastWin32Error() {
    // Read before anything else, since later system calls may overwrite the thread's last error.
    const int code = platform::LastErrorCode();
    if (code == 0) throw platform::EOSError("A Win32 API function failed", 0);
    const std::string reason = SysErrorMessage(code);
    throw platform::EOSError(Format("Win32 Error.  Code: %d.\n%s", {code, reason}), code, reason);
}

bool Win32Check(bool retVal) {
    if (!retVal) RaiseLastWin32Error();
    return retVal;
}

std::string SysErrorMessage(int errorCode) { return platform::ErrorText(errorCode); }
