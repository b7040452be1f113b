// The controls unit's routines up to the one before "CTL3D_ALL".
#include "framework/core/Alignment.h"
#include "framework/core/CursorIdents.h"
#include "framework/core/Method.h"
#include "framework/core/TypeInfo.h"
#include "framework/ui/Control.h"
#include "framework/ui/DragObject.h"
#include "framework/ui/HintWindow.h"
#include "framework/ui/WinControl.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

#include <string>

// The callback that receives the cursor names one by one: a script routine of one string.
using TGetStrProc = TEvent<const std::string&>;
namespace {
// Describes the callback's single parameter: a constant string called S. It has to agree with the
// argument list of TGetStrProc above, because the engine learns the signature from here and the
// C++ call uses the other.
constexpr TParamInfo GetStrProcParams[] = {{pfConst, "S", "string"}};
constexpr TTypeInfo GetStrProcType = MethodTypeInfo<TGetStrProc>("TGetStrProc", GetStrProcParams);
}  // namespace
// Tells the adaptor that TGetStrProc is an event type it can build from a script routine, and
// which type info describes it. It must precede the GetCursorValues row, whose adaptor takes such
// a parameter.
template <>
struct TAdaptorEvent<TGetStrProc> {
    static constexpr bool Known = true;
    static const TTypeInfo* Type() { return &GetStrProcType; }
};

namespace controls_rows {

// Most rows hand their arguments straight to the framework routine of the same name. The cursor
// appears in two forms: where the heading says TCursor it travels as a TVOVHandle and is converted
// with Passed32 or Passed, and where it says Longint it is a plain 32-bit number.
TBindingTable RoutineRows() {
    using namespace bindings;
    return {
        Routine("function IsDragObject(Sender: TObject): Boolean;",
                MakeRoutineAdaptor<[](TObject* sender) { return IsDragObject(sender); }>()),
        Routine("function FindControl(Handle: HWnd): TWinControl;", MakeRoutineAdaptor<[](TVOVHandle handle) {
                    return FindControl(WindowOf(handle));
                }>()),
        Routine("function FindFrameworkWindow(const Pos: TPoint): TWinControl;",
                MakeRoutineAdaptor<[](const TPoint& pos) { return FindFrameworkWindow(pos); }>()),
        Routine("function FindDragTarget(const Pos: TPoint; AllowDisabled: Boolean): TControl;",
                MakeRoutineAdaptor<[](const TPoint& pos, bool allowDisabled) { return FindDragTarget(pos, allowDisabled); }>()),
        Routine("function GetCaptureControl: TControl;", MakeRoutineAdaptor<[] { return GetCaptureControl(); }>()),
        Routine("procedure SetCaptureControl(Control: TControl);",
                MakeRoutineAdaptor<[](TControl* control) { SetCaptureControl(control); }>()),
        Routine("procedure CancelDrag;", MakeRoutineAdaptor<[] { CancelDrag(); }>()),
        Routine("function CursorToString(Cursor: TCursor): string;",
                MakeRoutineAdaptor<[](TVOVHandle cursor) { return CursorToString(Passed32(cursor)); }>()),
        Routine("function StringToCursor(const S: string): TCursor;",
                MakeRoutineAdaptor<[](const std::string& text) { return Passed(StringToCursor(text)); }>()),
        Routine("procedure GetCursorValues(Proc: TGetStrProc);", MakeRoutineAdaptor<[](TGetStrProc proc) {
                    // The framework's enumerator takes a callable, so the script's routine is
                    // wrapped in a lambda. Capturing proc by reference is enough as long as the
                    // names are delivered before GetCursorValues returns; a stored callback would
                    // outlive it.
                    GetCursorValues([&proc](const std::string& name) { proc(name); });
                }>()),
        Routine("function CursorToIdent(Cursor: Longint; var Ident: string): Boolean;",
                MakeRoutineAdaptor<[](std::int32_t cursor, std::string& ident) { return CursorToIdent(cursor, ident); }>()),
        Routine("function IdentToCursor(const Ident: string; var Cursor: Longint): Boolean;",
                MakeRoutineAdaptor<[](const std::string& ident, std::int32_t& cursor) {
                    // A TCursor variable for the framework to fill. It starts with the script's
                    // number, so if an unknown name leaves it untouched, the script's variable
                    // keeps its value and found tells the difference.
                    TCursor value = cursor;
                    const bool found = IdentToCursor(ident, value);
                    cursor = value;
                    return found;
                }>()),
        Routine("function GetShortHint(const Hint: string): string;",
                MakeRoutineAdaptor<[](const std::string& hint) { return GetShortHint(hint); }>()),
        Routine("function GetLongHint(const Hint: string): string;",
                MakeRoutineAdaptor<[](const std::string& hint) { return GetLongHint(hint); }>()),
        Routine("function InitWndProc(HWindow: HWnd; Message, WParam: Longint;  LParam: Longint): Longint; stdcall;",
                MakeRoutineAdaptor<[](TVOVHandle window, std::int32_t msg, std::int32_t w, std::int32_t l) {
                    // The signed w is widened to the pointer-sized unsigned WPARAM, which repeats
                    // the sign bit: in a 64-bit build -1 becomes a value with all 64 bits set. The
                    // result is brought back to the Longint the heading promises.
                    return Longint(InitWndProc(WindowOf(window), static_cast<UINT>(msg),
                                               static_cast<WPARAM>(w), l));
                }>()),
    };
}

// A table apart from RoutineRows, so the caller can register these three routines at a place of
// its own.
TBindingTable WindowMessageRoutineRows() {
    using namespace bindings;
    return {
        Routine("procedure ChangeBiDiModeAlignment(var Alignment: TAlignment);",
                MakeRoutineAdaptor<[](TVOVHandle& alignment) {
                    // The enumeration arrives as a TVOVHandle that is also the script's variable.
                    // It becomes a real TAlignment first, with taCenter given as the last value
                    // allowed, since the framework changes the alignment in place.
                    TAlignment value = PassedEnum(alignment, TAlignment::taCenter);
                    ChangeBiDiModeAlignment(value);
                    // Without this the var parameter would keep its old value, as the framework
                    // changed only the local.
                    alignment = Passed(value);
                }>()),
        Routine("function SendAppMessage(Msg: Cardinal; WParam, LParam: Longint): Longint;",
                MakeRoutineAdaptor<[](std::uint32_t msg, std::int32_t w, std::int32_t l) {
                    // The message number is already unsigned; w is sign-extended to WPARAM as in
                    // InitWndProc.
                    return Longint(SendAppMessage(msg, static_cast<WPARAM>(w), l));
                }>()),
        Routine("procedure MoveWindowOrg(DC: HDC; DX, DY: Integer);",
                MakeRoutineAdaptor<[](TVOVHandle dc, std::int32_t dx, std::int32_t dy) {
                    MoveWindowOrg(reinterpret_cast<HDC>(dc.Value), dx, dy);
                }>()),
    };
}

}  // namespace controls_rows
