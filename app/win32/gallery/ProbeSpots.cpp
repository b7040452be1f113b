/*
 * Works out which pixels of a window's picture to look at and what the probe theme must have drawn
 * there, then reads them. The functions ending in Spots turn a window's layout into points counted
 * from the top left of its picture, each with the picture, frame and slice expected. Probe takes
 * such a list and decodes the colour at each point, and Describe puts an expected or a found hit
 * into words. The tab and scroll bar spots ask the live controls for their layout, so they must be
 * worked out while the window still stands as it was photographed.
 */
#include "app/win32/gallery/ProbeSpots.h"

#include <commctrl.h>

#include <cstdio>
#include <tuple>

#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"

namespace gallery {

namespace {

TProbeHit Centre(const char* picture, int frame = 1) { return {picture, frame, TProbeSlice::Centre}; }

// Where a point of a child window lies in the picture of its top-level window.
POINT InPicture(const TShot& shot, HWND child, POINT at) {
    // Goes by way of screen coordinates: a point at (130, 250) on the screen, in a window whose
    // corner is at (100, 200), lies at (30, 50) in the picture.
    MapWindowPoints(child, nullptr, &at, 1);
    RECT box{};
    GetWindowRect(shot.Window, &box);
    return {at.x - box.left, at.y - box.top};
}

// Null when there is no theme manager, or when what it finds for the window is not a TDovUrurForm;
// MenuBarSpots then gives no spots.
TDovUrurForm* SkinnerOf(HWND window) {
    return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(window)) : nullptr;
}

}  // namespace

std::vector<TSpot> BorderSpots(const TShot& shot) {
    const int w = shot.Picture.Width, h = shot.Picture.Height;
    // One pixel in from each outer edge: in a picture 800 wide the last column is 799, so the
    // right border is read at 798.
    return {{"left border", 1, h / 2, Centre("left.bmp")},
            {"right border", w - 2, h / 2, Centre("right.bmp")},
            {"bottom border", w / 2, h - 2, Centre("bottom.bmp")},
            {"caption's top", w / 2, 1, Centre("top.bmp")}};
}

std::vector<TSpot> MenuBarSpots(const TShot& shot) {
    TDovUrurForm* skinner = SkinnerOf(shot.Window);
    if (!skinner) return {};
    // Measured inwards from the skinner's frame: with a width of 800, FrameRight 4 and FrameTop 23
    // the spot is (793, 27).
    return {{"menu bar's free end", shot.Picture.Width - skinner->FrameRight - 3, skinner->FrameTop + 4,
             {"menubar.bmp", 1, TProbeSlice::Right}}};
}

std::vector<TSpot> TabSpots(const TShot& shot, HWND tabs) {
    std::vector<TSpot> spots;
    const int current = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    // The first tab that is not current: tab 1 when tab 0 is current, otherwise tab 0.
    const int other = current == 0 ? 1 : 0;
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    // The current tab wears the picture's second frame, the others its first.
    for (const auto& [index, frame, place] : {std::tuple{current, 2, "current tab's top edge"}, std::tuple{other, 1, "other tab's top edge"}}) {
        RECT tab{};
        // Drops a tab that is not there: index -1 when none is current, or index 1 when the
        // control has a single tab.
        if (index < 0 || index >= count || !SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab)))
            continue;
        const POINT at = InPicture(shot, tabs, {(tab.left + tab.right) / 2, tab.top + 2});
        spots.push_back({place, at.x, at.y, {"tabs.bmp", frame, TProbeSlice::Top}});
    }
    RECT client{};
    GetClientRect(tabs, &client);
    const POINT edge = InPicture(shot, tabs, {1, (client.top + client.bottom) / 2 + 40});
    spots.push_back({"page frame's left edge", edge.x, edge.y, {"tabborder.bmp", 1, TProbeSlice::Left}});
    return spots;
}

std::vector<TSpot> VerticalBarSpots(const TShot& shot, HWND control) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    // The first state is that of the bar as a whole; a hidden bar gives no spots rather than spots
    // that must fail.
    if (!GetScrollBarInfo(control, OBJID_VSCROLL, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return {};
    RECT box{};
    GetWindowRect(shot.Window, &box);
    const RECT& bar = info.rcScrollBar;
    const int x = (bar.left + bar.right) / 2 - box.left, top = bar.top - box.top, arrow = GetSystemMetrics(SM_CYVSCROLL);
    // The thumb's ends are counted from the top of the bar, so the bar's own top is added to bring
    // them into the picture.
    const int thumbTop = top + info.xyThumbTop, thumbBottom = top + info.xyThumbBottom;
    const int trackEnd = bar.bottom - box.top - arrow;
    // With the bar from 100 to 400, arrows of 17 and the thumb from 117 to 157, the spots lie at
    // 108, 127 and 270. A quarter of the way down the thumb stays clear of the grip in its middle.
    return {{"scroll bar's up arrow", x, top + arrow / 2, Centre("scrollbar.bmp", 9)},
            {"scroll bar's thumb", x, thumbTop + (thumbBottom - thumbTop) / 4, Centre("vthumb.bmp")},
            {"scroll bar's track", x, (thumbBottom + trackEnd) / 2, Centre("vscroll.bmp")}};
}

std::vector<TSpot> DropDownSpots(const TShot& shot) {
    return {{"drop-down's left border", 1, shot.Picture.Height / 2, {"menubg.bmp", 1, TProbeSlice::Left}}};
}

std::vector<TSpotResult> Probe(const TShot& shot, const std::vector<TSpot>& spots) {
    std::vector<TSpotResult> results;
    for (const TSpot& spot : spots) {
        TSpotResult result;
        result.Spot = spot;
        // A spot outside the picture still yields a result, with no hit and colour 0, so it counts
        // as not passed instead of vanishing from the report.
        if (spot.X >= 0 && spot.Y >= 0 && spot.X < shot.Picture.Width && spot.Y < shot.Picture.Height)
        {
            result.Colour = shot.Picture.At(spot.X, spot.Y);
            result.Got = DecodeProbeColour(result.Colour);
        }
        results.push_back(result);
    }
    return results;
}

std::string Describe(const std::optional<TProbeHit>& hit, std::uint32_t colour) {
    if (hit) return hit->Picture + " frame " + std::to_string(hit->Frame) + " " + ProbeSliceName(hit->Slice);
    char text[40];
    // Six digits is the least width, not the most: a value using all 32 bits prints eight, 27
    // characters in all, which still fits the buffer.
    std::snprintf(text, sizeof text, "no probe colour (#%06X)", static_cast<unsigned>(colour));
    return text;
}

}  // namespace gallery
