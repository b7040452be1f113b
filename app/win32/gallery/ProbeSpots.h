#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/gallery/WindowCamera.h"
#include "theme/testkit/ProbeColour.h"

// Places of a window's picture, away from any text, where the probe theme must show a known
// slice of a known frame of a known picture.
namespace gallery {

struct TSpot {
    std::string Place;
    int X = 0, Y = 0;
    TProbeHit Expected;
};

struct TSpotResult {
    TSpot Spot;
    std::optional<TProbeHit> Got;
    std::uint32_t Colour = 0;  // what the picture holds there
    bool Passed() const { return Got && *Got == Spot.Expected; }
};

// The four borders of a themed window, active.
std::vector<TSpot> BorderSpots(const TShot& shot);
// The menu bar's free end beside the borders.
std::vector<TSpot> MenuBarSpots(const TShot& shot);
// A tab control's current tab and first other tab (their top edges) and its page's frame.
std::vector<TSpot> TabSpots(const TShot& shot, HWND tabs);
// A control's vertical scroll bar where the system keeps it: its up arrow, its thumb above the
// grip and its track below the thumb.
std::vector<TSpot> VerticalBarSpots(const TShot& shot, HWND control);
// An open drop-down's border.
std::vector<TSpot> DropDownSpots(const TShot& shot);

std::vector<TSpotResult> Probe(const TShot& shot, const std::vector<TSpot>& spots);
// "top.bmp frame 1 top edge", or "no probe colour (#RRGGBB)".
std::string Describe(const std::optional<TProbeHit>& hit, std::uint32_t colour = 0);

}  // namespace gallery
