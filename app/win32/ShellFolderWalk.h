#pragma once
#include <string>

#include "app/GrepRun.h"

// The grep's walk through the shell's folders: every item below the folder, hidden ones
// included, in the order the shell gives them, each with its parsing name (the full path). A
// folder the shell cannot parse or bind has no entries.
void WalkShellFolder(const std::string& folder, const TFolderVisit& visit);
