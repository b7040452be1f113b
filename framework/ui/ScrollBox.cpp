/*
 * Sets up a scrolling container with an optional sunken edge; the edge is a window style applied
 * in CreateParams, so a new BorderStyle rebuilds the window.
 */
#include "framework/ui/ScrollBox.h"

#include "framework/core/Properties.h"

const TClassInfo& TScrollBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
    };
    static const TClassInfo info = ClassInfoOf<TScrollBox>("TScrollBox", &TScrollingWinControl::StaticClass(), props);
    return info;
}

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::CreateParams(TCreateParams& params) {
    TScrollingWinControl::CreateParams(params);
    // Keeps the box's own painting out of the areas its child windows cover, so a repaint does not
    // draw over them.
    params.Style |= WS_CLIPCHILDREN;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}
