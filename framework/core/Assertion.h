#pragma once
#include <string>

#include "framework/base/Exception.h"

class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// Raises EAssertionFailed when Condition is false, its message followed by the source file and
// line of the call: "Message (File.cpp, line 42)". (The builtins stand in for std::source_location,
// which the clang of the native build does not offer.)
void Assert(bool Condition, const std::string& Message, const char* File = __builtin_FILE(), int Line = __builtin_LINE());
