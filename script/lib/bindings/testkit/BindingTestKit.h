#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "script/host/DefinitionKinds.h"
#include "script/lang/testkit/LanguageHost.h"

class TBindingUnit;

// Tests of binding units: the engine started with the binding units of the start-up list and the
// units a test names, dezA programs run through the script component, and what a unit registered.
namespace bindingtest {

// The engine unit (every unit of the start-up list) with `extra` initialised after it; the
// finish goes the opposite way. The engine's messages are kept by the recording reporter.
class TBindingEngine {
public:
    explicit TBindingEngine(std::vector<TBindingUnit*> extra = {});
    ~TBindingEngine();
    TBindingEngine(const TBindingEngine&) = delete;
    TBindingEngine& operator=(const TBindingEngine&) = delete;

    std::vector<std::string>& Shown() { return FUnit->Shown; }

private:
    std::unique_ptr<TScriptUnitScope> FUnit;
    std::vector<TBindingUnit*> FExtra;
};

// What a dezA program printed (one line each) and the error it stopped with.
struct TScriptRun {
    std::string Printed;
    std::string Error;  // the engine's description; empty when it ran through
    std::int32_t ErrorLine = 0;
};

// A dezA module "main" in a script component whose OnPrint collects the printed texts; the
// objects are registered under their names before each run, as a host registers its form.
class TDezAHost : public TLanguageHost {
public:
    explicit TDezAHost(const std::string& text, std::map<std::string, TObject*> objects = {});
    TScriptRun Run();

private:
    void AssignWithObjects(TObject* sender);
    std::map<std::string, TObject*> FObjects;
};

// Runs one program; the printed lines, then "error@<line>: <description>" for an error.
std::string RunDezA(const std::string& text, std::map<std::string, TObject*> objects = {});

// The definitions a unit registered under one owner (a namespace or a class), by kind; for a
// namespace also the members of the classes it owns. Fake methods (shims) count apart.
struct TDefinitionCounts {
    int Classes = 0, Methods = 0, Shims = 0, Properties = 0, Routines = 0, Constants = 0, Variables = 0;
    bool operator==(const TDefinitionCounts&) const = default;
};
// Classes named in `sharedClasses` that were registered first elsewhere (by another unit or the
// engine) and got their members from this unit count as the unit's too.
TDefinitionCounts CountDefinitions(const std::string& namespaceName, const std::vector<std::string>& sharedClasses = {});
std::string Describe(const TDefinitionCounts& counts);

// Each registration after the namespace of that name as "kind name" in list order (classes by
// name, members as "Owner.Name").
std::vector<std::string> RegistrationsAfter(const std::string& namespaceName);

}  // namespace bindingtest
