/*
 * Gives scripts automation objects by wrapping a dispatch value in an ActiveXObject. Construction
 * stores the server's dispatch value in the holder; later member calls and property writes reach
 * two general handlers, which convert the arguments and pass the member's name on to
 * DispatchByName. A dispatch result is wrapped in a new holder, so calls can be chained.
 * Registration is counted and runs on the first initialization.
 */
#include "script/lib/languages/AutomationObjects.h"

#include "framework/core/OleErrors.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptObject.h"
#include "script/host/DefinitionList.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationTexts.h"

namespace {

int AutomationInitCount = 0;

using automation::kNotAnAutomationObject;

// The automation object a call was made on; a missing Self or one of another class raises
// EOleError instead of being dereferenced.
ActiveXObject& Holder(const TVOVMethodBody& body) {
    auto* holder = dynamic_cast<ActiveXObject*>(body.GetSelf());
    if (!holder) throw EOleError(kNotAnAutomationObject);
    return *holder;
}

// An argument that is a script object: the dispatch interface of the automation object it holds.
Variant DispatchOfObject(const Variant& value) {
    // A value without a live script object and an object holding some other class end in the same
    // error.
    TZOVOrovuzObject* object = LiveScriptObject(value);
    auto* holder = object ? dynamic_cast<ActiveXObject*>(object->LiveInstance()) : nullptr;
    if (!holder) throw EOleError(kNotAnAutomationObject);
    return holder->Value;
}

// A call's result as the script's value: a dispatch interface as a new automation object (Null
// for nil), which the engine wraps after the call; an OLE string as a script string.
void SetResult(TVOVMethodBody& body, const Variant& result) {
    if (result.VType == varDispatch && !result.VDispatch) {
        body.Result->SetAsVariant(Variant::Null());
    } else if (result.VType == varDispatch) {
        auto* holder = new ActiveXObject(body.Scripter);  // owned by the engine's list from here on
        holder->Value = result;
        body.Result->SetAsTObject(holder);
    } else if (result.VType == varOleStr) {
        body.Result->SetAsVariant(Variant(platform::WideToAnsi(result.OleText())));
    } else {
        body.Result->SetAsVariant(result);
    }
}

void RegisterAutomationObjects() {
    const TClass cls = &ActiveXObject::StaticClass();
    // No member of the server is registered by name: the two handlers receive them all and find
    // the name in body.Name.
    DefinitionList->AddClass2(cls, nullptr, &ActiveXObject_Invoke, &ActiveXObject_PutProperty, TVOVClassKind::ckClass);
    for (const char* name : {"New", "Create", "ActiveXObject"})
        DefinitionList->AddMethod4(cls, name, &Create_ActiveXObject, 1, false);
}

}  // namespace

std::vector<Variant> AutomationArguments(const TVOVMethodBody& body) {
    std::vector<Variant> args;
    args.reserve(static_cast<std::size_t>(body.ParamCount));
    for (int i = 0; i < body.ParamCount; ++i) {
        const Variant value = Dereference(body.GetParameter(i).GetAsVariant());
        // Booleans cross as the integers 1 and 0, and script objects as the dispatch value they
        // hold; other values pass unchanged, in call order.
        if (value.VType == varBoolean)
            args.emplace_back(std::int32_t(value.VBoolean ? 1 : 0));
        else if (value.VType == varScriptObject)
            args.push_back(DispatchOfObject(value));
        else
            args.push_back(value);
    }
    return args;
}

void Create_ActiveXObject(TVOVMethodBody& body) {
    auto* holder = new ActiveXObject(body.Scripter);  // owned by the engine's list from here on
    // Self is set before the server is started, so the holder is already attached to the call if
    // CreateServer raises.
    body.SetSelf(holder);
    holder->Value = automation::CreateServer(body.GetParameter(0).GetAsString());
}

void ActiveXObject_Invoke(TVOVMethodBody& body) {
    const std::vector<Variant> args = AutomationArguments(body);
    const Variant result = automation::DispatchByName(automation::TDispatchCall::MethodOrGet, Holder(body).Value,
                                                      body.Name, args);
    SetResult(body, result);
}

void ActiveXObject_PutProperty(TVOVMethodBody& body) {
    // The value being assigned is the last argument, as DispatchByName expects for a put;
    // arguments before it go along in order.
    const std::vector<Variant> args = AutomationArguments(body);
    automation::DispatchByName(automation::TDispatchCall::PutProperty, Holder(body).Value, body.Name, args);
}

void InitAutomationObjects() {
    // Later calls only raise the count, which keeps the class from being registered twice.
    if (AutomationInitCount++ > 0) return;
    automation::InitAutomationThread();
    RegisterAutomationObjects();
}

void FinishAutomationObjects() {
    // Only the count is lowered, never below 0, and the definitions are not touched here; once it
    // is back at 0, the next InitAutomationObjects registers again.
    if (AutomationInitCount > 0) --AutomationInitCount;
}
