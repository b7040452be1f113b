#pragma once
#include <string>

// The file version a program file's version resource gives in its Japanese string table
// (language 0x0411, code page 932), or "" when it has none.
std::string FileVersionText(const std::string& path);
