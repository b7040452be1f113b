#pragma once
#include "framework/ui/ScrollingWinControl.h"

// A group of controls designed once and placed on forms as one control: a class derived from
// TFrame reads its children from its own stored description when it is made, wherever it is
// placed. Its children scroll with it like a scroll box's.
class TCustomFrame : public TScrollingWinControl {
    TESS_CLASS(TCustomFrame)
public:
    explicit TCustomFrame(TComponent* owner);

    // Reads the stored description of a derived class.
    void AfterConstruction() override;

    // The frame owns the children its own description made, so a form's description that
    // places it finds them there to change their properties.
    TComponent* GetChildOwner() override { return this; }

protected:
    void CreateParams(TCreateParams& params) override;
};

class TFrame : public TCustomFrame {
    TESS_CLASS(TFrame)
public:
    explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
};
