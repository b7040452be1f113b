#pragma once
#include <string>
#include <string_view>
#include <vector>

// Preparing the text and the pattern of a plain-text search.
namespace search {

// Byte classes of Shift-JIS text: a byte of its own, the first and the second byte of a
// double-byte character. A lead byte before the end, NUL, CR or LF stands alone.
enum TByteClass : char { bcSingle = '0', bcLead = '1', bcTrail = '2' };
std::vector<char> ByteClasses(std::string_view text);

// The pattern with ASCII letters and the lower-case double-byte letters of the case pairs
// turned to upper case.
std::string SearchUpperCase(std::string_view pattern);

// The pattern in full width: double-byte characters as they are, a half-width katakana with the
// sound mark that combines with it as one voiced letter, every other byte its full-width form.
// `chars` becomes the number of characters of the result (a double-byte character counts one).
std::string FullWidthPattern(std::string_view pattern, int& chars);

}  // namespace search
