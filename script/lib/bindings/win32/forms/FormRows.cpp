// Forms: the custom form, the active form, TForm and the dock form.
#include "framework/ui/ActiveForm.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/DockForm.h"
#include "framework/ui/Form.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/Screen.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/UntypedMessage.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using F = TCustomForm;

// A form of the class the script named, with its stored description when that class has one.
TObject* CreateForm(TClass cls, TComponent* owner) { return TCustomForm::CreateOf(cls, owner); }
// A form without its stored description, to be filled by the script.
TObject* CreateNewForm(TClass cls, TComponent* owner, std::int32_t) {
    // The template needs its type at compile time, while cls is known only at run time, so this
    // branch can serve TForm alone. The test compares class addresses: a class derived from TForm
    // does not match and takes the same call as CreateForm. The Integer that the script's heading
    // calls Dummy is left unnamed because it has no effect on either path.
    if (cls == &TForm::StaticClass()) return TCustomForm::CreateNew<TForm>(owner);
    return TCustomForm::CreateOf(cls, owner);
}

// The keys a form is asked about: the script passes the key's virtual-key code in a variable.
TMessage KeyMessage(const TVOVHandle& key) { return TMessage{WM_KEYDOWN, static_cast<WPARAM>(key.Value), 0, 0}; }

// The key a child is about to get, as the form is asked about it.
template <class T>
bool WantChildKey(T* self, TControl* child, TVOVHandle& key) {
    // The form works on a local message, so whatever it writes there is dropped and the script's
    // variable keeps its key code. For example, a variable holding 13 becomes WM_KEYDOWN with 13
    // as its first parameter and zeros after it. Only the Boolean answer goes back.
    TMessage m = KeyMessage(key);
    // T is the class whose row uses this adaptor, so one body serves both the custom form's
    // virtual row and the active form's override row.
    return self->WantChildKey(child, m);
}

// A form's embedding host is no script value: a script copies one a form holds (its number, as
// the reader gives it) or passes nil, so nothing else is ever called as a host.
IOleForm* HeldOleForm(TVOVHandle value) {
    // Nil has to be let through before the search, since it is how a script clears the property.
    // The loop skips forms without a host, so a zero would match nothing there and end as a type
    // error.
    if (value.Value == 0) return nullptr;
    // The script's number is only compared with addresses that forms hold now and is never itself
    // turned into a pointer, so a stale or made-up number is not dereferenced. A number read
    // earlier stops being accepted once no form in the screen's list holds that host. If two forms
    // hold the same host, the first match is enough, as both give the same pointer.
    for (int i = 0; i < Screen->CustomFormCount(); ++i)
        if (IOleForm* held = Screen->CustomForms(i)->OleFormObject();
            held && reinterpret_cast<std::intptr_t>(held) == value.Value)
            return held;
    // No return follows, so the function relies on this call not coming back; a version of it that
    // returned would leave the result undefined.
    AdaptorIncompatibleTypes();
}

// Method rows carry no class name, so their place after the Class row is what ties them to
// TCustomForm. Each heading is plain text that the compiler cannot check against the adaptor
// beside it: when one changes, parameter order, types and result must be changed by hand in the
// other. The adaptor's first parameter is the form itself, which the heading leaves out.
TBindingTable CustomFormMethodRows() {
    return {
        Class(&TCustomForm::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
        Method("constructor CreateNew(AOwner: TComponent; Dummy: Integer);", MakeClassAdaptor<&CreateNewForm>()),
        Method(DestroyHeading, Destructor<F>()),
        Method("procedure AfterConstruction; override;", MakeMethodAdaptor<[](F* self) { self->AfterConstruction(); }>()),
        Method("procedure BeforeDestruction; override;", MakeMethodAdaptor<[](F* self) { self->BeforeDestruction(); }>()),
        Method("procedure Close;", MakeMethodAdaptor<[](F* self) { self->Close(); }>()),
        Method("function CloseQuery: Boolean; virtual;", MakeMethodAdaptor<[](F* self) { return self->CloseQuery(); }>()),
        Method("procedure DefaultHandler(var Message); override;", MakeMethodAdaptor<&DefaultHandlerOf<F>>()),
        Method("procedure DefocusControl(Control: TWinControl; Removing: Boolean);",
               MakeMethodAdaptor<[](F* self, TWinControl* control, bool removing) {
                   self->DefocusControl(control, removing);
               }>()),
        Method("procedure Dock(NewDockSite: TWinControl; ARect: TRect); override;",
               MakeMethodAdaptor<[](F* self, TWinControl* site, const TRect& rect) { self->Dock(site, rect); }>()),
        Method("procedure FocusControl(Control: TWinControl);",
               MakeMethodAdaptor<[](F* self, TWinControl* control) { self->FocusControl(control); }>()),
        // The picture is the script's, to free.
        Method("function GetFormImage: TBitmap;", MakeMethodAdaptor<[](F* self) { return self->GetFormImage().release(); }>()),
        Method("procedure Hide;", MakeMethodAdaptor<[](F* self) { self->Hide(); }>()),
        Method("function IsShortCut(var Message: TWMKey): Boolean; dynamic;",
               MakeMethodAdaptor<[](F* self, TVOVHandle& key) {
                   // As in WantChildKey, the variable brings in a key code and is not written
                   // back, although the heading declares it var.
                   TMessage m = KeyMessage(key);
                   return self->IsShortCut(m);
               }>()),
        Method("procedure MouseWheelHandler(var Message: TMessage); override;",
               MakeMethodAdaptor<[](F* self, TVOVHandle& message) {
                   // Only the message number comes from the script, cut to 32 bits; both
                   // parameters and the result start at zero, so the handler sees no wheel
                   // distance and no position.
                   TMessage m = NumberedMessage(message);
                   self->MouseWheelHandler(m);
                   // The variable that brought the number in now carries the result out, so the
                   // number is lost. A script that passes 522 and gets a result of 0 finds 0 in
                   // its variable, and must set 522 again before another call.
                   message.Value = m.Result;
               }>()),
        Method("procedure Print;", MakeMethodAdaptor<[](F* self) { self->Print(); }>()),
        Method("procedure Release;", MakeMethodAdaptor<[](F* self) { self->Release(); }>()),
        Method("procedure SendCancelMode(Sender: TControl);",
               MakeMethodAdaptor<[](F* self, TControl* sender) { self->SendCancelMode(sender); }>()),
        Method("procedure SetFocus; override;", MakeMethodAdaptor<[](F* self) { self->SetFocus(); }>()),
        Method("function SetFocusedControl(Control: TWinControl): Boolean; virtual;",
               MakeMethodAdaptor<[](F* self, TWinControl* control) { return self->SetFocusedControl(control); }>()),
        Method("procedure Show;", MakeMethodAdaptor<[](F* self) { self->Show(); }>()),
        Method("function ShowModal: Integer; virtual;", MakeMethodAdaptor<[](F* self) { return self->ShowModal(); }>()),
        Method("function WantChildKey(Child: TControl; var Message: TMessage): Boolean; virtual;",
               MakeMethodAdaptor<&WantChildKey<F>>()),
    };
}

// Each property is made of accessor shims followed by a Property row that refers to them by name
// inside its text, so renaming a shim means editing both strings. The shims have no self parameter
// and fetch the form through ShimSelf. Active, Canvas, FormState and Monitor have no Put shim and
// are read-only to scripts. FormState is a set and passes through MaskOf to travel as a mask.
TBindingTable CustomFormPropertyRows() {
    return {
        Shim("function TCustomForm_GetActive:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Active(); }>()),
        Property("property Active:Boolean read TCustomForm_GetActive;"),
        Shim("function TCustomForm_GetActiveControl:TWinControl;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->ActiveControl(); }>()),
        Shim("procedure TCustomForm_PutActiveControl(const Value: TWinControl);",
             MakeRoutineAdaptor<[](TWinControl* value) { ShimSelf<F>()->SetActiveControl(value); }>()),
        Property("property ActiveControl:TWinControl read TCustomForm_GetActiveControl write TCustomForm_PutActiveControl;"),
        Shim("function TCustomForm_GetActiveOleControl:TWinControl;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->ActiveOleControl(); }>()),
        Shim("procedure TCustomForm_PutActiveOleControl(const Value: TWinControl);",
             MakeRoutineAdaptor<[](TWinControl* value) { ShimSelf<F>()->SetActiveOleControl(value); }>()),
        Property("property ActiveOleControl:TWinControl read TCustomForm_GetActiveOleControl write "
                 "TCustomForm_PutActiveOleControl;"),
        Shim("function TCustomForm_GetBorderStyle:TFormBorderStyle;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->BorderStyle(); }>()),
        Shim("procedure TCustomForm_PutBorderStyle(const Value: TFormBorderStyle);",
             MakeRoutineAdaptor<[](TFormBorderStyle value) { ShimSelf<F>()->SetBorderStyle(value); }>()),
        Property("property BorderStyle:TFormBorderStyle read TCustomForm_GetBorderStyle write TCustomForm_PutBorderStyle;"),
        Shim("function TCustomForm_GetCanvas:TCanvas;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Canvas(); }>()),
        Property("property Canvas:TCanvas read TCustomForm_GetCanvas;"),
        Shim("function TCustomForm_GetDropTarget:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->DropTarget(); }>()),
        Shim("procedure TCustomForm_PutDropTarget(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<F>()->SetDropTarget(value); }>()),
        Property("property DropTarget:Boolean read TCustomForm_GetDropTarget write TCustomForm_PutDropTarget;"),
        Shim("function TCustomForm_GetFormState:TFormState;", MakeRoutineAdaptor<[] { return MaskOf(ShimSelf<F>()->FormState()); }>()),
        Property("property FormState:TFormState read TCustomForm_GetFormState;"),
        Shim("function TCustomForm_GetHelpFile:String;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->HelpFile(); }>()),
        Shim("procedure TCustomForm_PutHelpFile(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<F>()->SetHelpFile(value); }>()),
        Property("property HelpFile:String read TCustomForm_GetHelpFile write TCustomForm_PutHelpFile;"),
        Shim("function TCustomForm_GetKeyPreview:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->KeyPreview(); }>()),
        Shim("procedure TCustomForm_PutKeyPreview(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<F>()->SetKeyPreview(value); }>()),
        Property("property KeyPreview:Boolean read TCustomForm_GetKeyPreview write TCustomForm_PutKeyPreview;"),
        Shim("function TCustomForm_GetMenu:TMainMenu;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Menu(); }>()),
        // Only a main menu is a form's menu bar.
        Shim("procedure TCustomForm_PutMenu(const Value: TMainMenu);", MakeRoutineAdaptor<[](TComponent* value) {
                 // The parameter is a plain TComponent, so the class must be tested at run time
                 // despite the heading. Nil is tested separately because dynamic_cast gives null
                 // both for nil and for a wrong class, and nil must stay allowed to take the menu
                 // off. The test comes before SetMenu, so a refused component never reaches the
                 // form.
                 if (value && !dynamic_cast<TMainMenu*>(value)) AdaptorIncompatibleTypes();
                 ShimSelf<F>()->SetMenu(value);
             }>()),
        Property("property Menu:TMainMenu read TCustomForm_GetMenu write TCustomForm_PutMenu;"),
        Shim("function TCustomForm_GetModalResult:TModalResult;",
             MakeRoutineAdaptor<[] { return Passed(ShimSelf<F>()->ModalResult()); }>()),
        Shim("procedure TCustomForm_PutModalResult(const Value: TModalResult);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<F>()->SetModalResult(Passed32(value)); }>()),
        Property("property ModalResult:TModalResult read TCustomForm_GetModalResult write TCustomForm_PutModalResult;"),
        Shim("function TCustomForm_GetMonitor:TMonitor;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Monitor(); }>()),
        Property("property Monitor:TMonitor read TCustomForm_GetMonitor;"),
        Shim("function TCustomForm_GetOleFormObject:IOleForm;", MakeRoutineAdaptor<[] {
                 // The host goes out as a bare number with no reference added, so holding it in a
                 // script does not keep the host alive. HeldOleForm compares against this same
                 // conversion, so the two must stay alike. A form with no host gives 0, which the
                 // setter accepts as nil.
                 return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<F>()->OleFormObject())};
             }>()),
        // The form counts the host it holds: the new one gains a reference, the old one loses one.
        Shim("procedure TCustomForm_PutOleFormObject(const Value: IOleForm);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<F>()->SetOleFormObject(HeldOleForm(value)); }>()),
        Property("property OleFormObject:IOleForm read TCustomForm_GetOleFormObject write TCustomForm_PutOleFormObject;"),
        Shim("function TCustomForm_GetWindowState:TWindowState;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->WindowState(); }>()),
        Shim("procedure TCustomForm_PutWindowState(const Value: TWindowState);",
             MakeRoutineAdaptor<[](TWindowState value) { ShimSelf<F>()->SetWindowState(value); }>()),
        Property("property WindowState:TWindowState read TCustomForm_GetWindowState write TCustomForm_PutWindowState;"),
    };
}

// Every Class row here starts a new run of methods, so moving a Method row past one would hand it
// to another class. The three constructor rows can share CreateForm because it receives the class
// to make as an argument instead of fixing one.
TBindingTable FormClassRows() {
    using T = TForm;
    return {
        Type(TypeInfos::ActiveFormBorderStyle),
        Class(&TCustomActiveForm::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
        Method("function WantChildKey(Child: TControl; var Message: TMessage): Boolean; override;",
               MakeMethodAdaptor<&WantChildKey<TCustomActiveForm>>()),
        Class(&TForm::StaticClass()),
        Method("procedure ArrangeIcons;", MakeMethodAdaptor<[](T* self) { self->ArrangeIcons(); }>()),
        Method("procedure Cascade;", MakeMethodAdaptor<[](T* self) { self->Cascade(); }>()),
        Method("procedure Next;", MakeMethodAdaptor<[](T* self) { self->Next(); }>()),
        Method("procedure Previous;", MakeMethodAdaptor<[](T* self) { self->Previous(); }>()),
        Method("procedure Tile;", MakeMethodAdaptor<[](T* self) { self->Tile(); }>()),
        // The custom form's constructor, last, making the class the script named.
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
        Class(&TCustomDockForm::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
    };
}

}  // namespace

TBindingTable FormRows() {
    TBindingTable rows{Type(TypeInfos::FormStyle), Type(TypeInfos::BorderIcon), Type(TypeInfos::Position),
                       Type(TypeInfos::DefaultMonitor), Type(TypeInfos::PrintScale), Type(TypeInfos::ShowAction),
                       Type(TypeInfos::TileMode), Type(TypeInfos::CloseAction)};
    // This part holds the Class row for TCustomForm and the property part has none, so the two
    // must stay adjacent and in this order. With FormClassRows between them, the properties would
    // follow the Class row of TCustomDockForm instead.
    Append(rows, CustomFormMethodRows());
    Append(rows, CustomFormPropertyRows());
    Append(rows, FormClassRows());
    return rows;
}

}  // namespace forms_rows
