// TWinControl: windowed controls, their children, dock clients, focus and tab order.
#include "framework/core/Collection.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/List.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/WinControl.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UntypedMessage.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

#include <vector>

namespace controls_rows {

namespace {

using namespace bindings;
using W = TWinControl;

// Serves the CreateParented constructor. The class comes from the call, so a script that
// constructs a descendant gets an object of that descendant, not a plain TWinControl. The class
// function CreateParentedControl below leads to the same framework call.
TObject* CreateParented(TClass cls, TVOVHandle parent) { return W::CreateParentedControl(cls, WindowOf(parent)); }

// An index past the children (or the dock clients) is the framework's list index error.
int Checked(std::int32_t index, int count) {
    // Valid indexes run from 0 to count - 1. With three children 0, 1 and 2 pass, while 3 and -1
    // raise the error; with none, even 0 does. Returning the index lets the check sit inside the
    // call that uses it.
    if (index < 0 || index >= count) RaiseListIndexError(index);
    return index;
}

// The windowed descendants in tab order, added to the script's list after what it holds.
void GetTabOrderList(W* self, TList* list) {
    // Refuses a missing list before the controls are gathered, and gives a reference to the
    // script's own list, not a copy.
    TList& into = Required(list);
    // The framework fills a vector while the script holds a TList, so the result is gathered here
    // first. The script's list is not touched until the framework has finished.
    std::vector<TWinControl*> controls;
    self->GetTabOrderList(controls);
    // The list receives pointers to the live controls, not copies. A list of two items and a
    // window with three such descendants ends with five, the old two first; a script that wants
    // just the descendants clears the list beforehand.
    for (TWinControl* control : controls) into.Add(control);
}

// The rows for construction, destruction and the methods. Lambdas that only forward stand in the
// row itself, while those needing checks or conversions use the functions above or a longer body.
TBindingTable WinControlMethodRows() {
    // Invalidate is called as W::Invalidate, which switches off virtual dispatch and runs
    // TWinControl's own version whatever the object's class. Repaint, Update and SetBounds are
    // called through the object without that qualifier. InsertControl and RemoveControl pass their
    // control through Required, whereas ContainsControl hands its pointer on as it came.
    return {
        Method("constructor Create(AOwner: TComponent); override;", MakeClassAdaptor<&CreateWithOwner>()),
        Method("constructor CreateParented(ParentWindow: HWnd);", MakeClassAdaptor<&CreateParented>()),
        Method("class function CreateParentedControl(ParentWindow: HWnd): TWinControl;",
               MakeClassAdaptor<[](TClass cls, TVOVHandle parent) { return W::CreateParentedControl(cls, WindowOf(parent)); }>()),
        Method(DestroyHeading, Destructor<W>()),
        Method("procedure Broadcast(var Message);", MakeMethodAdaptor<[](W* self, TVOVUntyped message) {
                   // The untyped var parameter is turned into a message record the framework can
                   // work on. Broadcast gets this local, so its changes do not reach the script by
                   // themselves.
                   TMessage m = MessageOf(message);
                   self->Broadcast(m);
                   // Carries the answer back to the script's variable, and therefore has to come
                   // after Broadcast.
                   AnswerMessage(message, m);
               }>()),
        Method("function CanFocus: Boolean; dynamic;", MakeMethodAdaptor<[](W* self) { return self->CanFocus(); }>()),
        Method("function ContainsControl(Control: TControl): Boolean;",
               MakeMethodAdaptor<[](W* self, TControl* control) { return self->ContainsControl(control); }>()),
        Method("procedure DefaultHandler(var Message); override;", MakeMethodAdaptor<&DefaultHandlerOf<W>>()),
        Method("procedure DisableAlign;", MakeMethodAdaptor<[](W* self) { self->DisableAlign(); }>()),
        Method("procedure DockDrop(Source: TDragDockObject; X, Y: Integer); dynamic;",
               MakeMethodAdaptor<[](W* self, TDragDockObject* source, std::int32_t x, std::int32_t y) {
                   // Required yields a reference and the address is taken again, because DockDrop
                   // wants a pointer; the detour is there to stop a missing source before the
                   // framework uses it.
                   self->DockDrop(&Required(source), x, y);
               }>()),
        Method("procedure EnableAlign;", MakeMethodAdaptor<[](W* self) { self->EnableAlign(); }>()),
        Method("function FindChildControl(const ControlName: string): TControl;",
               MakeMethodAdaptor<[](W* self, const std::string& name) { return self->FindChildControl(name); }>()),
        Method("procedure FlipChildren(AllLevels: Boolean); dynamic;",
               MakeMethodAdaptor<[](W* self, bool allLevels) { self->FlipChildren(allLevels); }>()),
        Method("function Focused: Boolean; dynamic;", MakeMethodAdaptor<[](W* self) { return self->Focused(); }>()),
        Method("procedure GetTabOrderList(List: TList); dynamic;", MakeMethodAdaptor<&GetTabOrderList>()),
        Method("function HandleAllocated: Boolean;", MakeMethodAdaptor<[](W* self) { return self->HandleAllocated(); }>()),
        Method("procedure HandleNeeded;", MakeMethodAdaptor<[](W* self) { self->HandleNeeded(); }>()),
        Method("procedure InsertControl(AControl: TControl);",
               MakeMethodAdaptor<[](W* self, TControl* control) { self->InsertControl(&Required(control)); }>()),
        Method("procedure Invalidate; override;", MakeMethodAdaptor<[](W* self) { self->W::Invalidate(); }>()),
        // The message record is unknown to the engine: a script passes the message number in a
        // variable that gets the result back.
        Method("procedure MouseWheelHandler(var Message: TMessage); dynamic;",
               MakeMethodAdaptor<[](W* self, TVOVHandle& message) {
                   // The braces zero the record, so both message parameters are 0 and the result
                   // is 0 unless the handler sets one.
                   TMessage m{};
                   // The variable's number serves as the message number; nothing else of a message
                   // can be passed this way.
                   m.Msg = static_cast<UINT>(message.Value);
                   self->MouseWheelHandler(m);
                   // Overwrites the message number with the result. A script that calls again with
                   // the same variable must put the number back first, or the previous answer is
                   // taken as the message.
                   message.Value = m.Result;
               }>()),
        Method("procedure PaintTo(DC: HDC; X, Y: Integer);",
               MakeMethodAdaptor<[](W* self, TVOVHandle dc, std::int32_t x, std::int32_t y) {
                   // The device context is the script's number reinterpreted; it stays the
                   // caller's, as nothing here releases it.
                   self->PaintTo(reinterpret_cast<HDC>(dc.Value), x, y);
               }>()),
        Method("procedure RemoveControl(AControl: TControl);",
               MakeMethodAdaptor<[](W* self, TControl* control) { self->RemoveControl(&Required(control)); }>()),
        Method("procedure Realign;", MakeMethodAdaptor<[](W* self) { self->Realign(); }>()),
        Method("procedure Repaint; override;", MakeMethodAdaptor<[](W* self) { self->Repaint(); }>()),
        Method("procedure ScaleBy(M, D: Integer);",
               MakeMethodAdaptor<[](W* self, std::int32_t m, std::int32_t d) { self->ScaleBy(m, d); }>()),
        Method("procedure ScrollBy(DeltaX, DeltaY: Integer);",
               MakeMethodAdaptor<[](W* self, std::int32_t dx, std::int32_t dy) { self->ScrollBy(dx, dy); }>()),
        Method("procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer); override;",
               MakeMethodAdaptor<[](W* self, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
                   // The last two numbers are width and height, not the right and bottom edges:
                   // 10, 20, 100, 50 covers 10 to 110 across and 20 to 70 down.
                   self->SetBounds(l, t, w, h);
               }>()),
        Method("procedure SetFocus; virtual;", MakeMethodAdaptor<[](W* self) { self->SetFocus(); }>()),
        Method("procedure Update; override;", MakeMethodAdaptor<[](W* self) { self->Update(); }>()),
        Method("procedure UpdateControlState;", MakeMethodAdaptor<[](W* self) { self->UpdateControlState(); }>()),
    };
}

// The property rows. Shims reach the control through ShimSelf<W>(), and a property is tied to them
// by the routine names inside its heading, so renaming a shim means changing the property's text
// as well.
TBindingTable WinControlPropertyRows() {
    // DoubleBuffered, ParentWindow, TabOrder and TabStop have a Put shim; the other properties
    // here are read-only. Window handles leave through HandleOf and enter through WindowOf.
    // TabOrder's type travels as a TVOVHandle, so it is wrapped by Passed when read and narrowed
    // by Passed32 when written.
    return {
        Shim("function TWinControl_GetDockClientCount:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<W>()->DockClientCount(); }>()),
        Property("property DockClientCount:Integer read TWinControl_GetDockClientCount;"),
        Shim("function TWinControl_GetDockClients(Index: Integer):TControl;", MakeRoutineAdaptor<[](std::int32_t i) {
                 // Fetched once, so that the count used for the check and the client returned come
                 // from the same control.
                 W* self = ShimSelf<W>();
                 // The count is read at the moment of the call. A script that undocks clients
                 // while looping upwards can find its later indexes out of range and get the list
                 // index error.
                 return self->DockClients(Checked(i, self->DockClientCount()));
             }>()),
        Property("property DockClients[Index: Integer]:TControl read TWinControl_GetDockClients;"),
        Shim("function TWinControl_GetDoubleBuffered:Boolean;",
             MakeRoutineAdaptor<[] { return ShimSelf<W>()->DoubleBuffered(); }>()),
        Shim("procedure TWinControl_PutDoubleBuffered(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<W>()->SetDoubleBuffered(value); }>()),
        Property("property DoubleBuffered:Boolean read TWinControl_GetDoubleBuffered write TWinControl_PutDoubleBuffered;"),
        Shim("function TWinControl_GetVisibleDockClientCount:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<W>()->VisibleDockClientCount(); }>()),
        Property("property VisibleDockClientCount:Integer read TWinControl_GetVisibleDockClientCount;"),
        Shim("function TWinControl_GetBrush:TBrush;", MakeRoutineAdaptor<[] { return ShimSelf<W>()->Brush(); }>()),
        Property("property Brush:TBrush read TWinControl_GetBrush;"),
        Shim("function TWinControl_GetControls(Index: Integer):TControl;", MakeRoutineAdaptor<[](std::int32_t i) {
                 W* self = ShimSelf<W>();
                 // The same check as for DockClients, but against ControlCount: children and dock
                 // clients are counted separately, so the two limits must not be swapped.
                 return self->Controls(Checked(i, self->ControlCount()));
             }>()),
        Property("property Controls[Index: Integer]:TControl read TWinControl_GetControls;"),
        Shim("function TWinControl_GetControlCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<W>()->ControlCount(); }>()),
        Property("property ControlCount:Integer read TWinControl_GetControlCount;"),
        Shim("function TWinControl_GetHandle:HWnd;", MakeRoutineAdaptor<[] { return HandleOf(ShimSelf<W>()->Handle()); }>()),
        Property("property Handle:HWnd read TWinControl_GetHandle;"),
        Shim("function TWinControl_GetParentWindow:HWnd;",
             MakeRoutineAdaptor<[] { return HandleOf(ShimSelf<W>()->ParentWindow()); }>()),
        Shim("procedure TWinControl_PutParentWindow(const Value: HWnd);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<W>()->SetParentWindow(WindowOf(value)); }>()),
        Property("property ParentWindow:HWnd read TWinControl_GetParentWindow write TWinControl_PutParentWindow;"),
        Shim("function TWinControl_GetShowing:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<W>()->Showing(); }>()),
        Property("property Showing:Boolean read TWinControl_GetShowing;"),
        Shim("function TWinControl_GetTabOrder:TTabOrder;", MakeRoutineAdaptor<[] { return Passed(ShimSelf<W>()->TabOrder()); }>()),
        Shim("procedure TWinControl_PutTabOrder(const Value: TTabOrder);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<W>()->SetTabOrder(Passed32(value)); }>()),
        Property("property TabOrder:TTabOrder read TWinControl_GetTabOrder write TWinControl_PutTabOrder;"),
        Shim("function TWinControl_GetTabStop:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<W>()->TabStop(); }>()),
        Shim("procedure TWinControl_PutTabStop(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<W>()->SetTabStop(value); }>()),
        Property("property TabStop:Boolean read TWinControl_GetTabStop write TWinControl_PutTabStop;"),
    };
}

}  // namespace

// Joins the pieces into the one table the controls unit registers for this class.
TBindingTable WinControlRows() {
    // The table starts with the class row alone, so the class is introduced before the methods and
    // properties that belong to it.
    TBindingTable rows{Class(&TWinControl::StaticClass())};
    // Methods go in ahead of properties, the same order MouseRows keeps within its single list.
    Append(rows, WinControlMethodRows());
    Append(rows, WinControlPropertyRows());
    return rows;
}

}  // namespace controls_rows
