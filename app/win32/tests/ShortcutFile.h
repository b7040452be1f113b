#pragma once
#include <string>

// Makes a shortcut file at `link` that points at `target`, through the shell's link object.
bool MakeShortcut(const std::string& link, const std::string& target);
