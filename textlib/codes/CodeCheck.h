#pragma once
#include <string_view>

#include "textlib/codes/CodeNumbers.h"

namespace codes {

// How many leading bytes the binary test looks at, and how many bytes the UTF-8 test looks at
// from the first byte above 0x7F on.
extern int STRICT_CHECK_LEN;

// Tells ASCII, binary data, JIS, EUC-JP and Shift-JIS apart: CODE_ASCII ... CODE_EUC_OR_SJIS.
int InCodeCheck(std::string_view text);

// Recognises the Unicode byte-order marks and UTF-8 without a mark first, then as InCodeCheck.
int InCodeCheckEx(std::string_view text);

}  // namespace codes
