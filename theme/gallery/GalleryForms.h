#pragma once
#include "framework/ui/WinApi.h"

class TForm;

// The windows of the theme gallery: a form of every control kind in the states the skinners
// tell apart, a plain dialog from a template and a plain Win32 MDI frame with two children.
TForm* MakeControlsForm();
// Page controls with tabs on every side, combo boxes of every style, date-time pickers and range
// controls.
TForm* MakeFieldsForm();
HWND MakeTemplateDialog();
// The frame; its two children are made inside its MDI client.
HWND MakeMdiFrame();
