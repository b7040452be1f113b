#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

// Registers the system's common control classes of `classes` (ICC_*) once per process.
void InitCommonControlClasses(DWORD classes);

class TImageList;
class TWinControl;

// Makes `value` the image list a control keeps in `field`: the control hears when the list is
// freed, and a control with a window hands the list to it with `message` as list `which`.
void SetControlImages(TWinControl* control, TImageList*& field, TImageList* value, UINT message, WPARAM which);
