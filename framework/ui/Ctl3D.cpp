/*
 * Empty bodies that ignore their arguments; even a null window gives true.
 */
#include "framework/ui/Ctl3D.h"

bool Subclass3DWnd(HWND) { return true; }

void Subclass3DDlg(HWND, WORD) {}

void SetAutoSubClass(bool) {}

void InitCtl3D() {}

void DoneCtl3D() {}
