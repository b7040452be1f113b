#pragma once
#include <string>

// The system's folder picker captioned with `caption`, limited to the file-system folders under
// `root` (all of them when empty), starting at `directory`. Answers whether a folder was chosen,
// and then puts its path in `directory`.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory);
