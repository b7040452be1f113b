#pragma once
#include <string>
#include <vector>

#include "script/lang/testkit/LibraryStandIn.h"

// Stand-ins for the classes every vezAderAzarir program needs of its run-time library, for tests
// only: "Function", "Object" and "Array" in "vezAderAzarirNamespace", each constructed under its
// own name, "Create" and "New". Their objects keep the properties a script writes, listed in the
// order written; an Array's elements are the properties named by their indexes, and its length
// counts them. Objects of script functions (classes deriving from Function) behave the same.
// While one lives, the engine makes those objects with it; the library replaces it when it lands.
class TVezAderAzarirStandIn {
public:
    TVezAderAzarirStandIn();
    ~TVezAderAzarirStandIn();
    TVezAderAzarirStandIn(const TVezAderAzarirStandIn&) = delete;
    TVezAderAzarirStandIn& operator=(const TVezAderAzarirStandIn&) = delete;

    // The class name of each construction, in order.
    static std::vector<std::string>& Constructions();

private:
    TLibraryStandIn FLibrary{"vezAderAzarirNamespace"};
};
