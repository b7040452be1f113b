#pragma once
#include "framework/ui/WinApi.h"

class TForm;

// The windows of the theme gallery: a form of every control kind in the states the skinners
// tell apart, a plain dialog from a template and a plain Win32 MDI frame with two children.
TForm* MakeControlsForm();
// Page controls with tabs on every side, combo boxes of every style, date-time pickers and range
// controls.
TForm* MakeFieldsForm();
// Push, bit and speed buttons, check boxes and radio buttons in each state, a group box, a panel and
// status bars; the button named "FocusedButton" and the check box named "FirstCheck" are the ones
// to focus, "SpeedFlat" the flat speed button.
TForm* MakeButtonsForm();
HWND MakeTemplateDialog();
// The frame; its two children are made inside its MDI client.
HWND MakeMdiFrame();
