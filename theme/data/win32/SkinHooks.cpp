// The creation hooks by which the theme manager sees windows come, activate and go.
#include <string_view>

#include "framework/ui/Application.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/Skinners.h"

namespace {

// If the system call fails, the zeroed buffer yields an empty name, which matches no class.
std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A size grip made inside a themed window is taken in by the window's skinner.
void TakeInSizeGrip(TSkinManage& manager, HWND window, const CREATESTRUCTA& create) {
    // Other window classes use the same style bit for their own purposes, so the class name is
    // checked too. The bit is tested first to spare most windows the system call.
    if (!(create.style & SBS_SIZEGRIP) || ClassOf(window) != "ScrollBar") return;
    if (TFormSkinner* parent = manager.FindSkinForm(create.hwndParent)) parent->AddControlh(window);
}

// The popup menu's class, by its atom or its name, without asking the system (every window made
// passes through here).
bool IsPopupMenuClass(LPCSTR className) {
    // Atom 0x8000 is 32768, the number in the class name "#32768". A null name also counts as an
    // integer resource here, and its low word 0 gives false.
    if (IS_INTRESOURCE(className)) return LOWORD(reinterpret_cast<ULONG_PTR>(className)) == 0x8000;
    return className && std::string_view(className) == "#32768";
}

// The first activation moves State from 0 to 1. AddForm refuses a window that already has a
// skinner, so repeated activations add nothing.
void Activated(TSkinManage& manager, HWND window) {
    if (manager.State == 0) manager.State = 1;
    manager.AddForm(window);
}

// An exception must not cross the system's call of the hook.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        // Without an Application the exception is dropped.
        if (Application) Application->HandleException(nullptr);
    }
}

// Looks for the hook InstallThread set for this thread and falls back to the manager's own hook if
// the thread is not listed.
HHOOK HookOf(DWORD threadId) {
    if (!SkinManager) return nullptr;
    if (SkinManager->Threads)
        for (auto& thread : *SkinManager->Threads)
            if (thread->ThreadId == threadId) return thread->Hook;
    return SkinManager->CBTHook;
}

}  // namespace

// Serves the hook that InstallHook sets. A negative code must be passed on untouched, which is why
// the work is skipped but CallNextHookEx is still reached.
LRESULT CALLBACK SkinHookCBT(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && SkinManager) {
        TSkinManage& manager = *SkinManager;
        HWND window = reinterpret_cast<HWND>(wParam);
        Guarded([&] {
            switch (code) {
            case HCBT_CREATEWND: {
                const CREATESTRUCTA& create = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
                TakeInSizeGrip(manager, window, create);
                // A manager with a Host shares the host's menu list, so it leaves popup menus to
                // the host.
                if (!(create.style & WS_CHILD) && IsPopupMenuClass(create.lpszClass) && !manager.Host)
                    manager.AddMenu(window);
                // An MDI child is a child window and system activation concerns top-level windows,
                // so it is offered to AddForm at creation.
                if (create.dwExStyle & WS_EX_MDICHILD) manager.AddForm(window);
                break;
            }
            case HCBT_DESTROYWND: manager.DeleteMenu(window); break;
            case HCBT_ACTIVATE: Activated(manager, window); break;
            default: break;
            }
        });
    }
    return CallNextHookEx(SkinManager ? SkinManager->CBTHook : nullptr, code, wParam, lParam);
}

// Serves the threads added by InstallThread. Unlike SkinHookCBT it takes popup menus whatever the
// manager's Host, and it also drops a form's skinner when the window is destroyed.
LRESULT CALLBACK SkinHookCBT2(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && SkinManager) {
        TSkinManage& manager = *SkinManager;
        HWND window = reinterpret_cast<HWND>(wParam);
        Guarded([&] {
            switch (code) {
            case HCBT_CREATEWND: {
                const CREATESTRUCTA& create = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
                TakeInSizeGrip(manager, window, create);
                if (IsPopupMenuClass(create.lpszClass)) manager.AddMenu(window);
                break;
            }
            case HCBT_DESTROYWND:
                manager.DeleteMenu(window);
                manager.DeleteForm(window);
                break;
            case HCBT_ACTIVATE: Activated(manager, window); break;
            default: break;
            }
        });
    }
    return CallNextHookEx(HookOf(GetCurrentThreadId()), code, wParam, lParam);
}

// Sees messages before their window procedure does, as the CWPSTRUCT argument shows. WM_INITMENU
// carries the menu handle in wParam, which lets FindPopupMenu tell whether a form's popup menu is
// opening.
LRESULT CALLBACK SkinHookCallback(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && SkinManager) {
        const CWPSTRUCT& call = *reinterpret_cast<CWPSTRUCT*>(lParam);
        Guarded([&] {
            switch (call.message) {
            case WM_CREATE: SkinManager->AddMenu(call.hwnd); break;
            case WM_DESTROY:
            // Whichever of the two messages comes second finds no menu skinner left, and
            // DeleteMenu just returns false.
            case WM_NCDESTROY: SkinManager->DeleteMenu(call.hwnd); break;
            case WM_INITMENU: SkinManager->FindPopupMenu(reinterpret_cast<HMENU>(call.wParam)); break;
            default: break;
            }
        });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK SkinHookCallRet(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
