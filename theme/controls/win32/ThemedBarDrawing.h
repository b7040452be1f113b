#pragma once
#include "framework/ui/WinApi.h"

class TCanvas;
class TSkinControl;
class TSkinData;

// How one scroll bar looks at one moment, along its axis from its start.
struct TBarLook {
    bool Vertical = true;
    bool Enabled = true;
    int Button = 0;  // the length of each arrow button
    int Cell = 0;    // the thickness the parts are drawn with
    int Length = 0;
    int ThumbStart = 0, ThumbEnd = 0;
    int HotPart = -1;
    bool Pressed = false;
    int Limit = 0;  // thumb and grip reaching this far are left out
    bool operator==(const TBarLook&) const = default;
};

// Paints track, arrows, thumb body and grip of a bar from the theme's scroll-bar objects onto a
// canvas whose face is already filled. Nothing without the theme's arrow strip.
void DrawBarParts(TSkinControl& skinner, const TSkinData& data, TCanvas* canvas, const TBarLook& look);
// The theme has the picture every themed scroll bar needs.
bool HasScrollbarPicture(const TSkinData* data);
