#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <utility>

// Runs `act` from inside the modal loop the test is about to enter, once the window of class
// `windowClass` is there; gives up (closing nothing) after about five seconds.
class TInsideModal {
public:
    TInsideModal(const char* windowClass, std::function<void(HWND)> act) {
        Class = windowClass;
        Act = std::move(act);
        Tries = 0;
        SetTimer(nullptr, 0, 50, &Fire);
    }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
        HWND window = FindWindowA(Class, nullptr);
        if (!window || !IsWindowVisible(window)) {
            if (++Tries > 100) KillTimer(nullptr, id);
            return;
        }
        KillTimer(nullptr, id);
        Act(window);
    }
    static inline const char* Class = nullptr;
    static inline std::function<void(HWND)> Act;
    static inline int Tries = 0;
};
