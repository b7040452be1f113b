// The application: its message loop, forms, title, hints, help, hooks and the executable's name.
#include "framework/core/BasicAction.h"
#include "framework/core/ExceptionClasses.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using A = TApplication;

// The new form goes into the script's variable, which must be able to hold an object (one that
// holds one already); anything else is refused before a form is made.
void CreateFormInto(A* self, TClass cls, TVOVUntyped reference) {
    // An untyped var parameter accepts a variable of any type, so the type is tested here. The
    // last line writes a whole pointer to the variable's address, which would overwrite an integer
    // or string variable with something it cannot represent.
    if (reference.NativeType != typePOINTER) AdaptorIncompatibleTypes();
    // CreateForm wants the address of a TComponent pointer, while the script's slot is a bare void
    // pointer, so a local stands between them. It begins as null.
    TComponent* form = nullptr;
    // If creating the form throws, the assignment below is skipped and the script's variable keeps
    // the object it held. On success the variable is simply pointed at the new form; the object it
    // referred to before is not freed here.
    self->CreateForm(cls, &form);
    *static_cast<void**>(reference.Address) = form;
}

// A script's exception object shown as the application shows any exception.
void ShowScriptException(A* self, TObject* object) {
    // The cast gives null both for nil and for an object of some other class, so one test below
    // covers the two cases.
    auto* exception = dynamic_cast<sysutils::Exception*>(object);
    // Refused before anything is shown; without this the next line would read the message through
    // a null pointer.
    if (!exception) AdaptorIncompatibleTypes();
    // Two different classes share the name: the script's object is a sysutils::Exception, while
    // the application shows the global Exception. Only the message text crosses over, so the class
    // of the script's exception is lost on the way. The temporary lives until ShowException
    // returns, and the script's object is neither changed nor freed.
    self->ShowException(::Exception(exception->Message()));
}

// Scripts have no routine of the hook's type: only nil passes, which hooks nothing.
void NoHook(A*, TVOVHandle hook) { NoAddress(hook); }

// The class row and the methods. Rows that merely forward hold a short lambda; CreateForm,
// ShowException and the two hook routines point to the functions above, because their arguments
// need checking or converting first.
TBindingTable ApplicationMethodRows() {
    // The class row leads because the rows after it belong to that class. HookMainWindow and
    // UnhookMainWindow share NoHook: as no hook can be added from a script, there is none to take
    // away either. HelpContext takes its number as a TVOVHandle narrowed by Passed32, since the
    // heading uses the named type THelpContext and not Integer.
    return {
        Class(&TApplication::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<A>()),
        Method("procedure ActivateHint(CursorPos: TPoint);",
               MakeMethodAdaptor<[](A* self, const TPoint& at) { self->ActivateHint(at); }>()),
        Method("procedure BringToFront;", MakeMethodAdaptor<[](A* self) { self->BringToFront(); }>()),
        Method("procedure ControlDestroyed(Control: TControl);",
               MakeMethodAdaptor<[](A* self, TControl* control) { self->ControlDestroyed(control); }>()),
        Method("procedure CancelHint;", MakeMethodAdaptor<[](A* self) { self->CancelHint(); }>()),
        Method("procedure CreateForm(InstanceClass: TComponentClass; var Reference);", MakeMethodAdaptor<&CreateFormInto>()),
        Method("procedure CreateHandle;", MakeMethodAdaptor<[](A* self) { self->CreateHandle(); }>()),
        Method("function ExecuteAction(Action: TBasicAction): Boolean; reintroduce;",
               MakeMethodAdaptor<[](A* self, TBasicAction* action) { return self->ExecuteAction(action); }>()),
        Method("procedure HandleException(Sender: TObject);",
               MakeMethodAdaptor<[](A* self, TObject* sender) { self->HandleException(sender); }>()),
        Method("procedure HandleMessage;", MakeMethodAdaptor<[](A* self) { self->HandleMessage(); }>()),
        // Text commands carry an address: no script number is one, so they take their data as 0.
        Method("function HelpCommand(Command: Integer; Data: Longint): Boolean;",
               MakeMethodAdaptor<[](A* self, std::int32_t command, std::int32_t data) {
                   // For these commands the Windows help system reads the data as a pointer, to a
                   // text or, for HELP_MULTIKEY and HELP_SETWINPOS, to a structure. Other commands
                   // keep their data as a plain number. So HELP_KEY with 5 is refused and with 0
                   // goes through, while HELP_CONTEXT with 5 passes on 5 as the topic. A command
                   // added here that expects an address belongs in this list.
                   if (command == HELP_COMMAND || command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_MULTIKEY ||
                       command == HELP_SETWINPOS)
                       NoAddress(TVOVHandle{data});
                   // The step through std::uint32_t keeps the upper half zero in a 64-bit build:
                   // -1 becomes 0xFFFFFFFF. Casting the signed number directly to ULONG_PTR would
                   // repeat the sign bit and give a different value, with all 64 bits set.
                   return self->HelpCommand(static_cast<UINT>(command), static_cast<ULONG_PTR>(static_cast<std::uint32_t>(data)));
               }>()),
        Method("function HelpContext(Context: THelpContext): Boolean;",
               MakeMethodAdaptor<[](A* self, TVOVHandle context) { return self->HelpContext(Passed32(context)); }>()),
        Method("function HelpJump(const JumpID: string): Boolean;",
               MakeMethodAdaptor<[](A* self, const std::string& id) { return self->HelpJump(id); }>()),
        Method("procedure HideHint;", MakeMethodAdaptor<[](A* self) { self->HideHint(); }>()),
        Method("procedure HintMouseMessage(Control: TControl; var Message: TMessage);",
               MakeMethodAdaptor<[](A* self, TControl* control, TVOVHandle& message) {
                   // The script's variable holds a message number, not a record, so a record is
                   // built from it for the framework to work on.
                   TMessage m = NumberedMessage(message);
                   // The control is passed on as it came, without Required, so nil reaches the
                   // framework here.
                   self->HintMouseMessage(control, m);
                   // The result replaces the message number in the same variable, so the number
                   // has to be set again before the variable is used for another call.
                   message.Value = m.Result;
               }>()),
        Method("procedure HookMainWindow(Hook: TWindowHook);", MakeMethodAdaptor<&NoHook>()),
        Method("procedure Initialize;", MakeMethodAdaptor<[](A* self) { self->Initialize(); }>()),
        Method("function IsRightToLeft: Boolean;", MakeMethodAdaptor<[](A* self) { return self->IsRightToLeft(); }>()),
        Method("function MessageBox(const Text, Caption: PChar; Flags: Longint): Integer;",
               MakeMethodAdaptor<[](A* self, const std::string& text, const std::string& caption, std::int32_t flags) {
                   // The headings say PChar, but the texts arrive as strings, so the framework
                   // gets them with their lengths known. The flags are a set of bits: going from
                   // signed to unsigned keeps the bits, even when the top one makes the script's
                   // number negative. The result goes back to the script unchanged.
                   return self->MessageBox(text, caption, static_cast<UINT>(flags));
               }>()),
        Method("procedure Minimize;", MakeMethodAdaptor<[](A* self) { self->Minimize(); }>()),
        Method("procedure NormalizeAllTopMosts;", MakeMethodAdaptor<[](A* self) { self->NormalizeAllTopMosts(); }>()),
        Method("procedure NormalizeTopMosts;", MakeMethodAdaptor<[](A* self) { self->NormalizeTopMosts(); }>()),
        Method("procedure ProcessMessages;", MakeMethodAdaptor<[](A* self) { self->ProcessMessages(); }>()),
        Method("procedure Restore;", MakeMethodAdaptor<[](A* self) { self->Restore(); }>()),
        Method("procedure RestoreTopMosts;", MakeMethodAdaptor<[](A* self) { self->RestoreTopMosts(); }>()),
        Method("procedure Run;", MakeMethodAdaptor<[](A* self) { self->Run(); }>()),
        Method("procedure ShowException(E: Exception);", MakeMethodAdaptor<&ShowScriptException>()),
        Method("procedure Terminate;", MakeMethodAdaptor<[](A* self) { self->Terminate(); }>()),
        Method("procedure UnhookMainWindow(Hook: TWindowHook);", MakeMethodAdaptor<&NoHook>()),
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

// A window handle from a script: a window that exists, so that forms made afterwards have an
// owner the system accepts.
HWND ExistingWindow(TVOVHandle value) {
    // Only converts the number; a handle of the right form may still name no window, which is what
    // the next line tests.
    HWND window = WindowOf(value);
    // IsWindow answers false for a null handle too, so a script cannot clear the application's
    // handle by assigning 0. DialogHandle, whose shim uses WindowOf alone, does not have this
    // restriction.
    if (!IsWindow(window)) AdaptorIncompatibleTypes();
    return window;
}

// The property rows, arranged as shims followed by the property that names them. The link between
// them is text: TApplication_GetTitle in the shim's heading must be spelled the same in the
// property's read part, and the C++ compiler cannot notice a mismatch.
TBindingTable ApplicationPropertyRows() {
    // Active, CurrentHelpFile, ExeName, MainForm and Terminated have no write part, so scripts can
    // only read them. HintColor passes through a 32-bit number both ways, and BiDiMode is checked
    // with bdRightToLeftReadingOnly given as its last value. Some long headings are split into two
    // literals that the compiler joins; the space after "write" at the end of the first must stay,
    // or the keyword and the shim's name would run together.
    return {
        Shim("function TApplication_GetActive:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Active(); }>()),
        Property("property Active:Boolean read TApplication_GetActive;"),
        Shim("function TApplication_GetAllowTesting:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->AllowTesting(); }>()),
        Shim("procedure TApplication_PutAllowTesting(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetAllowTesting(value); }>()),
        Property("property AllowTesting:Boolean read TApplication_GetAllowTesting write TApplication_PutAllowTesting;"),
        Shim("function TApplication_GetCurrentHelpFile:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->CurrentHelpFile(); }>()),
        Property("property CurrentHelpFile:String read TApplication_GetCurrentHelpFile;"),
        Shim("function TApplication_GetDialogHandle:HWnd;", MakeRoutineAdaptor<[] { return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<A>()->DialogHandle())}; }>()),
        Shim("procedure TApplication_PutDialogHandle(const Value: HWnd);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<A>()->SetDialogHandle(WindowOf(value)); }>()),
        Property("property DialogHandle:HWnd read TApplication_GetDialogHandle write TApplication_PutDialogHandle;"),
        Shim("function TApplication_GetExeName:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->ExeName(); }>()),
        Property("property ExeName:String read TApplication_GetExeName;"),
        Shim("function TApplication_GetHandle:HWnd;", MakeRoutineAdaptor<[] { return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<A>()->Handle())}; }>()),
        Shim("procedure TApplication_PutHandle(const Value: HWnd);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<A>()->SetHandle(ExistingWindow(value)); }>()),
        Property("property Handle:HWnd read TApplication_GetHandle write TApplication_PutHandle;"),
        Shim("function TApplication_GetHelpFile:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HelpFile(); }>()),
        Shim("procedure TApplication_PutHelpFile(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetHelpFile(value); }>()),
        Property("property HelpFile:String read TApplication_GetHelpFile write TApplication_PutHelpFile;"),
        Shim("function TApplication_GetHint:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Hint(); }>()),
        Shim("procedure TApplication_PutHint(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetHint(value); }>()),
        Property("property Hint:String read TApplication_GetHint write TApplication_PutHint;"),
        Shim("function TApplication_GetHintColor:TColor;", MakeRoutineAdaptor<[] { return Passed(static_cast<std::int32_t>(ShimSelf<A>()->HintColor())); }>()),
        Shim("procedure TApplication_PutHintColor(const Value: TColor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<A>()->SetHintColor(static_cast<TColor>(Passed32(value))); }>()),
        Property("property HintColor:TColor read TApplication_GetHintColor write TApplication_PutHintColor;"),
        Shim("function TApplication_GetHintHidePause:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintHidePause(); }>()),
        Shim("procedure TApplication_PutHintHidePause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintHidePause(value); }>()),
        Property("property HintHidePause:Integer read TApplication_GetHintHidePause write "
                 "TApplication_PutHintHidePause;"),
        Shim("function TApplication_GetHintPause:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintPause(); }>()),
        Shim("procedure TApplication_PutHintPause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintPause(value); }>()),
        Property("property HintPause:Integer read TApplication_GetHintPause write TApplication_PutHintPause;"),
        Shim("function TApplication_GetHintShortCuts:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintShortCuts(); }>()),
        Shim("procedure TApplication_PutHintShortCuts(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetHintShortCuts(value); }>()),
        Property("property HintShortCuts:Boolean read TApplication_GetHintShortCuts write "
                 "TApplication_PutHintShortCuts;"),
        Shim("function TApplication_GetHintShortPause:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->HintShortPause(); }>()),
        Shim("procedure TApplication_PutHintShortPause(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<A>()->SetHintShortPause(value); }>()),
        Property("property HintShortPause:Integer read TApplication_GetHintShortPause write "
                 "TApplication_PutHintShortPause;"),
        Shim("function TApplication_GetIcon:TIcon;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Icon(); }>()),
        Shim("procedure TApplication_PutIcon(const Value: TIcon);",
             MakeRoutineAdaptor<[](TIcon* value) { ShimSelf<A>()->SetIcon(value); }>()),
        Property("property Icon:TIcon read TApplication_GetIcon write TApplication_PutIcon;"),
        Shim("function TApplication_GetMainForm:TForm;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->MainForm(); }>()),
        Property("property MainForm:TForm read TApplication_GetMainForm;"),
        Shim("function TApplication_GetBiDiMode:TBiDiMode;", MakeRoutineAdaptor<[] { return Passed(ShimSelf<A>()->BiDiMode()); }>()),
        Shim("procedure TApplication_PutBiDiMode(const Value: TBiDiMode);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<A>()->SetBiDiMode(PassedEnum(value, bdRightToLeftReadingOnly)); }>()),
        Property("property BiDiMode:TBiDiMode read TApplication_GetBiDiMode write TApplication_PutBiDiMode;"),
        Shim("function TApplication_GetBiDiKeyboard:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->BiDiKeyboard(); }>()),
        Shim("procedure TApplication_PutBiDiKeyboard(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetBiDiKeyboard(value); }>()),
        Property("property BiDiKeyboard:String read TApplication_GetBiDiKeyboard write TApplication_PutBiDiKeyboard;"),
        Shim("function TApplication_GetNonBiDiKeyboard:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->NonBiDiKeyboard(); }>()),
        Shim("procedure TApplication_PutNonBiDiKeyboard(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetNonBiDiKeyboard(value); }>()),
        Property("property NonBiDiKeyboard:String read TApplication_GetNonBiDiKeyboard write "
                 "TApplication_PutNonBiDiKeyboard;"),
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
        Shim("function TApplication_GetTitle:String;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Title(); }>()),
        Shim("procedure TApplication_PutTitle(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<A>()->SetTitle(value); }>()),
        Property("property Title:String read TApplication_GetTitle write TApplication_PutTitle;"),
        Shim("function TApplication_GetUpdateFormatSettings:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->UpdateFormatSettings(); }>()),
        Shim("procedure TApplication_PutUpdateFormatSettings(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetUpdateFormatSettings(value); }>()),
        Property("property UpdateFormatSettings:Boolean read TApplication_GetUpdateFormatSettings write "
                 "TApplication_PutUpdateFormatSettings;"),
        Shim("function TApplication_GetUpdateMetricSettings:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->UpdateMetricSettings(); }>()),
        Shim("procedure TApplication_PutUpdateMetricSettings(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<A>()->SetUpdateMetricSettings(value); }>()),
        Property("property UpdateMetricSettings:Boolean read TApplication_GetUpdateMetricSettings write "
                 "TApplication_PutUpdateMetricSettings;"),
    };
}

}  // namespace

// The one function here visible outside this source file: the helpers and the two partial tables
// sit in an unnamed namespace, so their names cannot clash with similar helpers elsewhere.
TBindingTable ApplicationRows() {
    // The method table already begins with the class row, so it has to be the first piece;
    // starting from the properties would put them ahead of the class they belong to.
    TBindingTable rows = ApplicationMethodRows();
    // Adds the properties behind the methods. A new method or property goes into its own partial
    // table, and this function needs no change.
    Append(rows, ApplicationPropertyRows());
    return rows;
}

}  // namespace forms_rows
