#pragma once
#include "framework/ui/WinApi.h"

#include "theme/data/SkinnerKinds.h"

class TCanvas;
class TComponent;
class TFormSkinner;
class TSkinControl;
class TSkinData;

// What a skinner is attached with.
struct TSkinnerAttach {
    TFormSkinner* SkinForm = nullptr;
    TSkinData* SkinData = nullptr;
    TCanvas* Canvas = nullptr;
    bool ChangeColor = false;
    HWND Window = nullptr;  // a plain window's
};

// A control skinner class as control discovery uses it: how one is made (owned by `owner`, the
// control or the form skinner, set up as the choice says) and, for the kinds that take their
// control over in a way of their own (scroll bars, windowless controls), how it is attached.
struct TControlSkinnerClass {
    TSkinControl* (*Make)(TComponent* owner, const TSkinnerChoice& choice) = nullptr;
    void (*Attach)(TSkinControl* skinner, const TSkinnerAttach& attach) = nullptr;
};

// Each skinner class registers itself under its kind; a kind nobody registered gets no skinner.
void RegisterControlSkinner(TSkinnerKind kind, TControlSkinnerClass skinnerClass);
TControlSkinnerClass ControlSkinnerClass(TSkinnerKind kind);
