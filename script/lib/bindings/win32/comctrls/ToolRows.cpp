// Tool buttons and tool bars.
#include "framework/ui/Canvas.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolBarDockObject.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/ToolButtonActionLink.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Builds the binding table that exposes tool buttons, tool bars and two helper classes to scripts.
// The type rows come first, then each class row with its methods and properties, and the adaptors
// forward to the C++ object without keeping any state. Indexed access to the buttons uses a
// hand-written lambda, because the accessor needs an index besides the object that ShimSelf
// supplies.
TBindingTable ToolRows() {
    using B = TToolButton;
    using T = TToolBar;
    // The directives dynamic and override belong to the heading text alone; the lambda beside them
    // makes an ordinary C++ member call. The action link and dock object classes have a Class row
    // and nothing under it, so this table adds no members for them.
    return {
        Type(TypeInfos::ToolButtonStyle),
        Type(TypeInfos::ToolButtonState),
        Class(&TToolButtonActionLink::StaticClass()),
        Class(&B::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("function CheckMenuDropdown: Boolean; dynamic;",
               MakeMethodAdaptor<[](B* self) { return self->CheckMenuDropdown(); }>()),
        Method("procedure Click; override;", MakeMethodAdaptor<[](B* self) { self->Click(); }>()),
        Method("procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer); override;",
               MakeMethodAdaptor<[](B* self, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
                   // All four values are Integer, so a mixed-up order would compile unnoticed. The
                   // last two are sizes, not edges: 10, 5, 23, 22 covers x from 10 up to 33 and y
                   // from 5 up to 27.
                   self->SetBounds(left, top, width, height);
               }>()),
        Shim("function TToolButton_GetIndex:Integer;", Reads<B, &B::Index>()),
        Property("property Index:Integer read TToolButton_GetIndex;"),
        Class(&T::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<T>()),
        Method(FlipChildrenHeading, MakeMethodAdaptor<[](T* self, bool allLevels) { self->FlipChildren(allLevels); }>()),
        Method("function TrackMenu(Button: TToolButton): Boolean; dynamic;",
               MakeMethodAdaptor<[](T* self, B* button) { return self->TrackMenu(button); }>()),
        Shim("function TToolBar_GetButtonCount:Integer;", Reads<T, &T::ButtonCount>()),
        Property("property ButtonCount:Integer read TToolBar_GetButtonCount;"),
        Shim("function TToolBar_GetButtons(Index: Integer):TToolButton;",
             MakeRoutineAdaptor<[](std::int32_t index) { return ShimSelf<T>()->Buttons(index); }>()),
        Property("property Buttons[Index: Integer]:TToolButton read TToolBar_GetButtons;"),
        Shim("function TToolBar_GetCanvas:TCanvas;", Reads<T, &T::Canvas>()),
        Property("property Canvas:TCanvas read TToolBar_GetCanvas;"),
        Shim("function TToolBar_GetRowCount:Integer;", Reads<T, &T::RowCount>()),
        Property("property RowCount:Integer read TToolBar_GetRowCount;"),
        Class(&TToolBarDockObject::StaticClass()),
    };
}

}  // namespace comctrls_rows
