#pragma once
#include "framework/ui/CustomControl.h"

// How a splitter shows a drag in progress; this splitter resizes its neighbour as it goes
// (rsUpdate).
enum class TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
namespace TypeInfos {
extern const TTypeInfo ResizeStyle;
}

// A bar between aligned controls: dragging it resizes the control it is aligned against (the
// neighbour on its alignment side), never below MinSize.
class TSplitter : public TGraphicControl {
    TESS_CLASS(TSplitter)
public:
    explicit TSplitter(TComponent* owner);

    int MinSize() const { return FMinSize; }
    void SetMinSize(int value) { FMinSize = value < 1 ? 1 : value; }
    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool value);
    // The control the splitter resizes, or null.
    TControl* FindControl() const;

    TNotifyEvent OnMoved;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Loaded() override;

private:
    bool Horizontal() const { return Align() == TAlign::alTop || Align() == TAlign::alBottom; }
    void UpdateCursor();

    int FMinSize = 30;
    bool FBeveled = false;
    TControl* FControl = nullptr;
    TPoint FDownPos;
    int FStartSize = 0;
};
