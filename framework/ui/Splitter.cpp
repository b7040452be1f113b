/*
 * Lets the user resize an aligned control by dragging the bar beside it. Pressing the left button
 * looks up the neighbour and records the mouse position and the neighbour's size; each move
 * computes the new size from that starting point, and releasing the button reports the move and
 * forgets the neighbour. The alignment decides everything directional: which side is searched,
 * whether width or height changes, and which cursor is shown.
 */
#include "framework/ui/Splitter.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"
#include "framework/ui/WinControl.h"

namespace {
constexpr const char* ResizeStyleNames[] = {"rsNone", "rsLine", "rsUpdate", "rsPattern"};
}
namespace TypeInfos {
constexpr TTypeInfo ResizeStyle = EnumTypeInfo("TResizeStyle", ResizeStyleNames);
}

const TClassInfo& TSplitter::StaticClass() {
    // The trailing numbers repeat the fields' initial values, false and 30; change both together.
    static const TPropInfo props[] = {
        Property<&TSplitter::Beveled, &TSplitter::SetBeveled>("Beveled", TypeInfos::Boolean, 0),
        Property<&TSplitter::MinSize, &TSplitter::SetMinSize>("MinSize", TypeInfos::Integer, 30),
        Property<&TSplitter::OnMoved, &TSplitter::OnMoved>("OnMoved", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TSplitter>("TSplitter", &TGraphicControl::StaticClass(), props);
    return info;
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csClickEvents});
    SetAlign(TAlign::alLeft);
    SetBounds(0, 0, 3, 100);
    SetCursor(crHSplit);
}

void TSplitter::Loaded() {
    TGraphicControl::Loaded();
    // The constructor set the cursor for alLeft, but the loaded alignment may be a different one.
    UpdateCursor();
}

void TSplitter::UpdateCursor() {
    // Only the two standard splitter cursors are swapped; a cursor chosen by the program stays.
    if (Cursor() == crHSplit || Cursor() == crVSplit) SetCursor(Horizontal() ? crVSplit : crHSplit);
}

void TSplitter::SetBeveled(bool value) {
    FBeveled = value;
    Invalidate();
}

TControl* TSplitter::FindControl() const {
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    // The neighbour touches the splitter on the side it is aligned to.
    TPoint probe;
    // The probe lies just outside the splitter: with alLeft and Left 100 it is at x 99. Alignments
    // without such a side have no neighbour.
    switch (Align()) {
        case TAlign::alLeft: probe = {Left() - 1, Top()}; break;
        case TAlign::alRight: probe = {Left() + Width(), Top()}; break;
        case TAlign::alTop: probe = {Left(), Top() - 1}; break;
        case TAlign::alBottom: probe = {Left(), Top() + Height()}; break;
        default: return nullptr;
    }
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        if (c->BoundsRect().Contains(probe) || (Horizontal() ? c->BoundsRect().Contains({probe.X, probe.Y}) : false))
            return c;
    }
    return nullptr;
}

void TSplitter::Paint() {
    TRect r = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(r);
    if (FBeveled) Frame3D(Canvas(), r, clBtnHighlight, clBtnShadow, 1);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    FControl = FindControl();
    // Screen coordinates are used because the splitter itself shifts as the neighbour is resized,
    // which would distort client coordinates.
    FDownPos = ClientToScreen({x, y});
    if (FControl) FStartSize = Horizontal() ? FControl->Height() : FControl->Width();
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!FControl || !shift.Contains(TShiftStateFlag::ssLeft)) return;
    const TPoint p = ClientToScreen({x, y});
    int delta = Horizontal() ? p.Y - FDownPos.Y : p.X - FDownPos.X;
    // A neighbour on the right or bottom grows as the mouse moves back towards the left or top.
    // From size 200, a move from x 500 to 480 gives delta -20, turned into 20, so the size becomes
    // 220.
    if (Align() == TAlign::alRight || Align() == TAlign::alBottom) delta = -delta;
    const int size = std::max(FMinSize, FStartSize + delta);
    if (Horizontal()) FControl->SetHeight(size);
    else FControl->SetWidth(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    // This runs after a plain click on the bar too, even if the size did not change.
    if (FControl) OnMoved(this);
    FControl = nullptr;
}
