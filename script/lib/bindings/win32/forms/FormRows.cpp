// Forms: the custom form, the active form, TForm and the dock form.
#include "framework/ui/ActiveForm.h"
#include "framework/ui/DockForm.h"
#include "framework/ui/Form.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using F = TCustomForm;

// A form of the class the script named, with its stored description when that class has one.
TObject* CreateForm(TClass cls, TComponent* owner) { return TCustomForm::CreateOf(cls, owner); }
// A form without its stored description, to be filled by the script.
TObject* CreateNewForm(TClass cls, TComponent* owner, std::int32_t) {
    if (cls == &TForm::StaticClass()) return TCustomForm::CreateNew<TForm>(owner);
    return TCustomForm::CreateOf(cls, owner);
}

TBindingTable CustomFormMethodRows() {
    return {
        Class(&TCustomForm::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
        Method("constructor CreateNew(AOwner: TComponent; Dummy: Integer);", MakeClassAdaptor<&CreateNewForm>()),
        Method(DestroyHeading, Destructor<F>()),
        Method("procedure Close;", MakeMethodAdaptor<[](F* self) { self->Close(); }>()),
        Method("function CloseQuery: Boolean; virtual;", MakeMethodAdaptor<[](F* self) { return self->CloseQuery(); }>()),
        Method("procedure DefocusControl(Control: TWinControl; Removing: Boolean);",
               MakeMethodAdaptor<[](F* self, TWinControl* control, bool removing) {
                   self->DefocusControl(control, removing);
               }>()),
        Method("procedure FocusControl(Control: TWinControl);",
               MakeMethodAdaptor<[](F* self, TWinControl* control) { self->FocusControl(control); }>()),
        Method("procedure Hide;", MakeMethodAdaptor<[](F* self) { self->Hide(); }>()),
        Method("procedure Print;", MakeMethodAdaptor<[](F* self) { self->Print(); }>()),
        Method("procedure Release;", MakeMethodAdaptor<[](F* self) { self->Release(); }>()),
        Method("procedure SendCancelMode(Sender: TControl);",
               MakeMethodAdaptor<[](F* self, TControl* sender) { self->SendCancelMode(sender); }>()),
        Method("procedure SetFocus; override;", MakeMethodAdaptor<[](F* self) { self->SetFocus(); }>()),
        Method("function SetFocusedControl(Control: TWinControl): Boolean; virtual;",
               MakeMethodAdaptor<[](F* self, TWinControl* control) { return self->SetFocusedControl(control); }>()),
        Method("procedure Show;", MakeMethodAdaptor<[](F* self) { self->Show(); }>()),
        Method("function ShowModal: Integer; virtual;", MakeMethodAdaptor<[](F* self) { return self->ShowModal(); }>()),
    };
}

TBindingTable CustomFormPropertyRows() {
    return {
        Shim("function TCustomForm_GetActive:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Active(); }>()),
        Property("property Active:Boolean read TCustomForm_GetActive;"),
        Shim("function TCustomForm_GetActiveControl:TWinControl;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->ActiveControl(); }>()),
        Shim("procedure TCustomForm_PutActiveControl(const Value: TWinControl);",
             MakeRoutineAdaptor<[](TWinControl* value) { ShimSelf<F>()->SetActiveControl(value); }>()),
        Property("property ActiveControl:TWinControl read TCustomForm_GetActiveControl write TCustomForm_PutActiveControl;"),
        Shim("function TCustomForm_GetBorderStyle:TFormBorderStyle;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->BorderStyle(); }>()),
        Shim("procedure TCustomForm_PutBorderStyle(const Value: TFormBorderStyle);",
             MakeRoutineAdaptor<[](TFormBorderStyle value) { ShimSelf<F>()->SetBorderStyle(value); }>()),
        Property("property BorderStyle:TFormBorderStyle read TCustomForm_GetBorderStyle write TCustomForm_PutBorderStyle;"),
        Shim("function TCustomForm_GetHelpFile:String;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->HelpFile(); }>()),
        Shim("procedure TCustomForm_PutHelpFile(const Value: String);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<F>()->SetHelpFile(value); }>()),
        Property("property HelpFile:String read TCustomForm_GetHelpFile write TCustomForm_PutHelpFile;"),
        Shim("function TCustomForm_GetKeyPreview:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->KeyPreview(); }>()),
        Shim("procedure TCustomForm_PutKeyPreview(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<F>()->SetKeyPreview(value); }>()),
        Property("property KeyPreview:Boolean read TCustomForm_GetKeyPreview write TCustomForm_PutKeyPreview;"),
        Shim("function TCustomForm_GetModalResult:TModalResult;",
             MakeRoutineAdaptor<[] { return Passed(ShimSelf<F>()->ModalResult()); }>()),
        Shim("procedure TCustomForm_PutModalResult(const Value: TModalResult);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<F>()->SetModalResult(Passed32(value)); }>()),
        Property("property ModalResult:TModalResult read TCustomForm_GetModalResult write TCustomForm_PutModalResult;"),
        Shim("function TCustomForm_GetWindowState:TWindowState;",
             MakeRoutineAdaptor<[] { return ShimSelf<F>()->WindowState(); }>()),
        Shim("procedure TCustomForm_PutWindowState(const Value: TWindowState);",
             MakeRoutineAdaptor<[](TWindowState value) { ShimSelf<F>()->SetWindowState(value); }>()),
        Property("property WindowState:TWindowState read TCustomForm_GetWindowState write TCustomForm_PutWindowState;"),
    };
}

TBindingTable FormClassRows() {
    using T = TForm;
    return {
        Type(TypeInfos::ActiveFormBorderStyle),
        Class(&TCustomActiveForm::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateForm>()),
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
    Append(rows, CustomFormMethodRows());
    Append(rows, CustomFormPropertyRows());
    Append(rows, FormClassRows());
    return rows;
}

}  // namespace forms_rows
