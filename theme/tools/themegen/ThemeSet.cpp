#include "theme/tools/themegen/ThemeSet.h"

#include "theme/tools/themegen/StandardTheme.h"

std::vector<TThemeDescription> GeneratedThemes() {
    std::vector<TThemeDescription> themes;
    themes.push_back(MakeStandardTheme("product", ProductLook()));
    themes.push_back(MakeStandardTheme("variant", VariantLook()));
    return themes;
}
