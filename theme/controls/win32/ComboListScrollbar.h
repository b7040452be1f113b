#pragma once
#include "framework/ui/WinApi.h"

#include "theme/controls/win32/WinSubClass.h"

// The vertical scroll bar of a combo box's drop-down list, painted from the theme straight into
// the list's frame after the list painted its own, with a thumb drag of its own (the list's
// tracking would paint the standard thumb over the themed bar).
class TComboxScrollBar : public TSkinControl {
    TESS_CLASS(TComboxScrollBar)
public:
    explicit TComboxScrollBar(TComponent* owner);

    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void PaintScrollbar(HDC dc, const TRect& r, bool vertical);
    // A press on the thumb drags it here; anywhere else the list tracks as usual (false).
    bool NCLButtonDown(TMessage& message);

    int FButtonSize = 0;
    int FLength = 0;
    int FThumbStart = 0;
    int FThumbEnd = 0;

private:
    // Runs the drag of a thumb pressed at `down` (screen) until the button is released, the list
    // loses the mouse or the program quits; answers the last position.
    int DragThumb(const SCROLLINFO& range, POINT down, int start, int track, int thumb);
    // Tells the list of a thumb scroll (SB_THUMBTRACK, SB_THUMBPOSITION) to `position`, and
    // makes sure it shows it.
    void ScrollTo(WORD code, int position);
};
