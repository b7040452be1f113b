// The application: its message loop, title, hints, help and the executable's name.
#include "framework/core/BasicAction.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"
#include "framework/ui/TaskWindows.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using A = TApplication;

TBindingTable ApplicationMethodRows() {
    return {
        Class(&TApplication::StaticClass()),
        Method("procedure BringToFront;", MakeMethodAdaptor<[](A* self) { self->BringToFront(); }>()),
        Method("procedure CancelHint;", MakeMethodAdaptor<[](A* self) { self->CancelHint(); }>()),
        Method("function ExecuteAction(Action: TBasicAction): Boolean; reintroduce;",
               MakeMethodAdaptor<[](A* self, TBasicAction* action) { return self->ExecuteAction(action); }>()),
        Method("procedure HandleMessage;", MakeMethodAdaptor<[](A* self) { self->HandleMessage(); }>()),
        Method("function HelpContext(Context: THelpContext): Boolean;",
               MakeMethodAdaptor<[](A* self, TVOVHandle context) { return self->HelpContext(Passed32(context)); }>()),
        Method("function HelpJump(const JumpID: string): Boolean;",
               MakeMethodAdaptor<[](A* self, const std::string& id) { return self->HelpJump(id); }>()),
        Method("procedure HideHint;", MakeMethodAdaptor<[](A* self) { self->HideHint(); }>()),
        Method("function IsRightToLeft: Boolean;", MakeMethodAdaptor<[](A* self) { return self->IsRightToLeft(); }>()),
        Method("procedure Minimize;", MakeMethodAdaptor<[](A* self) { self->Minimize(); }>()),
        Method("procedure NormalizeAllTopMosts;", MakeMethodAdaptor<[](A* self) { self->NormalizeAllTopMosts(); }>()),
        Method("procedure NormalizeTopMosts;", MakeMethodAdaptor<[](A* self) { self->NormalizeTopMosts(); }>()),
        Method("procedure ProcessMessages;", MakeMethodAdaptor<[](A* self) { self->ProcessMessages(); }>()),
        Method("procedure Restore;", MakeMethodAdaptor<[](A* self) { self->Restore(); }>()),
        Method("procedure RestoreTopMosts;", MakeMethodAdaptor<[](A* self) { self->RestoreTopMosts(); }>()),
        Method("procedure Terminate;", MakeMethodAdaptor<[](A* self) { self->Terminate(); }>()),
        Method("function UpdateAction(Action: TBasicAction): Boolean; reintroduce;",
               MakeMethodAdaptor<[](A* self, TBasicAction* action) { return self->UpdateAction(action); }>()),
        Method("function UseRightToLeftAlignment: Boolean;",
               MakeMethodAdaptor<[](A* self) { return self->UseRightToLeftAlignment(); }>()),
        Method("function UseRightToLeftReading: Boolean;",
               MakeMethodAdaptor<[](A* self) { return self->UseRightToLeftReading(); }>()),
        Method("function UseRightToLeftScrollBar: Boolean;",
               MakeMethodAdaptor<[](A* self) { return self->UseRightToLeftScrollBar(); }>()),
    };
}

TBindingTable ApplicationPropertyRows() {
    return {
        Shim("function TApplication_GetActive:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Active(); }>()),
        Property("property Active:Boolean read TApplication_GetActive;"),
        Shim("function TApplication_GetAllowTesting:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->AllowTesting(); }>()),
        Shim("procedure TApplication_PutAllowTesting(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetAllowTesting(value); }>()),
        Property("property AllowTesting:Boolean read TApplication_GetAllowTesting write TApplication_PutAllowTesting;"),
        Shim("function TApplication_GetCurrentHelpFile:String;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->CurrentHelpFile(); }>()),
        Property("property CurrentHelpFile:String read TApplication_GetCurrentHelpFile;"),
        Shim("function TApplication_GetExeName:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->ExeName(); }>()),
        Property("property ExeName:String read TApplication_GetExeName;"),
        Shim("function TApplication_GetHelpFile:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HelpFile(); }>()),
        Shim("procedure TApplication_PutHelpFile(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetHelpFile(value); }>()),
        Property("property HelpFile:String read TApplication_GetHelpFile write TApplication_PutHelpFile;"),
        Shim("function TApplication_GetHint:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Hint(); }>()),
        Shim("procedure TApplication_PutHint(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetHint(value); }>()),
        Property("property Hint:String read TApplication_GetHint write TApplication_PutHint;"),
        Shim("function TApplication_GetHintPause:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintPause(); }>()),
        Shim("procedure TApplication_PutHintPause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintPause(value); }>()),
        Property("property HintPause:Integer read TApplication_GetHintPause write TApplication_PutHintPause;"),
        Shim("function TApplication_GetHintColor:TColor;",
             MakeRoutineAdaptor<[] { return Passed(static_cast<std::int32_t>(ShimSelf<A>()->HintColor())); }>()),
        Shim("procedure TApplication_PutHintColor(const Value: TColor);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 ShimSelf<A>()->SetHintColor(static_cast<TColor>(Passed32(value)));
             }>()),
        Property("property HintColor:TColor read TApplication_GetHintColor write TApplication_PutHintColor;"),
        Shim("function TApplication_GetHintHidePause:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintHidePause(); }>()),
        Shim("procedure TApplication_PutHintHidePause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintHidePause(value); }>()),
        Property("property HintHidePause:Integer read TApplication_GetHintHidePause write TApplication_PutHintHidePause;"),
        Shim("function TApplication_GetHintShortPause:Integer;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintShortPause(); }>()),
        Shim("procedure TApplication_PutHintShortPause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintShortPause(value); }>()),
        Property("property HintShortPause:Integer read TApplication_GetHintShortPause write TApplication_PutHintShortPause;"),
        Shim("function TApplication_GetHintShortCuts:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintShortCuts(); }>()),
        Shim("procedure TApplication_PutHintShortCuts(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetHintShortCuts(value); }>()),
        Property("property HintShortCuts:Boolean read TApplication_GetHintShortCuts write TApplication_PutHintShortCuts;"),
        Shim("function TApplication_GetMainForm:TForm;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->MainForm(); }>()),
        Property("property MainForm:TForm read TApplication_GetMainForm;"),
        Shim("function TApplication_GetShowHint:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->ShowHint(); }>()),
        Shim("procedure TApplication_PutShowHint(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetShowHint(value); }>()),
        Property("property ShowHint:Boolean read TApplication_GetShowHint write TApplication_PutShowHint;"),
        Shim("function TApplication_GetShowMainForm:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->ShowMainForm(); }>()),
        Shim("procedure TApplication_PutShowMainForm(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetShowMainForm(value); }>()),
        Property("property ShowMainForm:Boolean read TApplication_GetShowMainForm write TApplication_PutShowMainForm;"),
        Shim("function TApplication_GetTerminated:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Terminated(); }>()),
        Property("property Terminated:Boolean read TApplication_GetTerminated;"),
        Shim("function TApplication_GetUpdateFormatSettings:Boolean;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->UpdateFormatSettings(); }>()),
        Shim("procedure TApplication_PutUpdateFormatSettings(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetUpdateFormatSettings(value); }>()),
        Property("property UpdateFormatSettings:Boolean read TApplication_GetUpdateFormatSettings write "
                 "TApplication_PutUpdateFormatSettings;"),
        Shim("function TApplication_GetUpdateMetricSettings:Boolean;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->UpdateMetricSettings(); }>()),
        Shim("procedure TApplication_PutUpdateMetricSettings(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetUpdateMetricSettings(value); }>()),
        Property("property UpdateMetricSettings:Boolean read TApplication_GetUpdateMetricSettings write "
                 "TApplication_PutUpdateMetricSettings;"),
        Shim("function TApplication_GetTitle:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Title(); }>()),
        Shim("procedure TApplication_PutTitle(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetTitle(value); }>()),
        Property("property Title:String read TApplication_GetTitle write TApplication_PutTitle;"),
    };
}

}  // namespace

TBindingTable ApplicationRows() {
    TBindingTable rows = ApplicationMethodRows();
    Append(rows, ApplicationPropertyRows());
    return rows;
}

TBindingTable RoutineRows() {
    return {
        Routine("function GetParentForm(Control: TControl): TCustomForm;",
                MakeRoutineAdaptor<[](TControl* control) { return GetParentForm(&Required(control)); }>()),
        Routine("function ValidParentForm(Control: TControl): TCustomForm;",
                MakeRoutineAdaptor<[](TControl* control) { return ValidParentForm(&Required(control)); }>()),
        Routine("function IsAccel(VK: Word; const Str: string): Boolean;",
                MakeRoutineAdaptor<[](std::uint16_t key, const std::string& text) { return IsAccel(key, text); }>()),
        Routine("function ForegroundTask: Boolean;", MakeRoutineAdaptor<[] { return ForegroundTask(); }>()),
    };
}

}  // namespace forms_rows
