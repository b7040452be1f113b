/*
 * Compares two rectangles that Windows reports in screen coordinates, the bar's from
 * GetScrollBarInfo and the overlay's from GetWindowRect, so no conversion is needed. Visibility is
 * settled before position, and a mismatch in either comes back as a failed assertion whose text
 * gives both sides. Nothing here pumps messages, so the answer holds for the moment of the call.
 */
#pragma once
// Whether a scroll-bar overlay lies exactly over the bar it stands for, as the screen has them.
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <string>

#include "theme/controls/win32/OverlayScrollbar.h"

namespace overlaykit {

inline RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The overlay lies exactly over a shown bar, and is hidden with a hidden one.
inline ::testing::AssertionResult LiesOnItsBar(TWScrollbar* overlay, HWND host, LONG bar) {
    if (!overlay) return ::testing::AssertionFailure() << "no overlay";
    SCROLLBARINFO info{};
    // GetScrollBarInfo fails unless cbSize holds the structure's size.
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(host, bar, &info)) return ::testing::AssertionFailure() << "no bar information";
    // Entry 0 of rgstate speaks for the bar as a whole. A bar whose rectangle has no area counts
    // as hidden too.
    const bool barShown = (GetWindowLongPtrA(host, GWL_STYLE) & WS_VISIBLE) && !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE) &&
                          info.rcScrollBar.right > info.rcScrollBar.left && info.rcScrollBar.bottom > info.rcScrollBar.top;
    const bool overlayShown = overlay->HandleAllocated() && IsWindowVisible(overlay->Handle());
    if (barShown != overlayShown)
        return ::testing::AssertionFailure() << "bar " << (barShown ? "shown" : "hidden") << ", overlay "
                                             << (overlayShown ? "shown" : "hidden");
    // Both are hidden here, so their rectangles are not compared.
    if (!barShown) return ::testing::AssertionSuccess();
    const RECT placed = ScreenRect(overlay->Handle());
    if (!SameRect(placed, info.rcScrollBar))
        return ::testing::AssertionFailure() << "overlay " << Text(placed) << ", bar " << Text(info.rcScrollBar);
    return ::testing::AssertionSuccess();
}

}  // namespace overlaykit
