/*
 * Makes hidden windows that pass their messages to a method. AllocateHWnd registers the shared
 * window class when needed, hangs a heap copy of the method on the window's user data and notes
 * the window in a list. UtilityWindowProc reads the method from there for each message, and
 * DeallocateHWnd checks the list before it undoes both.
 */
#include "framework/ui/UtilityWindow.h"

#include <algorithm>
#include <vector>

#include "framework/core/InvalidPointer.h"
#include "framework/ui/Application.h"

namespace {

const char UtilityWindowClass[] = "TPUtilWindow";

// The windows handed out and not yet given back: only these are ours to destroy.
std::vector<HWND>& LiveWindows() {
    static std::vector<HWND> windows;
    return windows;
}

LRESULT CALLBACK UtilityWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* method = reinterpret_cast<TWndMethod*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // No method is attached yet while CreateWindowExA runs, nor once DeallocateHWnd has cleared
    // it, so messages of those moments get the default handling.
    if (!method) return DefWindowProcA(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    try {
        (*method)(message);
    } catch (...) {
        if (Application) Application->HandleException(nullptr);
    }
    return message.Result;
}

}  // namespace

HWND AllocateHWnd(const TWndMethod& method) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing{};
    if (!GetClassInfoA(instance, UtilityWindowClass, &existing)) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = UtilityWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = UtilityWindowClass;
        RegisterClassA(&windowClass);
    }
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, UtilityWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  instance, nullptr);
    // The copy belongs to the window until DeallocateHWnd deletes it, so the caller's own method
    // object need not live on.
    if (window && method) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TWndMethod(method)));
    if (window) LiveWindows().push_back(window);
    return window;
}

void DeallocateHWnd(HWND window) {
    if (!window) return;
    auto& live = LiveWindows();
    auto it = std::find(live.begin(), live.end(), window);
    if (it == live.end()) throw EInvalidPointer();
    live.erase(it);
    auto* method = reinterpret_cast<TWndMethod*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Cleared before DestroyWindow, whose own messages would otherwise still reach the method; the
    // copy is deleted last, when the window can no longer call it.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    delete method;
}
