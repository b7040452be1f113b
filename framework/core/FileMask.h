#pragma once
#include <string>
#include <string_view>

#include "framework/base/Exception.h"

// A mask that cannot be read, such as one with an unclosed "[".
class EMaskException : public Exception {
public:
    using Exception::Exception;
};

// True when the whole file name matches the mask: "*" any run of characters, "?" one character,
// "[...]" one character of a set ("a-z" ranges, "!" first negates), every other character itself
// without regard to ASCII case. A double-byte character counts as one character everywhere.
bool MatchesMask(std::string_view fileName, std::string_view mask);
