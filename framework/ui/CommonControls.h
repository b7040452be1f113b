#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

// Registers the system's common control classes of `classes` (ICC_*) once per process.
void InitCommonControlClasses(DWORD classes);
// Registers the classes of `classes` (ICC_*) now; false when the system cannot.
bool InitCommonControl(int classes);
// As InitCommonControl, raising EComponentError when the system cannot register them.
void CheckCommonControl(int classes);

// Versions of the system's common controls library, major and minor packed as GetComCtlVersion
// gives them.
constexpr int ComCtlVersionIE3 = 0x40046, ComCtlVersionIE4 = 0x40047, ComCtlVersionIE401 = 0x40048,
              ComCtlVersionIE5 = 0x50050;
// The version of the common controls library the program has loaded: the major version in the
// high word, the minor in the low. A library that cannot tell its version is the oldest one.
int GetComCtlVersion();

class TImageList;
class TWinControl;

// Makes `value` the image list a control keeps in `field`: the control hears when the list is
// freed, and a control with a window hands the list to it with `message` as list `which`.
void SetControlImages(TWinControl* control, TImageList*& field, TImageList* value, UINT message, WPARAM which);
