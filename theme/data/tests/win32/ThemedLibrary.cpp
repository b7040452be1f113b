// A library module built from the theme engine's own sources: it shows a window of its own and
// themes it through a sub-manager joined to the host's theme manager.
#include "framework/ui/WinApi.h"

#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/testkit/win32/RecordingSkinners.h"

namespace {
TRecordingSkinnerFactory* Recorder = nullptr;
HWND Window = nullptr;
}  // namespace

extern "C" __declspec(dllexport) HWND OpenLibraryWindow(TSkinManage* host) {
    StartThemeEngine();
    if (!Recorder) Recorder = new TRecordingSkinnerFactory();
    SkinDll(host);
    WNDCLASSA cls{};
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = myinstance;
    cls.lpszClassName = "TessLibraryWindow";
    RegisterClassA(&cls);
    Window = CreateWindowExA(0, cls.lpszClassName, "library", WS_OVERLAPPEDWINDOW, 500, 300, 200, 120, nullptr, nullptr,
                             myinstance, nullptr);
    ShowWindow(Window, SW_SHOW);
    SetActiveWindow(Window);
    return Window;
}

extern "C" __declspec(dllexport) TSkinData* LibraryThemedWith(HWND window) {
    const TSkinnerRecord* record = Recorder ? Recorder->LastFor(window) : nullptr;
    return record ? record->SkinData : nullptr;
}

extern "C" __declspec(dllexport) TSkinManage* LibraryManager() { return SkinManager; }

extern "C" __declspec(dllexport) void CloseLibrary() {
    DestroyWindow(Window);
    FinishThemeEngine();
    delete Recorder;
    Recorder = nullptr;
}
