// Drag image lists, dock zones and dock trees.
#include "framework/ui/DockTree.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/WinControl.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace controls_rows {

namespace {

using namespace bindings;
using L = TDragImageList;
using Z = TDockZone;

// Scripts carry a window handle as a number, and this turns it back into the pointer-sized HWND
// that BeginDrag and DragLock take. Zero becomes a null window; other numbers go on to the image
// list as they are.
HWND DragWindow(TVOVHandle window) { return reinterpret_cast<HWND>(window.Value); }

// The rows up to the last Class row belong to TDragImageList. DragCursor's type is sent to scripts
// through Passed and read back through Passed32, so the getter and setter have to keep to the same
// form. Dragging has no write part and can only be read.
TBindingTable DragImageListRows() {
    // TImageList closes the list as a class without members. New rows for TDragImageList must go
    // above it, or they would land on TImageList.
    return {
        Class(&TDragImageList::StaticClass()),
        Method("function BeginDrag(Window: HWND; X, Y: Integer): Boolean;",
               MakeMethodAdaptor<[](L* self, TVOVHandle window, std::int32_t x, std::int32_t y) {
                   return self->BeginDrag(DragWindow(window), x, y);
               }>()),
        Method("function DragLock(Window: HWND; XPos, YPos: Integer): Boolean;",
               MakeMethodAdaptor<[](L* self, TVOVHandle window, std::int32_t x, std::int32_t y) {
                   return self->DragLock(DragWindow(window), x, y);
               }>()),
        Method("function DragMove(X, Y: Integer): Boolean;",
               MakeMethodAdaptor<[](L* self, std::int32_t x, std::int32_t y) { return self->DragMove(x, y); }>()),
        Method("procedure DragUnlock;", MakeMethodAdaptor<[](L* self) { self->DragUnlock(); }>()),
        Method("function EndDrag: Boolean;", MakeMethodAdaptor<[](L* self) { return self->EndDrag(); }>()),
        Method("function GetHotSpot: TPoint; override;", MakeMethodAdaptor<[](L* self) { return self->GetHotSpot(); }>()),
        Method("procedure HideDragImage;", MakeMethodAdaptor<[](L* self) { self->HideDragImage(); }>()),
        Method("function SetDragImage(Index, HotSpotX, HotSpotY: Integer): Boolean;",
               MakeMethodAdaptor<[](L* self, std::int32_t index, std::int32_t x, std::int32_t y) {
                   // x and y are the hot spot inside the image, not a place on the screen. With 2,
                   // 16, 16 the image at index 2 is dragged by the point 16 pixels right and 16
                   // down from its top left corner.
                   return self->SetDragImage(index, x, y);
               }>()),
        Method("procedure ShowDragImage;", MakeMethodAdaptor<[](L* self) { self->ShowDragImage(); }>()),
        Shim("function TDragImageList_GetDragCursor:TCursor;",
             MakeRoutineAdaptor<[] { return Passed(ShimSelf<L>()->DragCursor()); }>()),
        Shim("procedure TDragImageList_PutDragCursor(const Value: TCursor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<L>()->SetDragCursor(Passed32(value)); }>()),
        Property("property DragCursor:TCursor read TDragImageList_GetDragCursor write TDragImageList_PutDragCursor;"),
        Shim("function TDragImageList_GetDragging:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Dragging(); }>()),
        Property("property Dragging:Boolean read TDragImageList_GetDragging;"),
        Class(&TImageList::StaticClass()),
    };
}

// A zone belongs to a tree; one made by a script starts without parent, children or control.
TObject* CreateZone(TClass cls, TDockTree* tree) {
    // The test is for this exact class, not for descent from it. A plain TDockZone is made by its
    // C++ constructor, which takes the typed tree; for a descendant, new TDockZone would yield an
    // object of the wrong class, so the line below handles it by its class value.
    if (cls == &TDockZone::StaticClass()) return new TDockZone(tree);
    // The static_cast passes the tree as a plain TObject, the form in which this generic route
    // takes the constructor's argument.
    return ConstructObject(cls, static_cast<TObject*>(tree));
}
// Works in the same two ways as CreateZone, with one more demand: both branches put the site
// through Required, so neither route makes a tree without a dock site. A third branch would need
// the same check.
TObject* CreateTree(TClass cls, TWinControl* site) {
    if (cls == &TDockTree::StaticClass()) return new TDockTree(&Required(site));
    return ConstructObject(cls, static_cast<TObject*>(&Required(site)));
}

// The zone's readers go through the framework's own properties, which pass the orientation each
// one stands for.
TBindingTable DockZoneRows() {
    // Two classes share this list, and the second Class row is the border: what stands above it
    // belongs to TDockZone, what follows to TDockTree. The zone's properties have no write part,
    // so scripts can read a zone's place and limits but change them only through its methods or
    // its tree.
    return {
        Class(&TDockZone::StaticClass()),
        Method("constructor Create(Tree: TDockTree);", MakeClassAdaptor<&CreateZone>()),
        Method("procedure ResetChildren;", MakeMethodAdaptor<[](Z* self) { self->ResetChildren(); }>()),
        Method("procedure Update;", MakeMethodAdaptor<[](Z* self) { self->Update(); }>()),
        Shim("function TDockZone_GetChildCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->ChildCount(); }>()),
        Property("property ChildCount:Integer read TDockZone_GetChildCount;"),
        Shim("function TDockZone_GetHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->Height(); }>()),
        Property("property Height:Integer read TDockZone_GetHeight;"),
        Shim("function TDockZone_GetLeft:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->Left(); }>()),
        Property("property Left:Integer read TDockZone_GetLeft;"),
        Shim("function TDockZone_GetLimitBegin:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->LimitBegin(); }>()),
        Property("property LimitBegin:Integer read TDockZone_GetLimitBegin;"),
        Shim("function TDockZone_GetLimitSize:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->LimitSize(); }>()),
        Property("property LimitSize:Integer read TDockZone_GetLimitSize;"),
        Shim("function TDockZone_GetTop:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->Top(); }>()),
        Property("property Top:Integer read TDockZone_GetTop;"),
        Shim("function TDockZone_GetWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Z>()->Width(); }>()),
        Property("property Width:Integer read TDockZone_GetWidth;"),
        Class(&TDockTree::StaticClass()),
        Method("constructor Create(DockSite: TWinControl); virtual;", MakeClassAdaptor<&CreateTree>()),
        Method(DestroyHeading, Destructor<TDockTree>()),
        Method("procedure PaintSite(DC: HDC); virtual;", MakeMethodAdaptor<[](TDockTree* self, TVOVHandle dc) {
                   // The device context arrives as a number, as window handles do, and is cast
                   // back to the pointer-sized HDC that PaintSite takes.
                   self->PaintSite(reinterpret_cast<HDC>(dc.Value));
               }>()),
    };
}

}  // namespace

// Each of the two parts opens with its own Class row, so joining them cannot move members from one
// class to another. ControlsTable adds the result after the custom controls and before the mouse
// object.
TBindingTable DockRows() {
    TBindingTable rows = DragImageListRows();
    Append(rows, DockZoneRows());
    return rows;
}

}  // namespace controls_rows
