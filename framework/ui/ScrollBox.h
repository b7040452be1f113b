#pragma once
#include "framework/ui/ScrollingWinControl.h"

// A bordered container that scrolls its children when they reach beyond its client area.
class TScrollBox : public TScrollingWinControl {
    TESS_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* owner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    void CreateParams(TCreateParams& params) override;

private:
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};
