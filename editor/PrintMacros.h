#pragma once
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

// What the header and footer macros stand for.
struct TPrintMacroValues {
    std::string FileName;
    int Page = 0;
    TDateTime Now = 0;
};

// '%' and the character after it: F the file name without its folder, f the whole path, d, m
// and y today's day, month and year (no leading zeros), p the page number, t the time in the
// system's format; '%' and any other character give that character; a final '%' ends the text.
std::string ExpandPrintMacros(std::string_view text, const TPrintMacroValues& values);
