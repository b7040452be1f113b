#pragma once
#include <string>
#include <string_view>

#include "textlib/codes/CodeNumbers.h"

namespace codes {

// The kind of the first line end of the text: RC_CRLF, RC_CR, RC_LF, or RC_NONE.
int ReturnCodeCheck(std::string_view text);

// Replaces every line end of the kind the first one has with the target's sequence; line ends
// of other kinds stay. A target outside RC_CRLF..RC_LF leaves the text unchanged.
std::string ConvertReturnCode(std::string_view text, int target);

// The same with the source kind given.
std::string StrictConvertReturnCode(std::string_view text, int source, int target);

}  // namespace codes
