#pragma once
#include <vector>

#include "theme/tools/themegen/Picture.h"
#include "theme/tools/themegen/ThemeDescription.h"

// The probe themes: the product theme's layout with every slice of every frame painted in the
// probe colour that names it (theme/testkit/ProbeColour.h), and scheme colours that are no probe
// colour and differ from one another.
enum class TProbeKind {
    Standard,
    CheckAndRadioStrips,   // a 12-frame check strip and an 8-frame radio strip
    TabPaneStyle,          // [Tabs] Style 1: the page frame comes from [Tab.Pane]
    FlatCombo,             // [ComboButton] Style 1 and no [SunkEdge]
    BordersColoursButtons  // every optional section left out
};

TThemeDescription MakeProbeTheme(const char* Name, TProbeKind Kind);

// The scheme colours of the probe themes, in the order they are given out.
std::vector<TRgb> ProbeSchemeColours();
