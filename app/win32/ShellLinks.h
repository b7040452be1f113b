#pragma once
#include <string>

// The target of a shortcut file, through the shell's link object (the UNC form preferred);
// empty when anything fails.
std::string ResolveShortcut(const std::string& path);
