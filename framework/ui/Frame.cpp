/*
 * Frames get their runtime class information here and are set up in two steps. The constructor
 * gives the control style and a starting size of 320 by 240, and AfterConstruction then loads the
 * stored description that fills a derived frame with its children.
 */
#include "framework/ui/Frame.h"

#include "framework/core/Properties.h"
#include "framework/ui/StoredDescription.h"

const TClassInfo& TCustomFrame::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomFrame>("TCustomFrame", &TScrollingWinControl::StaticClass());
    return info;
}

const TClassInfo& TFrame::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFrame>("TFrame", &TCustomFrame::StaticClass());
    return info;
}

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
    SetControlStyle(TControlStyle{TControlStyleFlag::csAcceptsControls, TControlStyleFlag::csCaptureMouse,
                                  TControlStyleFlag::csClickEvents, TControlStyleFlag::csSetCaption,
                                  TControlStyleFlag::csDoubleClicks});
    SetBounds(0, 0, 320, 240);
}

void TCustomFrame::AfterConstruction() {
    TScrollingWinControl::AfterConstruction();
    // Plain TFrame and TCustomFrame objects skip the reading and stay empty; a further derived
    // class needs a description of its own.
    if (ClassType() != &TFrame::StaticClass() && ClassType() != &TCustomFrame::StaticClass())
        ReadDescription(this, &TFrame::StaticClass());
}

void TCustomFrame::CreateParams(TCreateParams& params) {
    TScrollingWinControl::CreateParams(params);
    // Keeps the frame's own painting from drawing over the windows of its children.
    params.Style |= WS_CLIPCHILDREN;
}
