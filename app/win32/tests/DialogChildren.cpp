/*
 * Finds windows and dialog children for tests that drive a running program. The child searches go
 * through FindChild and differ only in their test: class name, text or list entry. They give null
 * when nothing fits. Messages are sent with a time limit, so a window that does not answer cannot
 * hold up the test.
 */
#include "app/win32/tests/DialogChildren.h"

#include <shlwapi.h>

#include "app/win32/tests/ProgramDriver.h"
#include "framework/ui/testkit/GuiTestKit.h"

// Looks up to 200 times with a Wait(50) between, so a missing window costs 200 * 50 = 10000 in
// waits before null.
HWND WaitForWindowOfClass(const char* name) {
    for (int i = 0; i < 200; ++i) {
        HWND window = FindWindowA(name, nullptr);
        if (window && IsWindowVisible(window)) return window;
        TProgramDriver::Wait(50);
    }
    return nullptr;
}

HWND FindChild(HWND dialog, const std::function<bool(HWND)>& matches) {
    struct Search {
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            // TRUE goes on to the next child and FALSE ends the search, so the first match wins.
            if (!search->matches(child)) return TRUE;
            search->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassNameOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

HWND ChildOfClass(HWND dialog, const char* part) {
    // Matches part of the name, ignoring case: "listbox" finds TListBox.
    return FindChild(dialog, [part](HWND child) { return StrStrIA(ClassNameOf(child).c_str(), part) != nullptr; });
}

HWND ChildWithText(HWND dialog, const char* text) {
    return FindChild(dialog, [text](HWND child) {
        // Longer texts are cut to 255 characters and so cannot match.
        char buffer[256] = {};
        DWORD_PTR copied = 0;
        SendMessageTimeoutA(child, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 5000, &copied);
        return std::string(buffer) == text;
    });
}

HWND ListListing(HWND dialog, const char* item) {
    return FindChild(dialog, [item](HWND child) {
        // The class is checked before the list message is sent.
        DWORD_PTR index = static_cast<DWORD_PTR>(LB_ERR);
        return StrStrIA(ClassNameOf(child).c_str(), "listbox") &&
               SendMessageTimeoutA(child, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item),
                                   SMTO_NORMAL, 5000, &index) &&
               static_cast<LRESULT>(index) != LB_ERR;
    });
}

void ShowPageByKeys(TProgramDriver& program, HWND tree, int downs) {
    RECT place{};
    GetWindowRect(tree, &place);
    testkit::ClickAtScreen({place.left + 20, place.top + 8});
    TProgramDriver::Wait(300);
    for (int i = 0; i < downs; ++i) program.Type(VK_DOWN);
}
