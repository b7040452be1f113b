// Running one call of the host into the program: plainly to its end, or handed to the host's
// runner (a debugger loop) that drives the paused call; and the result of the last call.
#include "script/engine/ScriptValue.h"
#include "script/scripter/BaseScripter.h"

void TVOVBaseScripter::RunEx(bool useRunner) {
    const int shown = FShownErrors;
    SetState(ssRunning);
    if (useRunner && EventHandlerRunner) {
        SetState(ssPaused);
        EventReady = false;
        // Events come back when a run ends the call (or at a reset): a call the runner leaves
        // paused still owns the machine.
        EventHandlerRunner(EventHandlerRunnerObject);
    } else {
        Rows.Terminated = false;
        Rows.Run(0, 0);
    }
    // The runs a runner started showed their errors themselves.
    if (IsError() && FShownErrors == shown) ReportError();
}

Variant TVOVBaseScripter::GetLastResult() {
    if (LastResultID <= 0) return Undefined;
    if (LastResultID > Symbols.Card()) return SavedResult;
    Variant value;
    Symbols.GetVariant(LastResultID, value);
    return value;
}
