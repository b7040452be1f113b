#pragma once
#include "framework/ui/WinApi.h"

// The three-dimensional look of dialogs and controls was once a system library that subclassed
// them; 64-bit systems draw controls in that look themselves and have no such library. These
// calls remain for callers that still make them: they succeed and change nothing.
bool Subclass3DWnd(HWND window);
void Subclass3DDlg(HWND window, WORD flags);
void SetAutoSubClass(bool enable);
void InitCtl3D();
void DoneCtl3D();
