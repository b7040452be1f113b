#pragma once
// A user's thumb drag, played on a thread of its own while the test's thread handles its messages
// (the bar's owner tracks a drag in a loop of its own, which the test's thread runs).
#include "framework/ui/WinApi.h"

#include <atomic>
#include <functional>
#include <thread>

#include "framework/ui/testkit/GuiTestKit.h"

namespace overlaykit {

// The press and the release are real input, at the thumb and at the drag's end. The moves between
// them are posted to `tracker`, the window that tracks the drag, each with its own point, once the
// test's thread has taken the press: under Wine the display reports the pointer's earlier
// positions late, as moves of their own, and such a move handled after the last one would leave the
// drag short of where the user took it. The pointer stays where it was pressed until the release,
// so what the display reports late is where the pointer already is, which is no move.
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
            for (int step = 1; step <= 4; ++step) {
                POINT at{grab.x, grab.y + moved * step / 4};
                ScreenToClient(tracker, &at);
                PostMessageA(tracker, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            }
            // The user lets go once the drag has begun: a release before the tracker has the mouse
            // goes to whatever window lies under the pointer, and the drag would wait for it.
            WaitFor([tracker, test] {
                GUITHREADINFO info{};
                info.cbSize = sizeof info;
                return GetGUIThreadInfo(test, &info) && info.hwndCapture == tracker;
            });
            const POINT last{grab.x, grab.y + moved};
            if (end)
                end(last);
            else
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
