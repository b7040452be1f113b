#include "app/win32/gallery/WindowCamera.h"

#include <set>

#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinManage.h"

namespace gallery {

namespace {

bool IsThemed(HWND window) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, SkinIsSkinnedMessage, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) && answer == 1;
}

std::set<HWND> VisibleWindowsOfThisThread() {
    std::set<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM into) -> BOOL {
            if (IsWindowVisible(window)) reinterpret_cast<std::set<HWND>*>(into)->insert(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A dialog of the system's template is cancelled by its button (No where it has no Cancel, OK
// where it has neither); the program's forms close.
void Cancel(HWND window) {
    if (!IsWindow(window)) return;
    if (ClassOf(window) != "#32770") {
        PostMessageA(window, WM_CLOSE, 0, 0);
        return;
    }
    int button = IDOK;
    for (int id : {IDCANCEL, IDNO})
        if (GetDlgItem(window, id)) {
            button = id;
            break;
        }
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

// What a running WithNewWindow waits for; the thread's timer finds it by its id. Calls nest
// (a window shown from inside another's `inside`), each with a timer of its own.
struct TWatch {
    std::set<HWND> Before;
    std::function<void(HWND)> Inside;
    HWND Found = nullptr;
    int Ticks = 0;
    int SeenTicks = 0;
    bool Done = false;
};
TWatch* Watches[8];
UINT_PTR WatchTimers[8];
int WatchDepth = 0;

void CALLBACK Look(HWND, UINT, UINT_PTR id, DWORD) {
    int level = WatchDepth - 1;
    while (level >= 0 && WatchTimers[level] != id) --level;
    if (level < 0) return;
    TWatch& watch = *Watches[level];
    if (watch.Done) return;
    ++watch.Ticks;
    if (!watch.Found) {
        for (HWND window : VisibleWindowsOfThisThread())
            if (!watch.Before.count(window) && IsWindowEnabled(window)) watch.Found = window;
    }
    const bool settled = watch.Found && ++watch.SeenTicks >= 6;  // about 300 ms: its first paint
    if (!settled && watch.Ticks < 200) return;
    KillTimer(nullptr, id);
    watch.Done = true;
    if (watch.Found && IsWindow(watch.Found)) {
        watch.Inside(watch.Found);
        Cancel(watch.Found);
    }
}

}  // namespace

TShot Shoot(const std::string& name, HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return {name, window, testkit::CaptureWindowWithFrame(window), IsThemed(window)};
}

void WithNewWindow(const std::function<void()>& open, const std::function<void(HWND)>& inside) {
    if (WatchDepth == 8) return;
    TWatch watch;
    watch.Before = VisibleWindowsOfThisThread();
    watch.Inside = inside;
    Watches[WatchDepth] = &watch;
    WatchTimers[WatchDepth] = SetTimer(nullptr, 0, 50, &Look);
    ++WatchDepth;
    open();
    // A window shown without a loop of its own is waited for here.
    testkit::PumpUntil([&] { return watch.Done; }, 12000);
    if (!watch.Done) KillTimer(nullptr, WatchTimers[WatchDepth - 1]);
    --WatchDepth;
    testkit::PumpUntil([&] { return !watch.Found || !IsWindowVisible(watch.Found); }, 5000);
}

namespace {
TShot* DropDown = nullptr;
bool DropDownTaken = false;

void CALLBACK LookForDropDown(HWND, UINT, UINT_PTR, DWORD) {
    HWND popup = FindWindowA("#32768", nullptr);
    if (DropDownTaken || !popup || !IsWindowVisible(popup)) return;
    DropDownTaken = true;
    // Painted by the menu loop that runs this timer; asked to paint again it would flicker.
    *DropDown = {DropDown->Name, popup, testkit::CaptureWindowWithFrame(popup), IsThemed(popup)};
    EndMenu();
}
}  // namespace

TShot ShootDropDown(const std::string& name, const std::function<void()>& open) {
    TShot shot;
    shot.Name = name;
    DropDown = &shot;
    DropDownTaken = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, &LookForDropDown);
    open();
    testkit::PumpUntil([] { return DropDownTaken; }, 6000);
    KillTimer(nullptr, timer);
    testkit::PumpUntilIdle(300);
    DropDown = nullptr;
    return shot;
}

}  // namespace gallery
