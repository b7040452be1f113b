// The error record: every compile-time and run-time failure ends in it, with the module, the
// 1-based line and the position of the failing row.
#include "script/engine/HostWrappers.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/ScriptObject.h"
#include "script/scripter/BaseScripter.h"

void TVOVBaseScripter::CreateErrorObject(const std::string& message, std::int32_t position) {
    // Errors of the checks after parsing come in states other than compiling, yet belong to it.
    FError.ScriptTime = FState < ssReadyToRun ? "Compile-time" : "Run-time";
    const std::int32_t moduleIndex = Rows.ModuleID();
    const std::int32_t line = Rows.LineID();
    FError.Description = message;
    const TVOVModule* module = Modules.GetModule(moduleIndex);
    if (module && EvalCount == 0) {
        FError.ModuleName = module->Name;
        if (!module->FileName.empty()) FError.FileName = module->FileName;
        if (line >= 0 && line < module->Count()) FError.Line = module->Strings(line);
        FError.LineNumber = line + 1;
        FError.Position = position;
        FError.TextPosition = module->GetTextPos(FError.LineNumber, position);
    }
    PendingErrorValue = ErrorObjectValue();
}

Variant TVOVBaseScripter::ErrorObjectValue() {
    TVOVDefinition* def = OwnDefinitions.Count() > 0 ? OwnDefinitions.GetRecord(0) : nullptr;
    if (!def || def->Name != "ErrorObject") return Variant(FError.Description);
    if (def->Value.Type() == varEmpty) {
        EnsureClassRecord(&FError);
        if (TZOVOrovuzObject* wrapper = DelphiInstanceToScriptObject(&FError, *this, false))
            def->Value = ScriptObjectToVariant(wrapper);
    }
    // Without its class the record cannot be wrapped; the error is still pending.
    return def->Value.Type() == varEmpty ? Variant(FError.Description) : def->Value;
}

void TVOVBaseScripter::ShowError() const {
    const std::string crlf = "\r\n";
    ErrMessageBox(FError.Description + crlf + "Module:" + FError.ModuleName + crlf + "Line number:" +
                  std::to_string(FError.LineNumber) + crlf + FError.Line + crlf);
}

void TVOVBaseScripter::ReportError() const {
    ++FShownErrors;
    if (OnShowError) OnShowError(FOwner);
    else ShowError();
}
