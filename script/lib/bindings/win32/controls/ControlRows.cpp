// Size constraints and TControl: the bounds, visibility, parent, docking and right-to-left layout
// of every visual control.
#include "framework/core/BasicAction.h"
#include "framework/ui/Control.h"
#include "framework/ui/ControlActionLink.h"
#include "framework/ui/WinControl.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UntypedMessage.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace controls_rows {

namespace {

using namespace bindings;
using C = TControl;

// Backs the TSizeConstraints constructor row in ControlRows. The class arrives as a value in cls
// and goes to ConstructObject together with the control, so the object made follows the class the
// call was given and not a type fixed here.
TObject* CreateConstraints(TClass cls, TControl* control) { return ConstructObject(cls, control); }

// These rows carry no class of their own. ControlRows appends them after
// Class(&TControl::StaticClass()), and it is that place in the table which makes them TControl's.
// A Class row slipped in between, or a call from another spot, would hand them to a different
// class.
TBindingTable ControlMethodRows() {
    // Each row pairs a Pascal heading with an adaptor, and the compiler cannot check the text
    // against the lambda. Parameter order and types have to be kept in step by hand:
    // ReplaceDockedControl's heading lists control, site, control, align, and its lambda takes C*,
    // TWinControl*, C*, TAlign. GetControlsAlignment sends its result through Passed, while
    // ControlSide travels as TAlign itself. The qualified call self->C::Invalidate() runs
    // TControl's own body even when the object's class overrides it; Repaint and Update are called
    // without that qualification.
    return {
        Method("constructor Create(AOwner: TComponent); override;", MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<C>()),
        Method("procedure BringToFront;", MakeMethodAdaptor<[](C* self) { self->BringToFront(); }>()),
        Method("function ClientToScreen(const Point: TPoint): TPoint;",
               MakeMethodAdaptor<[](C* self, const TPoint& p) { return self->ClientToScreen(p); }>()),
        Method("procedure Dock(NewDockSite: TWinControl; ARect: TRect); dynamic;",
               MakeMethodAdaptor<[](C* self, TWinControl* site, const TRect& r) { self->Dock(site, r); }>()),
        Method("procedure DefaultHandler(var Message); override;", MakeMethodAdaptor<&DefaultHandlerOf<C>>()),
        Method("function Dragging: Boolean;", MakeMethodAdaptor<[](C* self) { return self->Dragging(); }>()),
        Method("procedure DragDrop(Source: TObject; X, Y: Integer); dynamic;",
               MakeMethodAdaptor<[](C* self, TObject* source, std::int32_t x, std::int32_t y) {
                   self->DragDrop(source, x, y);
               }>()),
        Method("function DrawTextBiDiModeFlags(Flags: Longint): Longint;",
               MakeMethodAdaptor<[](C* self, std::int32_t flags) { return self->DrawTextBiDiModeFlags(flags); }>()),
        Method("function DrawTextBiDiModeFlagsReadingOnly: Longint;",
               MakeMethodAdaptor<[](C* self) { return self->DrawTextBiDiModeFlagsReadingOnly(); }>()),
        Method("procedure EndDrag(Drop: Boolean);", MakeMethodAdaptor<[](C* self, bool drop) { self->EndDrag(drop); }>()),
        Method("function GetControlsAlignment: TAlignment; dynamic;",
               MakeMethodAdaptor<[](C* self) { return Passed(self->GetControlsAlignment()); }>()),
        Method("function GetParentComponent: TComponent; override;",
               MakeMethodAdaptor<[](C* self) { return self->GetParentComponent(); }>()),
        Method("function GetTextBuf(Buffer: PChar; BufSize: Integer): Integer;",
               MakeMethodAdaptor<[](C* self, TVOVCharBuffer& buffer, std::int32_t bufSize) {
                   // One bufSize serves twice, as the room asked of Reserve and as the limit told
                   // to the control, and the two must stay equal. With BufSize 64, room for 64 is
                   // requested and the control may fill 64; a larger limit than the room reserved
                   // would let it write past the end. Reserve is an argument of the call, so it
                   // has run before GetTextBuf begins to write.
                   return self->GetTextBuf(buffer.Reserve(bufSize), bufSize);
               }>()),
        Method("function GetTextLen: Integer;", MakeMethodAdaptor<[](C* self) { return self->GetTextLen(); }>()),
        Method("function HasParent: Boolean; override;", MakeMethodAdaptor<[](C* self) { return self->HasParent(); }>()),
        Method("procedure Hide;", MakeMethodAdaptor<[](C* self) { self->Hide(); }>()),
        Method("procedure InitiateAction; virtual;", MakeMethodAdaptor<[](C* self) { self->InitiateAction(); }>()),
        Method("procedure Invalidate; virtual;", MakeMethodAdaptor<[](C* self) { self->C::Invalidate(); }>()),
        Method("function IsRightToLeft: Boolean;", MakeMethodAdaptor<[](C* self) { return self->IsRightToLeft(); }>()),
        Method("function ManualFloat(ScreenPos: TRect): Boolean;",
               MakeMethodAdaptor<[](C* self, const TRect& r) { return self->ManualFloat(r); }>()),
        Method("function Perform(Msg: Cardinal; WParam, LParam: Longint): Longint;",
               MakeMethodAdaptor<[](C* self, std::uint32_t msg, std::int32_t w, std::int32_t l) {
                   // Scripts have 32-bit message parameters, while WPARAM and LPARAM are as wide
                   // as a pointer. In a 64-bit build both widen with their sign: -1 for w becomes
                   // a WPARAM with all 64 bits set, and l stays -1. The result goes the other way,
                   // and Longint(...) brings it back to what the heading promises, so a result
                   // that needs more than 32 bits loses its upper part.
                   return Longint(self->Perform(msg, static_cast<WPARAM>(w), l));
               }>()),
        Method("procedure Refresh;", MakeMethodAdaptor<[](C* self) { self->Refresh(); }>()),
        Method("procedure Repaint; virtual;", MakeMethodAdaptor<[](C* self) { self->Repaint(); }>()),
        Method("function ReplaceDockedControl(Control: TControl; NewDockSite: TWinControl; DropControl: TControl; "
               "ControlSide: TAlign): Boolean;",
               MakeMethodAdaptor<[](C* self, C* control, TWinControl* site, C* drop, TAlign side) {
                   // Required yields a reference, so the control to be replaced has to be there,
                   // and & turns it back into the pointer the framework takes. The site and the
                   // drop control go through without that demand and reach the framework as the
                   // script gave them.
                   return self->ReplaceDockedControl(&Required(control), site, drop, side);
               }>()),
        Method("function ScreenToClient(const Point: TPoint): TPoint;",
               MakeMethodAdaptor<[](C* self, const TPoint& p) { return self->ScreenToClient(p); }>()),
        Method("procedure SendToBack;", MakeMethodAdaptor<[](C* self) { self->SendToBack(); }>()),
        Method("procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer); virtual;",
               MakeMethodAdaptor<[](C* self, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
                   // The last two numbers are a size, not the right and bottom edges.
                   // SetBounds(10, 20, 100, 50) covers 10 to 110 across and 20 to 70 down; the
                   // same place written through BoundsRect is the rectangle 10, 20, 110, 70.
                   self->SetBounds(l, t, w, h);
               }>()),
        Method("procedure SetTextBuf(Buffer: PChar);",
               MakeMethodAdaptor<[](C* self, const std::string& text) { self->SetTextBuf(text.c_str()); }>()),
        Method("procedure Show;", MakeMethodAdaptor<[](C* self) { self->Show(); }>()),
        Method("procedure Update; virtual;", MakeMethodAdaptor<[](C* self) { self->Update(); }>()),
        Method("function UseRightToLeftAlignment: Boolean; dynamic;",
               MakeMethodAdaptor<[](C* self) { return self->UseRightToLeftAlignment(); }>()),
        Method("function UseRightToLeftReading: Boolean;",
               MakeMethodAdaptor<[](C* self) { return self->UseRightToLeftReading(); }>()),
        Method("function UseRightToLeftScrollBar: Boolean;",
               MakeMethodAdaptor<[](C* self) { return self->UseRightToLeftScrollBar(); }>()),
    };
}

// The control's state and style sets travel as their masks.
TVOVHandle ControlStateMask() { return {static_cast<std::int64_t>(ShimSelf<C>()->ControlState().Mask())}; }
// The mask stands for the whole set, so a write replaces it and does not add to it. A script that
// wants one more state reads the property, combines and writes back: with 4 read and 1 to add it
// writes 5, since writing 1 alone would drop the state behind 4.
void PutControlState(TVOVHandle mask) {
    // The cast undoes the one in ControlStateMask. Between signed and unsigned numbers of 64 bits
    // it keeps the bit pattern, so a mask whose top bit is set, which looks negative on the way,
    // still comes back as the same set.
    ShimSelf<C>()->SetControlState(TControlState::FromMask(static_cast<std::uint64_t>(mask.Value)));
}
// The heading of this shim promises a TControlStyle, but what travels is a TVOVHandle holding the
// set's bits. PutControlStyle expects exactly this form, so the two have to change together;
// otherwise a script that reads the style and writes it back would alter it.
TVOVHandle ControlStyleMask() { return {static_cast<std::int64_t>(ShimSelf<C>()->ControlStyle().Mask())}; }
// As with the state, the write replaces the full style set. Styles a control's constructor put in
// are lost unless the script starts from the value it read.
void PutControlStyle(TVOVHandle mask) {
    ShimSelf<C>()->SetControlStyle(TControlStyle::FromMask(static_cast<std::uint64_t>(mask.Value)));
}

// A floating dock site is made of the class given: nil or a windowed control's class, never
// another value taken for a class.
TClass WindowedClass(TClass cls) {
    // The order of the tests matters. Nil passes at once, as it means no class. IsFrameworkClass
    // has to come before InheritsFrom, because InheritsFrom is called through cls, and cls may be
    // a number that points at no class; || stops at the first refusal. THintWindow's class passes,
    // as it descends from TWinControl, while TGraphicControl's is refused, as it descends from
    // TControl alone. Nothing below tests again, so the refusal holds only if
    // AdaptorIncompatibleTypes leaves the function.
    if (cls && (!IsFrameworkClass(cls) || !cls->InheritsFrom(&TWinControl::StaticClass()))) AdaptorIncompatibleTypes();
    // Handing cls back unchanged lets the property shim wrap this function around its argument, so
    // the check is over before SetFloatingDockSiteClass is entered.
    return cls;
}

// The window procedure as a number a script can compare; it cannot call it.
TVOVHandle WindowProcCode() {
    // A method is a code address plus the object it is bound to, and just the code half is given
    // out. Controls that share a window procedure therefore compare as equal here, although each
    // is bound to its own object. The number cannot be used to save and restore the procedure,
    // since PutWindowProc accepts nil alone.
    return {static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(ShimSelf<C>()->WindowProc.Method().Code))};
}
// Only nil, which gives the control its own window procedure back: a script routine would stay
// the control's window procedure after its engine is gone, and without one no message reaches
// the control at all.
void PutWindowProc(TVOVHandle value) {
    // The check stands ahead of the assignment so that a refused value leaves the control with the
    // window procedure it had.
    NoAddress(value);
    C* self = ShimSelf<C>();
    // The value is nil by now, yet nil is not what gets stored: a complete method is built from
    // TControl's WndProc and this very control. The object has to be self, because messages go to
    // whichever object the method is bound to.
    self->WindowProc = TWndMethod::Of<&C::WndProc>(self);
}

// A property is built from separate rows: a shim that reads, a shim that writes where writing is
// allowed, then the Property row that names them. The names in the read and write parts must match
// the shim headings letter for letter apart from case, and the shims stand before the property
// that uses them. The shims have no Self in their headings, so they get the control from
// ShimSelf<C>(). ClientOrigin, ClientRect and Floating have no write part and so are read-only.
TBindingTable ControlPropertyRows() {
    // How a value travels depends on its type. Align and DockOrientation pass as their own enums,
    // whose types ControlsTable adds ahead of these rows; BiDiMode passes as a handle and is
    // converted on both ways. Objects differ too: Action, Parent and HostDockSite are handed on as
    // the script gave them, whereas Constraints goes through Required and so needs an object.
    return {
        Shim("function TControl_GetEnabled:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Enabled(); }>()),
        Shim("procedure TControl_PutEnabled(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<C>()->SetEnabled(value); }>()),
        Property("property Enabled:Boolean read TControl_GetEnabled write TControl_PutEnabled;"),
        Shim("function TControl_GetAction:TBasicAction;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Action(); }>()),
        Shim("procedure TControl_PutAction(const Value: TBasicAction);",
             MakeRoutineAdaptor<[](TBasicAction* value) { ShimSelf<C>()->SetAction(value); }>()),
        Property("property Action:TBasicAction read TControl_GetAction write TControl_PutAction;"),
        Shim("function TControl_GetAlign:TAlign;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Align(); }>()),
        Shim("procedure TControl_PutAlign(const Value: TAlign);",
             MakeRoutineAdaptor<[](TAlign value) { ShimSelf<C>()->SetAlign(value); }>()),
        Property("property Align:TAlign read TControl_GetAlign write TControl_PutAlign;"),
        Shim("function TControl_GetBiDiMode:TBiDiMode;", MakeRoutineAdaptor<[] { return Passed(ShimSelf<C>()->BiDiMode()); }>()),
        Shim("procedure TControl_PutBiDiMode(const Value: TBiDiMode);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 // bdRightToLeftReadingOnly is the last value of TBiDiMode, number 3, and gives
                 // PassedEnum the upper end of the range. A script passes a plain number here, and
                 // 4 would name no mode. If the enum ever gains a value after this one, the bound
                 // has to move with it.
                 ShimSelf<C>()->SetBiDiMode(PassedEnum<TBiDiMode>(value, bdRightToLeftReadingOnly));
             }>()),
        Property("property BiDiMode:TBiDiMode read TControl_GetBiDiMode write TControl_PutBiDiMode;"),
        Shim("function TControl_GetBoundsRect:TRect;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->BoundsRect(); }>()),
        Shim("procedure TControl_PutBoundsRect(const Value: TRect);",
             MakeRoutineAdaptor<[](const TRect& value) { ShimSelf<C>()->SetBoundsRect(value); }>()),
        Property("property BoundsRect:TRect read TControl_GetBoundsRect write TControl_PutBoundsRect;"),
        Shim("function TControl_GetClientHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ClientHeight(); }>()),
        Shim("procedure TControl_PutClientHeight(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetClientHeight(value); }>()),
        Property("property ClientHeight:Integer read TControl_GetClientHeight write TControl_PutClientHeight;"),
        Shim("function TControl_GetClientOrigin:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ClientOrigin(); }>()),
        Property("property ClientOrigin:TPoint read TControl_GetClientOrigin;"),
        Shim("function TControl_GetClientRect:TRect;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ClientRect(); }>()),
        Property("property ClientRect:TRect read TControl_GetClientRect;"),
        Shim("function TControl_GetClientWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ClientWidth(); }>()),
        Shim("procedure TControl_PutClientWidth(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetClientWidth(value); }>()),
        Property("property ClientWidth:Integer read TControl_GetClientWidth write TControl_PutClientWidth;"),
        Shim("function TControl_GetConstraints:TSizeConstraints;",
             MakeRoutineAdaptor<[] { return ShimSelf<C>()->Constraints(); }>()),
        Shim("procedure TControl_PutConstraints(const Value: TSizeConstraints);",
             MakeRoutineAdaptor<[](TSizeConstraints* value) { ShimSelf<C>()->SetConstraints(&Required(value)); }>()),
        Property("property Constraints:TSizeConstraints read TControl_GetConstraints write TControl_PutConstraints;"),
        Shim("function TControl_GetControlState:TControlState;", MakeRoutineAdaptor<&ControlStateMask>()),
        Shim("procedure TControl_PutControlState(const Value: TControlState);", MakeRoutineAdaptor<&PutControlState>()),
        Property("property ControlState:TControlState read TControl_GetControlState write TControl_PutControlState;"),
        Shim("function TControl_GetControlStyle:TControlStyle;", MakeRoutineAdaptor<&ControlStyleMask>()),
        Shim("procedure TControl_PutControlStyle(const Value: TControlStyle);", MakeRoutineAdaptor<&PutControlStyle>()),
        Property("property ControlStyle:TControlStyle read TControl_GetControlStyle write TControl_PutControlStyle;"),
        Shim("function TControl_GetDockOrientation:TDockOrientation;",
             MakeRoutineAdaptor<[] { return ShimSelf<C>()->DockOrientation(); }>()),
        Shim("procedure TControl_PutDockOrientation(const Value: TDockOrientation);",
             MakeRoutineAdaptor<[](TDockOrientation value) { ShimSelf<C>()->SetDockOrientation(value); }>()),
        Property("property DockOrientation:TDockOrientation read TControl_GetDockOrientation write "
                 "TControl_PutDockOrientation;"),
        Shim("function TControl_GetFloating:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Floating(); }>()),
        Property("property Floating:Boolean read TControl_GetFloating;"),
        Shim("function TControl_GetFloatingDockSiteClass:TWinControlClass;",
             MakeRoutineAdaptor<[] { return ShimSelf<C>()->FloatingDockSiteClass(); }>()),
        Shim("procedure TControl_PutFloatingDockSiteClass(const Value: TWinControlClass);",
             MakeRoutineAdaptor<[](TClass value) { ShimSelf<C>()->SetFloatingDockSiteClass(WindowedClass(value)); }>()),
        Property("property FloatingDockSiteClass:TWinControlClass read TControl_GetFloatingDockSiteClass write "
                 "TControl_PutFloatingDockSiteClass;"),
        Shim("function TControl_GetHostDockSite:TWinControl;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->HostDockSite(); }>()),
        Shim("procedure TControl_PutHostDockSite(const Value: TWinControl);",
             MakeRoutineAdaptor<[](TWinControl* value) { ShimSelf<C>()->SetHostDockSite(value); }>()),
        Property("property HostDockSite:TWinControl read TControl_GetHostDockSite write TControl_PutHostDockSite;"),
        Shim("function TControl_GetLRDockWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->LRDockWidth(); }>()),
        Shim("procedure TControl_PutLRDockWidth(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetLRDockWidth(value); }>()),
        Property("property LRDockWidth:Integer read TControl_GetLRDockWidth write TControl_PutLRDockWidth;"),
        Shim("function TControl_GetParent:TWinControl;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Parent(); }>()),
        Shim("procedure TControl_PutParent(const Value: TWinControl);",
             MakeRoutineAdaptor<[](TWinControl* value) { ShimSelf<C>()->SetParent(value); }>()),
        Property("property Parent:TWinControl read TControl_GetParent write TControl_PutParent;"),
        Shim("function TControl_GetShowHint:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ShowHint(); }>()),
        Shim("procedure TControl_PutShowHint(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<C>()->SetShowHint(value); }>()),
        Property("property ShowHint:Boolean read TControl_GetShowHint write TControl_PutShowHint;"),
        Shim("function TControl_GetTBDockHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->TBDockHeight(); }>()),
        Shim("procedure TControl_PutTBDockHeight(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetTBDockHeight(value); }>()),
        Property("property TBDockHeight:Integer read TControl_GetTBDockHeight write TControl_PutTBDockHeight;"),
        Shim("function TControl_GetUndockHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->UndockHeight(); }>()),
        Shim("procedure TControl_PutUndockHeight(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetUndockHeight(value); }>()),
        Property("property UndockHeight:Integer read TControl_GetUndockHeight write TControl_PutUndockHeight;"),
        Shim("function TControl_GetUndockWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->UndockWidth(); }>()),
        Shim("procedure TControl_PutUndockWidth(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetUndockWidth(value); }>()),
        Property("property UndockWidth:Integer read TControl_GetUndockWidth write TControl_PutUndockWidth;"),
        Shim("function TControl_GetVisible:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Visible(); }>()),
        Shim("procedure TControl_PutVisible(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<C>()->SetVisible(value); }>()),
        Property("property Visible:Boolean read TControl_GetVisible write TControl_PutVisible;"),
        // The engine drops this property (its type is a method type); the shims stay methods.
        Shim("function TControl_GetWindowProc:TWndMethod;", MakeRoutineAdaptor<&WindowProcCode>()),
        Shim("procedure TControl_PutWindowProc(const Value: TWndMethod);", MakeRoutineAdaptor<&PutWindowProc>()),
        Property("property WindowProc:TWndMethod read TControl_GetWindowProc write TControl_PutWindowProc;"),
    };
}

}  // namespace

// ControlsTable appends this part after the types for TAlign and TDockOrientation, which the
// headings here name, and before the windowed controls.
TBindingTable ControlRows() {
    // Order carries meaning in this list. The constructor row belongs to TSizeConstraints because
    // it follows that class, and TSizeConstraints comes ahead of TControl, whose Constraints
    // property names it. Class(&TControl::StaticClass()) has to stay the last entry, since the
    // rows appended below are meant for it.
    TBindingTable rows{
        Class(&TSizeConstraints::StaticClass()),
        Method("constructor Create(Control: TControl); virtual;", MakeClassAdaptor<&CreateConstraints>()),
        Class(&TControl::StaticClass()),
    };
    // Methods and then properties follow directly on TControl's Class row. Both parts rely on that
    // row still being the latest class in the table.
    Append(rows, ControlMethodRows());
    Append(rows, ControlPropertyRows());
    // This class is registered without members. It goes in after the two Append calls because a
    // Class row placed earlier would take over the TControl rows that follow it.
    rows.push_back(Class(&TWinControlActionLink::StaticClass()));
    return rows;
}

}  // namespace controls_rows
