#pragma once
#include <string>
#include <vector>

#include "app/GrepRun.h"

// The script files the macro dialog lists: every item below the folder, folders too, whose name
// matches the mask without regard to case and whose extension holds no "DLL", in the walk's
// order.
std::vector<std::string> CollectMacroFiles(const TFolderWalk& walk, const std::string& folder, const std::string& mask);

// How a chosen script file runs, by its extension compared without regard to case.
enum class TMacroKind { None, DezA, Ruby };
TMacroKind MacroKindOf(const std::string& path);
