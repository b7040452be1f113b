/*
 * Registers the system's common control classes, reads the library's version and hands image lists
 * to controls. InitCommonControlClasses and CheckCommonControl both go through InitCommonControl:
 * the first remembers the bits that succeeded, the second turns a failure into an exception.
 */
#include "framework/ui/CommonControls.h"

#include <shlwapi.h>

#include <string>

#include "framework/core/Component.h"

#include "framework/ui/ImageList.h"
#include "framework/ui/WinControl.h"

void InitCommonControlClasses(DWORD classes) {
    static DWORD done = 0;
    if ((done & classes) == classes) return;
    // A failed registration leaves the bits unset, so the next call tries again.
    if (InitCommonControl(static_cast<int>(classes))) done |= classes;
}

bool InitCommonControl(int classes) {
    INITCOMMONCONTROLSEX init{sizeof init, static_cast<DWORD>(classes)};
    return InitCommonControlsEx(&init) != FALSE;
}

void CheckCommonControl(int classes) {
    if (!InitCommonControl(classes))
        throw EComponentError("The system's common controls cannot register the control classes " +
                              std::to_string(classes));
}

int GetComCtlVersion() {
    HMODULE library = GetModuleHandleA("comctl32.dll");
    auto getVersion = library ? reinterpret_cast<DLLGETVERSIONPROC>(
                                    reinterpret_cast<void*>(GetProcAddress(library, "DllGetVersion")))
                              : nullptr;
    DLLVERSIONINFO info{};
    info.cbSize = sizeof info;
    if (!getVersion || FAILED(getVersion(&info))) return ComCtlVersionIE3;
    // Version 5.80 gives 0x50050, since 80 is 0x50.
    return static_cast<int>(MAKELONG(info.dwMinorVersion, info.dwMajorVersion));
}

void SetControlImages(TWinControl* control, TImageList*& field, TImageList* value, UINT message, WPARAM which) {
    field = value;
    if (value) value->FreeNotification(control);
    // A control without a window only keeps the list in `field`; no message is sent.
    if (control->HandleAllocated())
        SendMessageA(control->Handle(), message, which, reinterpret_cast<LPARAM>(value ? value->Handle() : nullptr));
}
