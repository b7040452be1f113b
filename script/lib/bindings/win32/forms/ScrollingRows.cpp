// Control scroll bars, scrolling windowed controls, scroll boxes and frames.
#include "framework/ui/ControlScrollBar.h"
#include "framework/ui/Frame.h"
#include "framework/ui/ScrollBarKind.h"
#include "framework/ui/ScrollBox.h"
#include "framework/ui/ScrollingWinControl.h"
#include "framework/ui/Form.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using B = TControlScrollBar;
using SW = TScrollingWinControl;

// The two properties stand between the methods and the constructor, which comes last.
TBindingTable ControlScrollBarRows() {
    // Assign passes on the address of the reference that Required returns, so the framework's
    // Assign is given a source that is not null. Kind and ScrollPos have no write part and stay
    // read-only for scripts.
    return {
        Class(&TControlScrollBar::StaticClass()),
        Method("procedure Assign(Source: TPersistent); override;",
               MakeMethodAdaptor<[](B* self, TPersistent* source) { self->Assign(&Required(source)); }>()),
        Method("procedure ChangeBiDiPosition;", MakeMethodAdaptor<[](B* self) { self->ChangeBiDiPosition(); }>()),
        Method("function IsScrollBarVisible: Boolean;", MakeMethodAdaptor<[](B* self) { return self->IsScrollBarVisible(); }>()),
        Shim("function TControlScrollBar_GetKind:TScrollBarKind;", MakeRoutineAdaptor<[] { return ShimSelf<B>()->Kind(); }>()),
        Property("property Kind:TScrollBarKind read TControlScrollBar_GetKind;"),
        Shim("function TControlScrollBar_GetScrollPos:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<B>()->ScrollPos(); }>()),
        Property("property ScrollPos:Integer read TControlScrollBar_GetScrollPos;"),
        Method(PlainCreateHeading, PlainConstructor()),
    };
}

// Position carries meaning in this table. CreateOverrideHeading appears four times with the same
// text and the same adaptor, and just the Class row above each one tells whose constructor it is,
// so a row moved past a Class row would change owner.
TBindingTable ScrollingControlRows() {
    // The destructor and the scrolling methods are given once, under TScrollingWinControl. The
    // classes after it add no more than their constructors.
    return {
        Type(TypeInfos::WindowState),
        Class(&TScrollingWinControl::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<SW>()),
        Method("procedure DisableAutoRange;", MakeMethodAdaptor<[](SW* self) { self->DisableAutoRange(); }>()),
        Method("procedure EnableAutoRange;", MakeMethodAdaptor<[](SW* self) { self->EnableAutoRange(); }>()),
        Method("procedure ScrollInView(AControl: TControl);",
               MakeMethodAdaptor<[](SW* self, TControl* control) { self->ScrollInView(control); }>()),
        Type(TypeInfos::FormBorderStyle),
        Class(&TScrollBox::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Class(&TCustomFrame::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        // The frame's constructor is its ancestor's, making the class the script named.
        Class(&TFrame::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
    };
}

}  // namespace

// The two enumerations open the table because later rows use them by name: the Kind property in
// ControlScrollBarRows has TScrollBarKind as its type. The scroll bar's rows follow, then those of
// the scrolling controls, and a part that names a type should stay behind the row declaring it.
TBindingTable ScrollingRows() {
    TBindingTable rows{Type(TypeInfos::ScrollBarKind), Type(TypeInfos::ScrollBarStyle)};
    Append(rows, ControlScrollBarRows());
    Append(rows, ScrollingControlRows());
    return rows;
}

}  // namespace forms_rows
