#pragma once
// A user's thumb drag, played on a thread of its own while the test's thread handles its messages
// (the bar's owner tracks a drag in a loop of its own, which the test's thread runs).
#include "framework/ui/WinApi.h"

#include <atomic>
#include <functional>
#include <thread>

#include "framework/ui/testkit/GuiTestKit.h"

namespace overlaykit {

// The press is real input, at the thumb. The moves after it and the release at the drag's end are
// posted to `tracker`, the window that tracks the drag, each with its own point, as soon as the
// test's thread has taken the press: under Wine the display reports the pointer's places late, as
// moves of their own, and the tracker ends a drag where the last move it took left it, so a late
// report of the press's place taken before the release would put the drag back where it began. A
// thread takes the messages posted to it before such input, so the drag ends where the user took
// it. The real button is let go once the tracker has taken the release and let go of the mouse.
class TUserThumbDrag {
public:
    // Ends the drag from the user's thread at the drag's end point (by default: the release there).
    using TEnd = std::function<void(POINT)>;

    TUserThumbDrag(HWND tracker, POINT grab, int moved, TEnd end = {}) {
        Pressed = false;
        Released = false;
        FHook = SetWindowsHookExA(WH_GETMESSAGE, &Taken, nullptr, GetCurrentThreadId());
        FUser = std::thread([tracker, grab, moved, end, test = GetCurrentThreadId()] {
            testkit::MouseAtScreen(grab);
            testkit::MouseAtScreen(grab, MOUSEEVENTF_LEFTDOWN);
            WaitFor([] { return Pressed.load(); });
            for (int step = 1; step <= 4; ++step) Post(tracker, WM_MOUSEMOVE, MK_LBUTTON, {grab.x, grab.y + moved * step / 4});
            const POINT last{grab.x, grab.y + moved};
            if (end) {
                // The user ends the drag once it has begun: a release before the tracker has the
                // mouse goes to whatever window lies under the pointer, and the drag would wait for it.
                WaitFor([tracker, test] { return CaptureOf(test) == tracker; });
                end(last);
                return;
            }
            Post(tracker, WM_LBUTTONUP, 0, last);
            WaitFor([tracker, test] { return Released.load() && CaptureOf(test) != tracker; });
            testkit::MouseAtScreen(last, MOUSEEVENTF_LEFTUP);
        });
    }
    ~TUserThumbDrag() {
        FUser.join();
        UnhookWindowsHookEx(FHook);
    }
    TUserThumbDrag(const TUserThumbDrag&) = delete;
    TUserThumbDrag& operator=(const TUserThumbDrag&) = delete;

    // Whether the test's thread has taken the release off its queue.
    static bool Done() { return Released; }
    // Handles this thread's messages until the release is taken (with a bound generous enough for a
    // loaded machine, so that a lost release fails the test rather than hanging it).
    static bool PumpUntilReleased() { return testkit::PumpUntil(&Done, kLimitMs); }

    static constexpr int kLimitMs = 20000;

private:
    static LRESULT CALLBACK Taken(int code, WPARAM removal, LPARAM message) {
        if (code == HC_ACTION && removal == PM_REMOVE) {
            switch (reinterpret_cast<const MSG*>(message)->message) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_NCLBUTTONDOWN:
            case WM_NCLBUTTONDBLCLK: Pressed = true; break;
            case WM_LBUTTONUP:
            case WM_NCLBUTTONUP:
                if (Pressed) Released = true;
                break;
            default: break;
            }
        }
        return CallNextHookEx(nullptr, code, removal, message);
    }

    // Posts a mouse message to `window` at a point of the screen.
    static void Post(HWND window, UINT message, WPARAM keys, POINT screen) {
        ScreenToClient(window, &screen);
        PostMessageA(window, message, keys, MAKELPARAM(screen.x, screen.y));
    }
    static HWND CaptureOf(DWORD thread) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) ? info.hwndCapture : nullptr;
    }

    // Waits on the user's thread for what the test's thread does, with the same bound.
    static void WaitFor(const std::function<bool()>& done) {
        for (int waited = 0; !done() && waited < kLimitMs; waited += 10) Sleep(10);
    }

    static inline std::atomic<bool> Pressed{false};
    static inline std::atomic<bool> Released{false};
    HHOOK FHook = nullptr;
    std::thread FUser;
};

}  // namespace overlaykit
