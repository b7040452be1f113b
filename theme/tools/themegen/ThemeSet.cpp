/*
 * Builds the full list of themes anew on each call: two standard themes from two looks, then five
 * probe themes of different kinds. Order and names matter, because tests take the first two by
 * index and pick probes by the prefix "probe".
 */
#include "theme/tools/themegen/ThemeSet.h"

#include "theme/tools/themegen/ProbeTheme.h"
#include "theme/tools/themegen/StandardTheme.h"

std::vector<TThemeDescription> GeneratedThemes() {
    std::vector<TThemeDescription> themes;
    themes.push_back(MakeStandardTheme("product", ProductLook()));
    themes.push_back(MakeStandardTheme("variant", VariantLook()));
    themes.push_back(MakeProbeTheme("probe", TProbeKind::Standard));
    themes.push_back(MakeProbeTheme("probe-strips", TProbeKind::CheckAndRadioStrips));
    themes.push_back(MakeProbeTheme("probe-tabpane", TProbeKind::TabPaneStyle));
    themes.push_back(MakeProbeTheme("probe-flatcombo", TProbeKind::FlatCombo));
    themes.push_back(MakeProbeTheme("probe-minimal", TProbeKind::BordersColoursButtons));
    return themes;
}
