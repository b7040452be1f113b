#pragma once
#include <string>
#include <vector>

#include "theme/tools/themegen/Picture.h"
#include "theme/tools/themegen/ThemeDescription.h"

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 to 21.
double ContrastRatio(TRgb A, TRgb B);

constexpr double MinimumTextContrast = 4.5;

// One line for every rule of the theme whose text falls below the minimum somewhere on its
// frames; empty when the theme reads well.
std::vector<std::string> ContrastFailures(const TThemeDescription& Theme);
