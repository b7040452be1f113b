/*
 * Wraps the system's mouse calls and caches its mouse settings, which the constructor loads by
 * calling SettingChanged with 0.
 */
#include "framework/ui/Mouse.h"

TMouse* Mouse = nullptr;

const TClassInfo& TMouse::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMouse>("TMouse", &TObject::StaticClass());
    return info;
}

TMouse::TMouse() { SettingChanged(0); }

void TMouse::SetCapture(HWND window) {
    if (window) ::SetCapture(window);
    else ReleaseCapture();
}

TPoint TMouse::CursorPos() const {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void TMouse::SetCursorPos(TPoint p) { ::SetCursorPos(p.X, p.Y); }

void TMouse::SettingChanged(int setting) {
    FMousePresent = GetSystemMetrics(SM_MOUSEPRESENT) != 0;
    FWheelPresent = GetSystemMetrics(SM_MOUSEWHEELPRESENT) != 0;
    // Registration is skipped once it has given a nonzero number; a failure leaves 0 and is tried
    // again on the next call.
    if (!FRegWheelMessage) FRegWheelMessage = RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    if (setting == 0 || setting == SPI_SETWHEELSCROLLLINES) {
        UINT lines = 3;
        // If the query fails, the former value stays. The system's "scroll by a page" value,
        // WHEEL_PAGESCROLL, is UINT_MAX and becomes -1 here.
        if (SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) FWheelScrollLines = static_cast<int>(lines);
    }
}
