// The calculator command: the selected lines (or the caret's row) evaluated by the main
// window's calculator.
#include <memory>

#include "app/CalcInput.h"
#include "app/win32/MainForm.h"
#include "app/win32/MainTexts.h"
#include "editor/win32/Editor.h"
#include "framework/core/Conversions.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/ui/MessageDialogs.h"
#include "textlib/calculator/CalcErrors.h"
#include "textlib/calculator/Calculator.h"

void TForm1::acClalcExecute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!cal || !editor) return;
    cal->Variables()->Clear();
    if (editor->Lines()->Count() == 0) return;
    const TCalcInput input = CalcInputOf(editor->GetSelText(), editor->ListString(editor->Row()));
    TStringList variables;
    for (const std::string& line : input.Variables) variables.Add(line);
    try {
        cal->SetVariables(&variables);
    } catch (const EInvalidIdentList&) {
        // A refused variable line is a bad expression like any other, not a silent nothing.
        MessageDlg(BadExpression, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        cal->SetExpression("");
        return;
    }
    cal->SetExpression(input.Expression);
    FCalcFailed = false;
    cal->Execute();
    // After the error message the answer Execute leaves is stale: nothing more is shown.
    if (!FCalcFailed) {
        const std::string answer = FloatToStr(cal->Answer());
        if (answer != "0") ShowMessage(answer);
    }
    cal->SetExpression("");
}

void TForm1::calError(TObject*, Exception&, bool&) {
    FCalcFailed = true;
    MessageDlg(BadExpression, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

std::span<const TMethodEntry> ToolCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acClalcExecute>("acClalcExecute"),
        PublishedMethod<&TForm1::calError>("calError"),
    };
    return methods;
}
