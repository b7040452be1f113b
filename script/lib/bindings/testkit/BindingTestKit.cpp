/*
 * Starts the script engine with chosen binding units, runs dezA programs in it and reads back what
 * the units registered. TBindingEngine has to be alive first, since the programs and the counting
 * both rely on the global state it sets up. RunDezA drives a TDezAHost and flattens its result to
 * one text, while CountDefinitions and RegistrationsAfter walk the shared DefinitionList and tell
 * definitions apart by their Owner pointer.
 */
#include "script/lib/bindings/testkit/BindingTestKit.h"

#include "script/host/DefinitionList.h"
#include "script/lib/bindings/BindingUnit.h"

namespace bindingtest {

// The engine scope is built in the initialiser list, so it is complete before the first extra unit
// registers anything. The units are borrowed: the caller keeps them alive until the destructor has
// finalised them.
TBindingEngine::TBindingEngine(std::vector<TBindingUnit*> extra)
    : FUnit(std::make_unique<TScriptUnitScope>()), FExtra(std::move(extra)) {
    for (TBindingUnit* unit : FExtra) unit->Initialization();
}

TBindingEngine::~TBindingEngine() {
    // Last in, first out, and before the scope goes, because a unit's Finalization may still need
    // the engine.
    for (auto unit = FExtra.rbegin(); unit != FExtra.rend(); ++unit) (*unit)->Finalization();
    FUnit.reset();
}

TDezAHost::TDezAHost(const std::string& text, std::map<std::string, TObject*> objects)
    : TLanguageHost("dezA", text), FObjects(std::move(objects)) {
    // Scripter raises this while a run is being prepared, which is how the objects get registered
    // again for each run.
    Scripter->OnAssignScript = TNotifyEvent::Of<&TDezAHost::AssignWithObjects>(this);
}

void TDezAHost::AssignWithObjects(TObject* sender) {
    // The base step comes first and the names are added to the script it has assigned.
    AssignScript(sender);
    for (const auto& [name, object] : FObjects) Scripter->RegisterObject(name, object, -1);
}

TScriptRun TDezAHost::Run() {
    TScriptRun run;
    const std::string printed = RunPrinted();
    run.Printed = printed;
    // The error state is meaningful only after RunPrinted has returned.
    if (Scripter->IsError()) {
        run.Error = Scripter->GetErrorDescription();
        run.ErrorLine = Scripter->GetErrorLine();
        // The printed text without the error's own line.
        std::string lines;
        // A Log of "assign", "a" and an entry starting with "error@" leaves just "a" and its line
        // end.
        for (const std::string& line : Log)
            if (line != "assign" && line.rfind("error@", 0) != 0) lines += line + "\n";
        run.Printed = lines;
    }
    return run;
}

std::string RunDezA(const std::string& text, std::map<std::string, TObject*> objects) {
    TDezAHost host(text, std::move(objects));
    const TScriptRun run = host.Run();
    if (run.Error.empty()) return run.Printed;
    return run.Printed + "error@" + std::to_string(run.ErrorLine) + ": " + run.Error + "\n";
}

namespace {

const TVOVDefinition* FindNamespace(const std::string& name) {
    // A namespace is stored as a class definition without an owner, hence the dkClass kind and the
    // null owner.
    return DefinitionList->Lookup(name, TVOVDefKind::dkClass, nullptr);
}

void CountMember(const TVOVDefinition& def, TDefinitionCounts& counts) {
    switch (def.Kind) {
    case TVOVDefKind::dkMethod:
        // The cast is valid only because Kind has already been found to be dkMethod.
        if (static_cast<const TVOVMethodDefinition&>(def).IsFake) ++counts.Shims;
        else ++counts.Methods;
        return;
    case TVOVDefKind::dkProperty: ++counts.Properties; return;
    default: return;
    }
}

}  // namespace

TDefinitionCounts CountDefinitions(const std::string& namespaceName, const std::vector<std::string>& sharedClasses) {
    TDefinitionCounts counts;
    const TVOVDefinition* ns = FindNamespace(namespaceName);
    if (!ns) return counts;
    std::vector<const TVOVDefinition*> classes;
    // Classes owned by the namespace are left to the loop below, which would otherwise count them
    // a second time. The names passed in should be distinct, as a repeated one is counted again.
    for (const std::string& name : sharedClasses)
        if (const TVOVDefinition* cls = DefinitionList->FindClassDefByName(name); cls && cls->Owner != ns) {
            ++counts.Classes;
            classes.push_back(cls);
        }
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* d = DefinitionList->GetRecord(i);
        if (!d || d->Owner != ns) continue;
        switch (d->Kind) {
        case TVOVDefKind::dkClass: ++counts.Classes; classes.push_back(d); break;
        case TVOVDefKind::dkMethod: ++counts.Routines; break;
        case TVOVDefKind::dkConstant: ++counts.Constants; break;
        case TVOVDefKind::dkVariable: ++counts.Variables; break;
        default: break;
        }
    }
    // A second pass, because the class list must be complete before members can be matched to it
    // by owner.
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* d = DefinitionList->GetRecord(i);
        for (const TVOVDefinition* cls : classes)
            if (d && d->Owner == cls) CountMember(*d, counts);
    }
    return counts;
}

std::string Describe(const TDefinitionCounts& c) {
    return "classes " + std::to_string(c.Classes) + ", methods " + std::to_string(c.Methods) + ", shims " +
           std::to_string(c.Shims) + ", properties " + std::to_string(c.Properties) + ", routines " +
           std::to_string(c.Routines) + ", constants " + std::to_string(c.Constants) + ", variables " +
           std::to_string(c.Variables);
}

std::vector<std::string> RegistrationsAfter(const std::string& namespaceName) {
    std::vector<std::string> entries;
    const TVOVDefinition* ns = FindNamespace(namespaceName);
    bool after = false;
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* d = DefinitionList->GetRecord(i);
        if (!d) continue;
        // An unknown namespace leaves ns null, which no record reaching this line equals, so the
        // result stays empty.
        if (d == ns) {
            after = true;
            continue;
        }
        if (!after) continue;
        // Indexed by the numeric value of Kind, so the order must match TVOVDefKind and a new kind
        // needs its name here.
        static const char* const kinds[] = {"class", "method", "property", "variable", "object",
                                            "field", "interface", "record field", "constant", "type"};
        const bool shim = d->Kind == TVOVDefKind::dkMethod && static_cast<const TVOVMethodDefinition*>(d)->IsFake;
        const std::string owner = d->Owner && d->Owner != ns ? d->Owner->Name + "." : "";
        entries.push_back(std::string(shim ? "shim" : kinds[d->Kind]) + " " + owner + d->Name);
    }
    return entries;
}

}  // namespace bindingtest
