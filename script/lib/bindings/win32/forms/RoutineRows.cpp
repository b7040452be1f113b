// The unit's routines: parent forms, task windows, window-procedure instances and utility
// windows, accelerators, the old three-dimensional calls and shift states.
#include "framework/ui/ControlTypes.h"
#include "framework/ui/Ctl3D.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/TaskWindows.h"
#include "framework/ui/UtilityWindow.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

using namespace bindings;

TBindingTable RoutineRows() {
    return {
        Routine("function GetParentForm(Control: TControl): TCustomForm;",
                MakeRoutineAdaptor<[](TControl* control) { return GetParentForm(&Required(control)); }>()),
        Routine("function ValidParentForm(Control: TControl): TCustomForm;",
                MakeRoutineAdaptor<[](TControl* control) { return ValidParentForm(&Required(control)); }>()),
        Routine("function DisableTaskWindows(ActiveWindow: HWnd): Pointer;", MakeRoutineAdaptor<[](TVOVHandle active) {
                    return Address(DisableTaskWindows(WindowOf(active)));
                }>()),
        // Only a list DisableTaskWindows handed out and not yet given back; anything else is the
        // framework's invalid-pointer error.
        Routine("procedure EnableTaskWindows(WindowList: Pointer);", MakeRoutineAdaptor<[](TVOVHandle list) {
                    EnableTaskWindows(reinterpret_cast<TTaskWindowList*>(static_cast<std::intptr_t>(list.Value)));
                }>()),
        // Scripts have no method of the window-procedure type: only nil passes, giving an
        // instance that answers every message with 0.
        Routine("function MakeObjectInstance(Method: TWndMethod): Pointer;", MakeRoutineAdaptor<[](TVOVHandle method) {
                    NoAddress(method);
                    return Address(reinterpret_cast<const void*>(MakeObjectInstance(TWndMethod())));
                }>()),
        Routine("procedure FreeObjectInstance(ObjectInstance: Pointer);", MakeRoutineAdaptor<[](TVOVHandle instance) {
                    FreeObjectInstance(reinterpret_cast<WNDPROC>(static_cast<std::intptr_t>(instance.Value)));
                }>()),
        Routine("function IsAccel(VK: Word; const Str: string): Boolean;",
                MakeRoutineAdaptor<[](std::uint16_t key, const std::string& text) { return IsAccel(key, text); }>()),
        Routine("function  Subclass3DWnd(Wnd: HWnd): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle window) { return Subclass3DWnd(WindowOf(window)); }>()),
        Routine("procedure Subclass3DDlg(Wnd: HWnd; Flags: Word);", MakeRoutineAdaptor<[](TVOVHandle window, std::uint16_t flags) {
                    Subclass3DDlg(WindowOf(window), flags);
                }>()),
        Routine("procedure SetAutoSubClass(Enable: Boolean);", MakeRoutineAdaptor<[](bool enable) { SetAutoSubClass(enable); }>()),
        // Nil only, as for MakeObjectInstance: the window's messages get the system's answers.
        Routine("function AllocateHWnd(Method: TWndMethod): HWND;", MakeRoutineAdaptor<[](TVOVHandle method) {
                    NoAddress(method);
                    return Address(AllocateHWnd(TWndMethod()));
                }>()),
        Routine("procedure DeallocateHWnd(Wnd: HWND);",
                MakeRoutineAdaptor<[](TVOVHandle window) { DeallocateHWnd(WindowOf(window)); }>()),
        Routine("procedure DoneCtl3D;", MakeRoutineAdaptor<[] { DoneCtl3D(); }>()),
        Routine("procedure InitCtl3D;", MakeRoutineAdaptor<[] { InitCtl3D(); }>()),
        Routine("function KeysToShiftState(Keys: Word): TShiftState;",
                MakeRoutineAdaptor<[](std::uint16_t keys) { return MaskOf(KeysToShiftState(keys)); }>()),
        Routine("function KeyDataToShiftState(KeyData: Longint): TShiftState;", MakeRoutineAdaptor<[](std::int32_t keyData) {
                    return MaskOf(KeyDataToShiftState(static_cast<LPARAM>(keyData)));
                }>()),
        // No script value is a keyboard state's address: only nil passes, a keyboard with no key
        // down.
        Routine("function KeyboardStateToShiftState(const KeyboardState: TKeyboardState): TShiftState;",
                MakeRoutineAdaptor<[](TVOVHandle state) {
                    NoAddress(state);
                    return MaskOf(KeyboardStateToShiftState(TKeyboardState{}));
                }>()),
        Routine("function ForegroundTask: Boolean;", MakeRoutineAdaptor<[] { return ForegroundTask(); }>()),
    };
}

}  // namespace forms_rows
