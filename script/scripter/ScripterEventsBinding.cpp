// The component's handlers of the events stored in its engine: each assigned one is what the
// engine (or its code) calls, with the component as Sender.
#include <utility>

#include "script/scripter/ScriptComponent.h"

namespace {

// The engine's field calls the handler with the same arguments, or is empty.
template <class Event, class Target>
void Forward(const Event& handler, Target& target) {
    if (handler) target = [handler](auto&&... args) { handler(std::forward<decltype(args)>(args)...); };
    else target = nullptr;
}

}  // namespace

void ROvaVuzozude::BindEngineEvents() {
    TVOVBaseScripter& engine = *FScripter;
    Forward(FEvents.OnCompilerProgress, engine.OnCompilerProgress);
    Forward(FEvents.OnPrint, engine.OnPrint);
    Forward(FEvents.OnDefine, engine.OnDefine);
    Forward(FEvents.OnUsedModule, engine.OnUsedModule);
    Forward(FEvents.OnLoadSourceCode, engine.OnLoadSourceCode);
    Forward(FEvents.OnReadExtraData, engine.OnReadExtraData);
    Forward(FEvents.OnWriteExtraData, engine.OnWriteExtraData);
    Forward(FEvents.OnChangeState, engine.OnChangeState);
    // The code's own events pass no Sender.
    if (const ROvaVuzozudeVarEvent changed = FEvents.OnChangedVariable)
        engine.Rows.OnChangedVariable = [this, changed](std::int32_t id) { changed(this, id); };
    else
        engine.Rows.OnChangedVariable = nullptr;
    if (const ROvaVuzozudeVarEvent undeclared = FEvents.OnUndeclaredIdentifier)
        engine.Rows.OnUndeclaredIdentifier = [this, undeclared](std::int32_t id) {
            undeclared(this, id);
            return true;
        };
    else
        engine.Rows.OnUndeclaredIdentifier = nullptr;
    if (const TNotifyEvent update = FEvents.OnRunningUpdate) engine.Rows.OnRunningUpdate = [this, update] { update(this); };
    else engine.Rows.OnRunningUpdate = nullptr;
    if (const TNotifyEvent sync = FEvents.OnRunningSync) engine.Rows.OnRunningSync = [this, sync] { sync(this); };
    else engine.Rows.OnRunningSync = nullptr;
}
