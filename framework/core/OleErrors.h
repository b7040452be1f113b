#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "framework/base/Exception.h"

// The failures of automation calls.
class EOleError : public Exception {
public:
    using Exception::Exception;
};

// A failed automation call with the system's result code.
class EOleSysError : public EOleError {
public:
    EOleSysError(std::string message, std::int32_t errorCode) : EOleError(std::move(message)), ErrorCode(errorCode) {}
    std::int32_t ErrorCode;
};

// An exception the automation server raised and described itself: its description is the
// message.
class EOleException : public EOleSysError {
public:
    EOleException(std::string message, std::int32_t errorCode, std::string source, std::string helpFile,
                  std::int32_t helpContext)
        : EOleSysError(std::move(message), errorCode),
          Source(std::move(source)),
          HelpFile(std::move(helpFile)),
          HelpContext(helpContext) {}
    std::string Source;
    std::string HelpFile;
    std::int32_t HelpContext;
};
