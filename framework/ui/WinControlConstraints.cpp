#include "framework/ui/WinControl.h"

#include <algorithm>

// Sizes that do not come through SetBounds (the user dragging a form's frame, maximizing, another
// program moving the window) are asked of CanResize and held to the control's Constraints here.
void TWinControl::WMWindowPosChanging(TMessage& message) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(message.LParam);
    // A minimized window keeps the small size the system gives it.
    if (pos && !(pos->flags & SWP_NOSIZE) && !IsIconic(FHandle)) {
        int width = pos->cx, height = pos->cy;
        CheckNewSize(width, height);
        pos->cx = width;
        pos->cy = height;
    }
    DefaultHandler(message);
}

// The limits the system keeps to while the user sizes a window or maximizes it.
void TWinControl::WMGetMinMaxInfo(TMessage& message) {
    DefaultHandler(message);
    auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
    const TSizeConstraints* limits = Constraints();
    if (limits->MinWidth() > 0) info->ptMinTrackSize.x = limits->MinWidth();
    if (limits->MinHeight() > 0) info->ptMinTrackSize.y = limits->MinHeight();
    if (limits->MaxWidth() > 0) {
        info->ptMaxTrackSize.x = limits->MaxWidth();
        info->ptMaxSize.x = std::min<LONG>(info->ptMaxSize.x, limits->MaxWidth());
    }
    if (limits->MaxHeight() > 0) {
        info->ptMaxTrackSize.y = limits->MaxHeight();
        info->ptMaxSize.y = std::min<LONG>(info->ptMaxSize.y, limits->MaxHeight());
    }
}
