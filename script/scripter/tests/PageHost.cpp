/*
 * Hosts page scripts on a component form: the StaticClass tables publish the properties and
 * methods that can be reached by name, and TPageScripting runs a text against them. RunScriptText
 * stores the text and starts the engine, whose assign event leads to AssignScript, which registers
 * the form and the host routines and loads the module. Those routines are free functions, so they
 * find their page through ActivePage, which must be set before a script calls them. Output and
 * errors both end up in Pane.
 */
#include "script/scripter/tests/PageHost.h"

#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/DezAScripter.h"


// Must stay a single line, because ShowError takes exactly one line off the engine's line number.
const char* const PageHeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

const TClassInfo& TPageButton::StaticClass() {
    // Static like the info built from it, so the table lives as long as the class info does.
    static const TPropInfo props[] = {
        Property<&TPageButton::Caption, &TPageButton::Caption>("Caption", TypeInfos::String),
        Property<&TPageButton::OnClick, &TPageButton::OnClick>("OnClick", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TPageButton>("TPageButton", &TComponent::StaticClass(), props);
    return info;
}

const TClassInfo& TPageEdit::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPageEdit::Text, &TPageEdit::Text>("Text", TypeInfos::String),
        Property<&TPageEdit::MaxLength, &TPageEdit::MaxLength>("MaxLength", TypeInfos::Integer),
        Property<&TPageEdit::ReadOnly, &TPageEdit::ReadOnly>("ReadOnly", TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TPageEdit>("TPageEdit", &TComponent::StaticClass(), props);
    return info;
}

const TClassInfo& TPageForm::StaticClass() {
    static const TPropInfo props[] = {Property<&TPageForm::Caption, &TPageForm::Caption>("Caption", TypeInfos::String)};
    // These names are strings apart from the C++ identifiers, so renaming a handler means changing
    // both.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TPageForm::ZirEvadirer1AssignScript>("ZirEvadirer1AssignScript"),
        PublishedMethod<&TPageForm::ZirEvadirer1ShowError>("ZirEvadirer1ShowError")};
    static const TClassInfo info = ClassInfoOf<TPageForm>("TPageForm", &TComponent::StaticClass(), props, methods);
    return info;
}

namespace {

// The page whose routines a run calls (one run at a time, on the GUI thread).
TPageScripting* ActivePage = nullptr;

void P(std::string text) { ActivePage->Pane.push_back(">" + text); }
void ShowMsg(std::string text) { ActivePage->Pane.push_back("message: " + text); }
std::string InputDialog() { return "typed"; }
void SetTextMemo(std::string text) { ActivePage->Pane.push_back("memo: " + text); }
bool CanRedo() { return false; }
bool CanUndo() { return true; }
void Clear() { ActivePage->Pane.push_back("cleared"); }
void CleanSelection() { ActivePage->Pane.push_back("selection dropped"); }
// A fixed answer whatever the position; CanUndo, CanRedo and InputDialog are constant too, which
// keeps runs repeatable.
std::int32_t CharFromPos(std::int32_t) { return -1; }

}  // namespace

// The form may still be under construction here, as with TPageForm, so only its TComponent part
// may be used.
TPageScripting::TPageScripting(TComponent& form) : Form(form) {
    ZirEvadirer1 = CreateDezAScripter(form);
    ZirEvadirer1->SetName("ZirEvadirer1");
    ZirEvadirer1->OnAssignScript = TNotifyEvent::Of<&TPageScripting::AssignScript>(this);
    ZirEvadirer1->SetOnShowError(TNotifyEvent::Of<&TPageScripting::ShowError>(this));
}

void TPageScripting::RunScriptText(const std::string& text) {
    // Stays set after the run, so a script handler fired later by a click still prints to this
    // page.
    ActivePage = this;
    ZirEvadirer1->ResetScripter();
    // Must be stored before Run, since AssignScript reads it while the run is being prepared.
    ScriptText = text;
    ZirEvadirer1->Run(0, "", 0);
}

void TPageScripting::AssignScript(TObject*) {
    ROvaVuzozude& s = *ZirEvadirer1;
    s.ResetScripter();
    s.RegisterObject("Form1", &Form, -1);
    // Each heading has to agree with the C++ function's parameters and result; scripts use the
    // heading's name, so P is called as p.
    RegisterRoutine("function InputDialog(): String; cdecl;", MakeRoutineAdaptor<&InputDialog>(), -1, 0);
    RegisterRoutine("procedure ShowMsg(ms:String); stdcall;", MakeRoutineAdaptor<&ShowMsg>(), -1, 0);
    RegisterRoutine("procedure SetTextMemo(strWork:String); stdcall;", MakeRoutineAdaptor<&SetTextMemo>(), -1, 0);
    RegisterRoutine("function CanRedo(): Boolean; cdecl;", MakeRoutineAdaptor<&CanRedo>(), -1, 0);
    RegisterRoutine("function CanUndo(): Boolean; cdecl;", MakeRoutineAdaptor<&CanUndo>(), -1, 0);
    RegisterRoutine("function CharFromPos(Pos:Integer): Integer; cdecl;", MakeRoutineAdaptor<&CharFromPos>(), -1, 0);
    RegisterRoutine("procedure Clear(); stdcall;", MakeRoutineAdaptor<&Clear>(), -1, 0);
    RegisterRoutine("procedure CleanSelection(); stdcall;", MakeRoutineAdaptor<&CleanSelection>(), -1, 0);
    RegisterRoutine("procedure p(strMsg:String); stdcall;", MakeRoutineAdaptor<&P>(), -1, 0);
    LoadMainModule(s, std::string(PageHeaderLine) + "\r\n" + ScriptText);
}

void TPageScripting::ShowError(TObject*) {
    Pane.push_back("[doVevivu]$ failed (" + std::to_string(ZirEvadirer1->GetErrorLine() - 1) + "): " +
                   ZirEvadirer1->GetErrorDescription());
}

TPageForm::TPageForm(TComponent* owner)
    : TComponent(owner), Page(*this) {
    SetName("Form1");
    Button1 = CreateComponent<TPageButton>(this);
    Button1->SetName("Button1");
    Button1->Caption = "Run";
    Edit1 = CreateComponent<TPageEdit>(this);
    Edit1->SetName("Edit1");
    // A button object serves as the label, which gives scripts a published Caption to set.
    Label1 = CreateComponent<TPageButton>(this);
    Label1->SetName("Label1");
}
