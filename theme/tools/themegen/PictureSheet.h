#pragma once
#include "theme/tools/themegen/Picture.h"
#include "theme/tools/themegen/ThemeDescription.h"

// One picture for a person to review a theme on: every picture of the theme, labelled with its
// section, key and entry, its frames cut apart, magnified and numbered.
TPicture PictureSheet(const TThemeDescription& Theme);
