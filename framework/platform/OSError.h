#pragma once
#include "framework/base/Exception.h"

namespace platform {

// A failed call into the operating system; the message names what was attempted and why it failed.
class EOSError : public Exception {
public:
    EOSError(std::string message, int errorCode, std::string reason = {})
        : Exception(std::move(message)), ErrorCode(errorCode), Reason(std::move(reason)) {}
    int ErrorCode;
    // The system's own words for the failure, in the user's language: what a program shows.
    std::string Reason;
};

// Builds an EOSError for the calling thread's last system error (errno or GetLastError).
[[noreturn]] void RaiseLastOSError(const std::string& what);

}  // namespace platform
