#pragma once
#include <source_location>
#include <string>

#include "framework/base/Exception.h"

class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// Raises EAssertionFailed when Condition is false, its message followed by the source file and
// line of the call: "Message (File.cpp, line 42)".
void Assert(bool Condition, const std::string& Message,
            std::source_location Where = std::source_location::current());
