/*
 * Throws when a condition is false, cutting the path at its last slash or backslash:
 * "src/ui/Form.cpp" is reported as "Form.cpp".
 */
#include "framework/core/Assertion.h"

#include <string_view>

void Assert(bool Condition, const std::string& Message, const char* File, int Line) {
    if (Condition) return;
    std::string_view file = File;
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    throw EAssertionFailed(Message + " (" + std::string(file) + ", line " + std::to_string(Line) + ")");
}
