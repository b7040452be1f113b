#pragma once
#include <string>
#include <vector>

#include "script/lang/testkit/LibraryStandIn.h"

// A stand-in for the class every vezAderAzarir program needs of its run-time library that the
// library does not give yet, for tests only: "Function" in "vezAderAzarirNamespace", constructed
// under its own name, "Create" and "New". Its objects keep what a script writes as their own
// properties. The library replaces it when it gives Function.
class TVezAderAzarirStandIn {
public:
    TVezAderAzarirStandIn();
    ~TVezAderAzarirStandIn();
    TVezAderAzarirStandIn(const TVezAderAzarirStandIn&) = delete;
    TVezAderAzarirStandIn& operator=(const TVezAderAzarirStandIn&) = delete;

    // "Function" for each construction, in order.
    static std::vector<std::string>& Constructions();

private:
    TLibraryStandIn FLibrary{"vezAderAzarirNamespace"};
};
