#pragma once
#include <string>
#include <string_view>

// The path of a file as a grep hit names it: relative to the searched folder, with "..\" steps
// for a file beside it, and whole when the two share nothing (another drive). Both are made full
// first. Folders and names are compared without regard to case.
std::string RelativeGrepPath(const std::string& path, const std::string& folder);
// The same on paths that are already full.
std::string RelativeFullPath(std::string_view path, std::string_view folder);

// A part of a path: 0 the folder with a backslash, 1 the folder, 2 the file name, 3 the name
// without its extension, 4 the extension with its dot, 5 the extension without its first
// character; anything else "".
std::string FilePathPart(int kind, std::string_view path);
