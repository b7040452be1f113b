#pragma once
#include <array>
#include <vector>

#include "framework/core/Color.h"

// The colour arithmetic of the image utilities: mixing, saturation, and the colour ramps of
// gradients with their cache.

// Colour 1's share is `weight` per cent below 100 and per mille from 100 on (150 means 15 %);
// system colours are mixed by their current values.
TColor Blend(TColor color1, TColor color2, int weight);
// The saturation 0..255 of a colour (not resolved when it is a system colour); 200 for a colour
// whose red, green and blue are all below 160.
int GetHSV(TColor color);

// The colours of a gradient of `length` lines from c1 to c2 (RGB colours): both ends exact,
// every step rounded to the nearest value. A ramp of one line is the midpoint.
std::vector<TColor> MakeGradientRamp(int length, TColor c1, TColor c2);

// The 16 most recently built ramps, process-wide: a new ramp replaces the one built longest ago,
// however often that one was used.
inline constexpr int GradientSlots = 16;
struct TGradientCache {
    std::array<std::vector<TColor>, GradientSlots> Slots;
    int NextGradientSlot = 0;
};
TGradientCache& GradientCache();
int FindGradient(int length, TColor c1, TColor c2);    // the slot holding the ramp, or -1
int CreateGradient(int length, TColor c1, TColor c2);  // builds it into the next slot
int GetGradient(int length, TColor c1, TColor c2);     // found, else built
