// TMouse: the pointer's capture and position and how drags start.
#include "framework/ui/Mouse.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace controls_rows {

// Describes the class to the script engine: the class row, then construction, destruction and
// SettingChanged, then the properties. A property has no code of its own. Its heading names the
// shims that read and write it, as Capture names TMouse_GetCapture and TMouse_PutCapture, so those
// names must agree letter for letter with the shim headings. The rows here keep the shims ahead of
// the property that uses them.
TBindingTable MouseRows() {
    using namespace bindings;
    using M = TMouse;
    // The shim headings have no parameter for the object; ShimSelf<M>() supplies the mouse the
    // property is used on. MousePresent, RegWheelMessage, WheelPresent and WheelScrollLines have
    // no write part and no Put shim, so a script can read but not assign them. Making one writable
    // takes both a new shim and a changed property heading.
    return {
        Class(&TMouse::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method(DestroyHeading, Destructor<M>()),
        Method("procedure SettingChanged(Setting: Integer);",
               MakeMethodAdaptor<[](M* self, std::int32_t setting) { self->SettingChanged(setting); }>()),
        Shim("function TMouse_GetCapture:HWND;",
             MakeRoutineAdaptor<[] { return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<M>()->Capture())}; }>()),
        Shim("procedure TMouse_PutCapture(const Value: HWND);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 // The counterpart of TMouse_GetCapture, which turns the window handle into a
                 // pointer-sized integer; here the integer becomes a handle again. 0 stands for a
                 // null handle, and no test is made that the window exists.
                 ShimSelf<M>()->SetCapture(reinterpret_cast<HWND>(value.Value));
             }>()),
        Property("property Capture:HWND read TMouse_GetCapture write TMouse_PutCapture;"),
        Shim("function TMouse_GetCursorPos:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->CursorPos(); }>()),
        Shim("procedure TMouse_PutCursorPos(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<M>()->SetCursorPos(value); }>()),
        Property("property CursorPos:TPoint read TMouse_GetCursorPos write TMouse_PutCursorPos;"),
        Shim("function TMouse_GetDragImmediate:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->DragImmediate(); }>()),
        Shim("procedure TMouse_PutDragImmediate(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<M>()->SetDragImmediate(value); }>()),
        Property("property DragImmediate:Boolean read TMouse_GetDragImmediate write TMouse_PutDragImmediate;"),
        Shim("function TMouse_GetDragThreshold:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->DragThreshold(); }>()),
        Shim("procedure TMouse_PutDragThreshold(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<M>()->SetDragThreshold(value); }>()),
        Property("property DragThreshold:Integer read TMouse_GetDragThreshold write TMouse_PutDragThreshold;"),
        Shim("function TMouse_GetMousePresent:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->MousePresent(); }>()),
        Property("property MousePresent:Boolean read TMouse_GetMousePresent;"),
        Shim("function TMouse_GetRegWheelMessage:UINT;",
             MakeRoutineAdaptor<[] { return static_cast<std::uint32_t>(ShimSelf<M>()->RegWheelMessage()); }>()),
        Property("property RegWheelMessage:UINT read TMouse_GetRegWheelMessage;"),
        Shim("function TMouse_GetWheelPresent:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->WheelPresent(); }>()),
        Property("property WheelPresent:Boolean read TMouse_GetWheelPresent;"),
        Shim("function TMouse_GetWheelScrollLines:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<M>()->WheelScrollLines(); }>()),
        Property("property WheelScrollLines:Integer read TMouse_GetWheelScrollLines;"),
    };
}

}  // namespace controls_rows
