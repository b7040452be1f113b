#pragma once
#include <string>

#include "framework/base/Exception.h"

// A failed input or output operation of the run-time library: a file or folder the operating
// system refused. ErrorCode is the system's own code (GetLastError on Windows, errno on POSIX).
class EInOutError : public Exception {
public:
    explicit EInOutError(int errorCode) : Exception("I/O error " + std::to_string(errorCode)), ErrorCode(errorCode) {}
    int ErrorCode;
};
