/*
 * Implements a paint area whose drawing is left entirely to the OnPaint handler.
 */
#include "framework/ui/PaintBox.h"

#include "framework/core/Properties.h"

const TClassInfo& TPaintBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPaintBox::OnPaint, &TPaintBox::OnPaint>("OnPaint", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TPaintBox>("TPaintBox", &TGraphicControl::StaticClass(), props);
    return info;
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csReplicatable});
    SetBounds(Left(), Top(), 105, 105);
}

void TPaintBox::Paint() {
    // Font and brush colour are set again before each OnPaint, so changes a handler made to them
    // last time don't carry over.
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->SetColor(Color());
    OnPaint(this);
}
