#include "framework/ui/Application.h"
#include "framework/ui/Form.h"

namespace {

struct TTopMostSearch {
    HWND Main;
    std::vector<HWND>* Found;
};

BOOL CALLBACK CollectTopMost(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<TTopMostSearch*>(param);
    if (window != search->Main && IsWindowVisible(window) && (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
        search->Found->push_back(window);
    return TRUE;
}

}  // namespace

void TApplication::NormalizeTopMosts() { NormalizeTopMosts(false); }

void TApplication::NormalizeAllTopMosts() { NormalizeTopMosts(true); }

// Only the outermost call moves windows; the inner ones count, so that the matching restores
// leave the windows behind until the last one.
void TApplication::NormalizeTopMosts(bool includeMain) {
    if (FTopMostLevel++ > 0) return;
    HWND main = !includeMain && FMainForm && FMainForm->HandleAllocated() ? FMainForm->Handle() : nullptr;
    FTopMostList.clear();
    TTopMostSearch search{main, &FTopMostList};
    EnumThreadWindows(GetCurrentThreadId(), CollectTopMost, reinterpret_cast<LPARAM>(&search));
    // Each window moves alone: its owner, the application window, keeps its place.
    for (HWND window : FTopMostList)
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TApplication::RestoreTopMosts() {
    if (FTopMostLevel == 0 || --FTopMostLevel > 0) return;
    for (auto it = FTopMostList.rbegin(); it != FTopMostList.rend(); ++it)
        if (IsWindow(*it))
            SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    FTopMostList.clear();
}
