#pragma once
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/WinControl.h"

// A windowed control that paints itself on its canvas in Paint.
class TCustomControl : public TWinControl {
    TESS_CLASS(TCustomControl)
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;
    void Dispatch(TMessage& message) override;

private:
    void WMPaint(TMessage& message);
    std::unique_ptr<TControlCanvas> FCanvas;
};

// A control without a window of its own: it paints on its parent's window in Paint and gets its
// mouse messages from the parent.
class TGraphicControl : public TControl {
    TESS_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    virtual void Paint() {}
    void Dispatch(TMessage& message) override;

private:
    void WMPaint(TMessage& message);
    std::unique_ptr<TControlCanvas> FCanvas;
};
