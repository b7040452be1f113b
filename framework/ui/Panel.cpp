/*
 * Implements a container that draws its own bevels, border and caption. The setters store a value
 * and then repaint, lay out the children again or recreate the window, depending on what the value
 * affects. AdjustClientRect and Paint both derive the frame from the same bevel and border fields,
 * so they must be changed together or children will overlap the frame.
 */
#include "framework/ui/Panel.h"

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"

namespace {
// Listed in the order of TBevelCut's enumerators.
constexpr const char* BevelCutNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
}
namespace TypeInfos {
constexpr TTypeInfo BevelCut = EnumTypeInfo("TBevelCut", BevelCutNames);
}

const TClassInfo& TCustomPanel::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomPanel::Alignment, &TCustomPanel::SetAlignment>("Alignment", TypeInfos::Alignment, 2),
        Property<&TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner>("BevelInner", TypeInfos::BevelCut, 0),
        Property<&TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter>("BevelOuter", TypeInfos::BevelCut, 2),
        Property<&TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth>("BevelWidth", TypeInfos::Integer, 1),
        Property<&TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 0),
        Property<&TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth>("BorderWidth", TypeInfos::Integer, 0),
        Property<&TCustomPanel::Caption, &TCustomPanel::SetCaption>("Caption", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TCustomPanel>("TCustomPanel", &TCustomControl::StaticClass(), props);
    return info;
}

const TClassInfo& TPanel::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPanel>("TPanel", &TCustomPanel::StaticClass());
    return info;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls, TControlStyleFlag::csOpaque});
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

// For settings that alter the frame's thickness: the children must move as well as the frame be
// redrawn.
void TCustomPanel::Changed() {
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
    FBevelInner = value;
    Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    FBevelOuter = value;
    Changed();
}

void TCustomPanel::SetBevelWidth(int value) {
    FBevelWidth = value < 1 ? 1 : value;
    Changed();
}

void TCustomPanel::SetBorderWidth(int value) {
    FBorderWidth = value < 0 ? 0 : value;
    Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    // Recreating the window is costly, so an unchanged value is left alone. A change needs it
    // because the edge is a style applied in CreateParams.
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
    // With a border of 4, a bevel width of 2 and both bevels on, the inset is 4 + 2 + 2 = 8, so an
    // area of 185 by 41 leaves 169 by 25. A bvSpace bevel takes up its width too.
    int inset = FBorderWidth;
    if (FBevelOuter != TBevelCut::bvNone) inset += FBevelWidth;
    if (FBevelInner != TBevelCut::bvNone) inset += FBevelWidth;
    rect = {rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

void TCustomPanel::Paint() {
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    // Captures rect by reference: each Frame3D call is relied on to narrow it, so the drawing goes
    // from the outside in and the order of the calls matters.
    auto bevel = [&](TBevelCut cut) {
        if (cut == TBevelCut::bvNone) return;
        if (cut == TBevelCut::bvSpace) {
            // Both edges in the panel's own colour give a gap of the bevel's width with no visible
            // line.
            Frame3D(canvas, rect, Color(), Color(), FBevelWidth);
            return;
        }
        // Raised puts the highlight first and the shadow second; lowered swaps them.
        const bool raised = cut == TBevelCut::bvRaised;
        Frame3D(canvas, rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, FBevelWidth);
    };
    bevel(FBevelOuter);
    Frame3D(canvas, rect, Color(), Color(), FBorderWidth);
    bevel(FBevelInner);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(rect);
    const std::string caption = Caption();
    if (caption.empty()) return;
    canvas->SetFont(Font());
    // The background is already filled, so the text is drawn without a box of its own behind it.
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    RECT r = rect.ToRECT();
    SetBkMode(canvas->Handle(), TRANSPARENT);
    DrawTextA(canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentTextFlags(FAlignment));
    // Restores the solid style so that the canvas isn't left with a clear brush.
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// The caption is painted by the panel itself, so a new text shows only after a repaint.
void TCustomPanel::CMTextChanged(TMessage&) { Invalidate(); }

void TCustomPanel::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomPanel> table[] = {
        {CM_TEXTCHANGED, &TCustomPanel::CMTextChanged},
    };
    if (!DispatchTo(this, table, message)) TCustomControl::Dispatch(message);
}
