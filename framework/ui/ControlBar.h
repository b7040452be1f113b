#pragma once
#include <memory>

#include "framework/core/Set.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/Picture.h"

// What the bar draws of each band: its grabber, its frame.
enum class TBandPaintOption { bpoGrabber, bpoFrame };
using TBandPaintOptions = TSet<TBandPaintOption>;
// Sender, the control whose band moved, and the band's new place.
using TBandMoveEvent = TEvent<TObject*, TControl*, TRect&>;
namespace TypeInfos {
extern const TTypeInfo BandPaintOption, BandMoveEvent;
}

// A bar of rows, RowSize pixels high, holding each of its controls in a band: a grabber at the
// band's left and the control beside it. Dragging a grabber moves the band (and its control)
// within its row or to another; bands then stick together left to right without overlapping.
// The background is the Picture, tiled, when there is one.
class TCustomControlBar : public TCustomControl {
    TESS_CLASS(TCustomControlBar)
public:
    explicit TCustomControlBar(TComponent* owner);
    ~TCustomControlBar() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* value) { FPicture->Assign(value); }
    int RowSize() const { return FRowSize; }
    void SetRowSize(int value);

    // Lays the bands out: each row's bands in the order of their left edges, none overlapping,
    // the rows closed up from the top.
    virtual void StickControls();
    // The bands take their mirror places across the bar.
    void FlipChildren(bool allLevels) override;
    // The band that holds a control: its grabber and the control with a margin around them.
    TRect BandRect(const TControl* control) const;

    TBandMoveEvent OnBandMove;

protected:
    void Paint() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void PictureChanged(TObject*);
    TControl* GrabberAt(int x, int y) const;

    std::unique_ptr<TPicture> FPicture;
    TBandPaintOptions FPaintOptions{TBandPaintOption::bpoGrabber, TBandPaintOption::bpoFrame};
    int FRowSize = 26;
    bool FSticking = false;
    TControl* FDragging = nullptr;
    TPoint FDragOffset;  // from the control's corner to where the mouse took its grabber
};

class TControlBar : public TCustomControlBar {
    TESS_CLASS(TControlBar)
public:
    explicit TControlBar(TComponent* owner) : TCustomControlBar(owner) {}
};
