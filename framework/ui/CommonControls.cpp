#include "framework/ui/CommonControls.h"

#include "framework/ui/ImageList.h"
#include "framework/ui/WinControl.h"

void InitCommonControlClasses(DWORD classes) {
    static DWORD done = 0;
    if ((done & classes) == classes) return;
    INITCOMMONCONTROLSEX init{sizeof init, classes};
    InitCommonControlsEx(&init);
    done |= classes;
}

void SetControlImages(TWinControl* control, TImageList*& field, TImageList* value, UINT message, WPARAM which) {
    field = value;
    if (value) value->FreeNotification(control);
    if (control->HandleAllocated())
        SendMessageA(control->Handle(), message, which, reinterpret_cast<LPARAM>(value ? value->Handle() : nullptr));
}
