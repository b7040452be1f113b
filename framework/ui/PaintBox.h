#pragma once
#include "framework/ui/CustomControl.h"

// A windowless area the program paints itself in OnPaint, on the control's Canvas.
class TPaintBox : public TGraphicControl {
    TESS_CLASS(TPaintBox)
public:
    explicit TPaintBox(TComponent* owner);

    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};
