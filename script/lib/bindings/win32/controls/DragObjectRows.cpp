// Drag and dock objects, the control canvas, the control action link and size constraints.
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Control.h"
#include "framework/ui/ControlActionLink.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/DragObject.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace controls_rows {

namespace {

using namespace bindings;
using D = TDragObject;

// Shared by TBaseDragControlObject and TDragControlObject, so that their constructor rows cannot
// drift apart. TDragDockObject spells out its own heading because it says override where this one
// says virtual.
constexpr const char* ControlCreateHeading = "constructor Create(AControl: TControl); virtual;";
// Shared by TBaseDragControlObject and TDragDockObject. The source stays a TDragObject in both,
// which is why their adaptors take D* as the source and not their own class. TDragObject's own row
// has a separate heading, marked virtual.
constexpr const char* AssignHeading = "procedure Assign(Source: TDragObject); override;";

// One function serves the constructor rows of all three control-based drag classes in this table.
// The class to make comes in through cls, so a call on TDragDockObject and a call on
// TDragControlObject differ in that value alone.
TObject* CreateForControl(TClass cls, TControl* control) { return ConstructObject(cls, control); }

// Gives an address to scripts as a number, with null coming out as 0. The const void* parameter
// lets it take both a window handle and the drag target, so DragHandle and DragTarget read the
// same way.
TVOVHandle AddressOf(const void* address) { return {reinterpret_cast<std::intptr_t>(address)}; }

// The drag target is an address the framework keeps for the drop; a script may clear it or set
// it to a live framework object, never to a number of its own.
void PutDragTarget(TVOVHandle value) {
    // The number is only turned into a pointer here and not followed. It may be no address at all
    // until the next line has looked at it.
    void* address = reinterpret_cast<void*>(value.Value);
    // Nil skips the check, which is how a script clears the target. Otherwise IsLiveObject must
    // know the address: a number such as 1234 that matches no live object is refused, and the
    // target set before stays in place because SetDragTarget has not yet run.
    if (address && !IsLiveObject(address)) AdaptorIncompatibleTypes();
    ShimSelf<D>()->SetDragTarget(address);
}

// The root of the drag classes. Its constructor row is the plain one without a control, unlike the
// control-based classes further down, and Assign puts its source through Required because there
// must be an object to copy from. MouseDeltaX and MouseDeltaY have no write part; the other
// properties can be set.
TBindingTable DragObjectMemberRows() {
    return {
        Class(&TDragObject::StaticClass()),
        Method("procedure Assign(Source: TDragObject); virtual;",
               MakeMethodAdaptor<[](D* self, D* source) { self->Assign(&Required(source)); }>()),
        Method("function GetName: string; virtual;", MakeMethodAdaptor<[](D* self) { return self->GetName(); }>()),
        Method("procedure HideDragImage; virtual;", MakeMethodAdaptor<[](D* self) { self->HideDragImage(); }>()),
        // THandle is 32 bits to scripts: the module handle's low half, as the other units give handles.
        Method("function Instance: THandle; virtual;", MakeMethodAdaptor<[](D* self) {
                   // The conversion takes two steps because a 64-bit pointer cannot be cast
                   // straight to a narrower integer. The first gives a number as wide as the
                   // pointer, the second keeps its low 32 bits: 0x00007FF612340000 is seen by a
                   // script as 0x12340000.
                   return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(self->Instance()));
               }>()),
        Method("procedure ShowDragImage; virtual;", MakeMethodAdaptor<[](D* self) { self->ShowDragImage(); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
        Shim("function TDragObject_GetCancelling:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->Cancelling(); }>()),
        Shim("procedure TDragObject_PutCancelling(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<D>()->SetCancelling(value); }>()),
        Property("property Cancelling:Boolean read TDragObject_GetCancelling write TDragObject_PutCancelling;"),
        Shim("function TDragObject_GetDragHandle:HWND;",
             MakeRoutineAdaptor<[] { return AddressOf(ShimSelf<D>()->DragHandle()); }>()),
        Shim("procedure TDragObject_PutDragHandle(const Value: HWND);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 // A window handle is the system's own and not a framework object, so the
                 // live-object test of PutDragTarget does not fit here. The number is cast at full
                 // width, without the cut to 32 bits that Instance makes.
                 ShimSelf<D>()->SetDragHandle(reinterpret_cast<HWND>(value.Value));
             }>()),
        Property("property DragHandle:HWND read TDragObject_GetDragHandle write TDragObject_PutDragHandle;"),
        Shim("function TDragObject_GetDragPos:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->DragPos(); }>()),
        Shim("procedure TDragObject_PutDragPos(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<D>()->SetDragPos(value); }>()),
        Property("property DragPos:TPoint read TDragObject_GetDragPos write TDragObject_PutDragPos;"),
        Shim("function TDragObject_GetDragTargetPos:TPoint;",
             MakeRoutineAdaptor<[] { return ShimSelf<D>()->DragTargetPos(); }>()),
        Shim("procedure TDragObject_PutDragTargetPos(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<D>()->SetDragTargetPos(value); }>()),
        Property("property DragTargetPos:TPoint read TDragObject_GetDragTargetPos write TDragObject_PutDragTargetPos;"),
        Shim("function TDragObject_GetDragTarget:Pointer;",
             MakeRoutineAdaptor<[] { return AddressOf(ShimSelf<D>()->DragTarget()); }>()),
        Shim("procedure TDragObject_PutDragTarget(const Value: Pointer);", MakeRoutineAdaptor<&PutDragTarget>()),
        Property("property DragTarget:Pointer read TDragObject_GetDragTarget write TDragObject_PutDragTarget;"),
        Shim("function TDragObject_GetMouseDeltaX:Double;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->MouseDeltaX(); }>()),
        Property("property MouseDeltaX:Double read TDragObject_GetMouseDeltaX;"),
        Shim("function TDragObject_GetMouseDeltaY:Double;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->MouseDeltaY(); }>()),
        Property("property MouseDeltaY:Double read TDragObject_GetMouseDeltaY;"),
    };
}

// Control is registered once, on the base class, and its setter hands the pointer on without
// Required. TDragControlObject adds the two image methods and a constructor row of its own.
TBindingTable DragControlObjectRows() {
    using B = TBaseDragControlObject;
    using C = TDragControlObject;
    // Within this function C is TDragControlObject and not TControl, as it is in the TControl
    // rows. B and C must match the Class row above each group, since the adaptors cast the
    // script's object to the type they name.
    return {
        Class(&TBaseDragControlObject::StaticClass()),
        Method(ControlCreateHeading, MakeClassAdaptor<&CreateForControl>()),
        Method(AssignHeading, MakeMethodAdaptor<[](B* self, D* source) { self->Assign(&Required(source)); }>()),
        Shim("function TBaseDragControlObject_GetControl:TControl;",
             MakeRoutineAdaptor<[] { return ShimSelf<B>()->Control(); }>()),
        Shim("procedure TBaseDragControlObject_PutControl(const Value: TControl);",
             MakeRoutineAdaptor<[](TControl* value) { ShimSelf<B>()->SetControl(value); }>()),
        Property("property Control:TControl read TBaseDragControlObject_GetControl write "
                 "TBaseDragControlObject_PutControl;"),
        Class(&TDragControlObject::StaticClass()),
        Method("procedure HideDragImage; override;", MakeMethodAdaptor<[](C* self) { self->HideDragImage(); }>()),
        Method("procedure ShowDragImage; override;", MakeMethodAdaptor<[](C* self) { self->ShowDragImage(); }>()),
        // The constructor of the base drag control object, making the class the script named.
        Method(ControlCreateHeading, MakeClassAdaptor<&CreateForControl>()),
    };
}

// Adds docking data to the drag object. Brush goes through Required on writing, so a script cannot
// take the brush away by assigning nil. DropAlign, DropOnControl and FrameWidth have no write
// part: a script can look at where the control would land but not set it here.
TBindingTable DragDockObjectRows() {
    using K = TDragDockObject;
    return {
        Class(&TDragDockObject::StaticClass()),
        Method("constructor Create(AControl: TControl); override;", MakeClassAdaptor<&CreateForControl>()),
        Method(DestroyHeading, Destructor<K>()),
        Method(AssignHeading, MakeMethodAdaptor<[](K* self, D* source) { self->Assign(&Required(source)); }>()),
        Shim("function TDragDockObject_GetBrush:TBrush;", MakeRoutineAdaptor<[] { return ShimSelf<K>()->Brush(); }>()),
        Shim("procedure TDragDockObject_PutBrush(const Value: TBrush);",
             MakeRoutineAdaptor<[](TBrush* value) { ShimSelf<K>()->SetBrush(&Required(value)); }>()),
        Property("property Brush:TBrush read TDragDockObject_GetBrush write TDragDockObject_PutBrush;"),
        Shim("function TDragDockObject_GetDockRect:TRect;", MakeRoutineAdaptor<[] { return ShimSelf<K>()->DockRect(); }>()),
        Shim("procedure TDragDockObject_PutDockRect(const Value: TRect);",
             MakeRoutineAdaptor<[](const TRect& value) { ShimSelf<K>()->SetDockRect(value); }>()),
        Property("property DockRect:TRect read TDragDockObject_GetDockRect write TDragDockObject_PutDockRect;"),
        Shim("function TDragDockObject_GetDropAlign:TAlign;", MakeRoutineAdaptor<[] { return ShimSelf<K>()->DropAlign(); }>()),
        Property("property DropAlign:TAlign read TDragDockObject_GetDropAlign;"),
        Shim("function TDragDockObject_GetDropOnControl:TControl;",
             MakeRoutineAdaptor<[] { return ShimSelf<K>()->DropOnControl(); }>()),
        Property("property DropOnControl:TControl read TDragDockObject_GetDropOnControl;"),
        Shim("function TDragDockObject_GetFloating:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<K>()->Floating(); }>()),
        Shim("procedure TDragDockObject_PutFloating(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<K>()->SetFloating(value); }>()),
        Property("property Floating:Boolean read TDragDockObject_GetFloating write TDragDockObject_PutFloating;"),
        Shim("function TDragDockObject_GetFrameWidth:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<K>()->FrameWidth(); }>()),
        Property("property FrameWidth:Integer read TDragDockObject_GetFrameWidth;"),
    };
}

// Holds the rows of the control canvas and the bare class of the control action link. In spite of
// the name, the rows for TSizeConstraints are not here: ControlRows registers that class just
// ahead of TControl.
TBindingTable CanvasLinkAndConstraintRows() {
    using V = TControlCanvas;
    // TControlActionLink is registered without members and ends the list. Rows for the canvas have
    // to go above it.
    return {
        Class(&TControlCanvas::StaticClass()),
        Method(DestroyHeading, Destructor<V>()),
        Method("procedure FreeHandle;", MakeMethodAdaptor<[](V* self) { self->FreeHandle(); }>()),
        Method("procedure UpdateTextFlags;", MakeMethodAdaptor<[](V* self) { self->UpdateTextFlags(); }>()),
        Shim("function TControlCanvas_GetControl:TControl;", MakeRoutineAdaptor<[] { return ShimSelf<V>()->Control(); }>()),
        Shim("procedure TControlCanvas_PutControl(const Value: TControl);",
             MakeRoutineAdaptor<[](TControl* value) { ShimSelf<V>()->SetControl(value); }>()),
        Property("property Control:TControl read TControlCanvas_GetControl write TControlCanvas_PutControl;"),
        Class(&TControlActionLink::StaticClass()),
    };
}

}  // namespace

// ControlsTable adds TAlign just before this part, and DropAlign's heading names that type.
// Headings here also name TControl, whose own Class row follows later, in ControlRows.
TBindingTable DragObjectRows() {
    // TDragObject comes first because the later classes build on it and name it as the source type
    // in their Assign headings.
    TBindingTable rows = DragObjectMemberRows();
    // The parts run from base to descendant, with the base drag control object ahead of
    // TDragControlObject and the dock object after both. Each part begins with a Class row, so its
    // members do not fall to the class that ended the part before.
    Append(rows, DragControlObjectRows());
    Append(rows, DragDockObjectRows());
    Append(rows, CanvasLinkAndConstraintRows());
    return rows;
}

}  // namespace controls_rows
