#pragma once
#include <string>

#include "framework/base/Exception.h"

// The silent exception: a handler that shows errors passes it over.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// The memory manager could not give the memory asked for.
class EOutOfMemory : public Exception {
public:
    explicit EOutOfMemory(std::string message = "Out of memory") : Exception(std::move(message)) {}
};

[[noreturn]] void Abort();
[[noreturn]] void OutOfMemoryError();
// Raises the operating system's failure (platform::EOSError) for the calling thread's last error.
[[noreturn]] void RaiseLastWin32Error();
// `retVal` unchanged; raises the last error when it is false.
bool Win32Check(bool retVal);
// The system's own words for an error code.
std::string SysErrorMessage(int errorCode);
