#include "script/lang/testkit/LibraryStandIn.h"

#include <algorithm>

#include "framework/core/StringRoutines.h"
#include "script/engine/MethodBody.h"
#include "script/host/Registration.h"

// The wrapper routine every stand-in registers: the routine's name in the argument block tells
// which stand-in and which answer.
struct TLibraryStandInCalls {
    static std::vector<TLibraryStandIn*>& Live() {
        static std::vector<TLibraryStandIn*> live;
        return live;
    }

    static void Answer(TVOVMethodBody& body) {
        const std::string key = UpperCase(body.Name);
        for (TLibraryStandIn* standIn : Live()) {
            const auto found = standIn->FResults.find(key);
            if (found == standIn->FResults.end()) continue;
            std::string call = body.Name + "(";
            for (int i = 0; i < body.ParamCount; ++i) call += (i ? ", " : "") + body.GetParameter(i).GetAsString();
            standIn->Calls.push_back(call + ")");
            body.Result->SetAsVariant(found->second);
            return;
        }
    }
};

TLibraryStandIn::TLibraryStandIn(const std::string& namespaceName)
    : FNamespace(RegisterNamespace(namespaceName, -1, 0)) {
    TLibraryStandInCalls::Live().push_back(this);
}

TLibraryStandIn::~TLibraryStandIn() {
    auto& live = TLibraryStandInCalls::Live();
    // Registrations outlive this object, so a late call must no longer find its pointer here.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TLibraryStandIn::AddRoutine(const std::string& name, std::int32_t paramCount, const Variant& result) {
    FResults[UpperCase(name)] = result;
    RegisterStdRoutine(name, &TLibraryStandInCalls::Answer, paramCount, FNamespace, 0);
}

void TLibraryStandIn::AddClass(TClass cls) { RegisterClassType(cls, FNamespace, 0); }
