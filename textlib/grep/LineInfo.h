#pragma once
#include <string>

// A line that holds a match: its text without the line end, and its 1-based number.
struct RE_LineInfo_t {
    std::string Line;
    int LineNo = 0;
};
