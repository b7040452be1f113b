/*
 * Builds the ordered list of start-up steps and creates the program's forms. Each step carries a
 * name, a start function and, for some, a finish function. MakeSteps mixes fixed steps with lists
 * supplied by the script libraries, ProgramStartupSteps keeps the one resulting list, and
 * RunProgramStartup hands it to the framework. CreateProgramForms belongs after that run, because
 * the last step registers the classes that the stored forms name.
 */
#include "app/win32/ProgramStartup.h"

#include <vector>

#include "app/win32/AboutBox.h"
#include "app/win32/CanvasArea.h"
#include "app/win32/EditForm.h"
#include "app/win32/EmptyForms.h"
#include "app/win32/FindForm.h"
#include "app/win32/FormCodeSel.h"
#include "app/win32/FormReplace.h"
#include "app/win32/GotoLineForm.h"
#include "app/win32/GrepForm.h"
#include "app/win32/JpegImage.h"
#include "app/win32/MacroForm.h"
#include "app/win32/MainForm.h"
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
#include "script/lib/ScriptLibraries.h"
#include "script/scripter/ScripterUnit.h"
#include "textlib/calculator/CalcAddins.h"
#include "textlib/calculator/Calculator.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/forms/FormSkinners.h"
#include "widgets/win32/WidgetsStartup.h"

namespace {

void StartTextLibraries() { RegisterCalcAddins(); }

// The classes the program's stored forms name.
void StartProgram() {
    // A class that a stored form names has to be in this list or be registered by an earlier step;
    // a new form or component class of the program is added here.
    RegisterClasses({&TTextFountain::StaticClass(), &TCppFountain::StaticClass(), &TDelphiFountain::StaticClass(),
                     &TIBFountain::StaticClass(), &THTMLFountain::StaticClass(), &TRubyFountain::StaticClass(),
                     &TStringsPrinter::StaticClass(), &TCalculator::StaticClass(), &TForm1::StaticClass(),
                     &TForm2::StaticClass(), &TEditForm::StaticClass(), &TFormCodeSel::StaticClass(), &TCanvasArea::StaticClass(),
                     &TfrmAbort::StaticClass(), &TPrintForm::StaticClass(), &TSkinForm::StaticClass(),
                     &TGrepForm::StaticClass(), &TWaitForm::StaticClass(), &TPasteForm::StaticClass(),
                     &TFindForm::StaticClass(), &TFormReplace::StaticClass(), &TfrmMacro::StaticClass(),
                     &TJPEGImage::StaticClass()});
}

constexpr TStartupStep TextLibrariesStep{"text libraries", &StartTextLibraries};
// The only step defined here with a finish function, as the script engine has state to take down;
// the text libraries and program steps only start.
constexpr TStartupStep ScriptEngineStep{"script engine", &InitScriptEngineUnit, &FinishScriptEngineUnit};
constexpr TStartupStep ProgramStep{"program", &StartProgram};

// Turns each unit into one step and keeps the order of the span, so the order in which the units
// are listed is the order in which they start.
void AddScriptLibrarySteps(std::vector<TStartupStep>& steps, std::span<const TScriptLibraryUnit> units) {
    for (const TScriptLibraryUnit& unit : units) steps.push_back({unit.Name, unit.Init, unit.Finish});
}

// After the editor's steps the script engine builds its tables and definition list, and every
// binding unit registers into it, one step each; the theme engine's units follow, then the
// script run-time libraries. The program's classes come last: the main form's theme component
// is read with them.
std::vector<TStartupStep> MakeSteps() {
    // The script engine stands last in this opening list because the binding units appended next
    // register into it. Moving it after them would leave them nothing to register into.
    std::vector<TStartupStep> steps = {UserInterfaceStep, TextLibrariesStep, EditorStep, WidgetsStep, ScriptEngineStep};
    AddScriptLibrarySteps(steps, BindingUnitSteps());
    steps.insert(steps.end(), {ThemeEngineStep, FormSkinnersStep, ScrollbarSkinnersStep});
    // Appended separately from the binding units, so the three theme steps fall between the two
    // groups of script libraries.
    AddScriptLibrarySteps(steps, RunTimeLibraryUnits());
    steps.push_back(ProgramStep);
    return steps;
}

}  // namespace

std::span<const TStartupStep> ProgramStartupSteps() {
    // Built on the first call and kept for the rest of the run, so the returned span stays valid
    // and every caller sees the same list.
    static const std::vector<TStartupStep> steps = MakeSteps();
    return steps;
}

void RunProgramStartup() { RunStartup(ProgramStartupSteps()); }

// Each call fills in the global pointer of its form. A form made early finds the later pointers
// still unset if it looks at them while being created.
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
