#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"

// A stand-in for a language's run-time library, for tests only: wrapper routines and host classes
// registered in the language's namespace ("vezAderAzarirNamespace", "zodOvavoNamespace",
// "vuvEdevadNamespace") as the library registers its own. Each routine records its calls and
// answers the value given for it. Registrations stay until the engine unit is finished.
class TLibraryStandIn {
public:
    explicit TLibraryStandIn(const std::string& namespaceName);
    ~TLibraryStandIn();
    TLibraryStandIn(const TLibraryStandIn&) = delete;
    TLibraryStandIn& operator=(const TLibraryStandIn&) = delete;

    // A wrapper routine taking `paramCount` arguments (-1: any number) and answering `result`.
    void AddRoutine(const std::string& name, std::int32_t paramCount, const Variant& result = Variant());
    // A host class as a member of the namespace.
    void AddClass(TClass cls);

    std::int32_t NamespaceIndex() const { return FNamespace; }
    // Each call as "name(argument, ...)" with the arguments in the engine's printed form.
    std::vector<std::string> Calls;

private:
    std::int32_t FNamespace;
    std::map<std::string, Variant> FResults;  // by upper-cased routine name
    friend struct TLibraryStandInCalls;
};
