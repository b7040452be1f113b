#pragma once
#include <string>
#include <vector>

#include "theme/tools/themegen/ThemeDescription.h"

// Every theme the build makes, by the base name of its file.
std::vector<TThemeDescription> GeneratedThemes();
