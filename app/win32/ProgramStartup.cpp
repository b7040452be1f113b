#include "app/win32/ProgramStartup.h"

#include "app/win32/AboutBox.h"
#include "app/win32/CanvasArea.h"
#include "app/win32/EditForm.h"
#include "app/win32/EmptyForms.h"
#include "app/win32/FindForm.h"
#include "app/win32/FormCodeSel.h"
#include "app/win32/FormReplace.h"
#include "app/win32/GotoLineForm.h"
#include "app/win32/GrepForm.h"
#include "app/win32/MacroForm.h"
#include "app/win32/MainForm.h"
#include "app/win32/PageScriptRoutines.h"
#include "app/win32/PasteForm.h"
#include "app/win32/WaitForm.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/IBFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/StringsPrinter.h"
#include "editor/win32/EditorStartup.h"
#include "framework/core/Object.h"
#include "framework/ui/Application.h"
#include "script/scripter/ScripterUnit.h"
#include "textlib/calculator/CalcAddins.h"
#include "textlib/calculator/Calculator.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/forms/FormSkinners.h"
#include "widgets/win32/WidgetsStartup.h"

namespace {

void StartTextLibraries() { RegisterCalcAddins(); }

// The script engine with its libraries and the framework's bindings, then the namespaces every
// page script imports.
void StartScripts() {
    InitScripterUnit();
    RegisterPageScriptUnits();
}

// The classes the program's stored forms name.
void StartProgram() {
    RegisterClasses({&TTextFountain::StaticClass(), &TCppFountain::StaticClass(), &TDelphiFountain::StaticClass(),
                     &TIBFountain::StaticClass(), &THTMLFountain::StaticClass(), &TRubyFountain::StaticClass(),
                     &TStringsPrinter::StaticClass(), &TCalculator::StaticClass(), &TForm1::StaticClass(),
                     &TForm2::StaticClass(), &TEditForm::StaticClass(), &TFormCodeSel::StaticClass(), &TCanvasArea::StaticClass(),
                     &TfrmAbort::StaticClass(), &TPrintForm::StaticClass(), &TSkinForm::StaticClass(),
                     &TGrepForm::StaticClass(), &TWaitForm::StaticClass(), &TPasteForm::StaticClass(),
                     &TFindForm::StaticClass(), &TFormReplace::StaticClass(), &TfrmMacro::StaticClass()});
}

constexpr TStartupStep TextLibrariesStep{"text libraries", &StartTextLibraries};
constexpr TStartupStep ScriptStep{"script engine", &StartScripts, &FinishScripterUnit};
constexpr TStartupStep ProgramStep{"program", &StartProgram};

// The theme engine's units and the script engine come before the program's classes: the main
// form's theme and script components are read with them.
constexpr TStartupStep Steps[] = {UserInterfaceStep, TextLibrariesStep, EditorStep,
                                  WidgetsStep,       ThemeEngineStep,   FormSkinnersStep,
                                  ScrollbarSkinnersStep, ScriptStep,        ProgramStep};

}  // namespace

std::span<const TStartupStep> ProgramStartupSteps() { return Steps; }

void RunProgramStartup() { RunStartup(Steps); }

void CreateProgramForms() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(frmAbort);
    Application->CreateForm(EditForm);
    Application->CreateForm(CanvasArea);
    Application->CreateForm(GrepForm);
    Application->CreateForm(WaitForm);
    Application->CreateForm(PrintForm);
    Application->CreateForm(PasteForm);
    Application->CreateForm(FindForm);
    Application->CreateForm(FormReplace);
    Application->CreateForm(frmMacro);
    Application->CreateForm(FormCodeSel);
    Application->CreateForm(SkinForm);
}
