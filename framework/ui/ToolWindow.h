#pragma once
#include "framework/ui/WinControl.h"

// The common ancestor of tool bars and cool bars.
class TToolWindow : public TWinControl {
    TESS_CLASS(TToolWindow)
public:
    using TWinControl::TWinControl;
};
