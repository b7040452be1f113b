#pragma once
// What the theme benchmarks under Wine share: running the thread's pending messages, and the
// window class of their plain top-level windows.
#include "framework/ui/WinApi.h"

#include "theme/data/win32/SkinManage.h"

namespace themebench {

inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A class of plain windows filled with the face colour; null when it cannot be registered.
inline const char* PlainWindowClass() {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = myinstance;
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        cls.lpszClassName = "TessBenchPlainWindow";
        return RegisterClassA(&cls) != 0;
    }();
    return registered ? "TessBenchPlainWindow" : nullptr;
}

}  // namespace themebench
