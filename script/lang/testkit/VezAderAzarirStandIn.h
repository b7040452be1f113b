#pragma once
#include <string>
#include <vector>

#include "script/lang/testkit/LibraryStandIn.h"

// Stand-ins for the classes every vezAderAzarir program needs of its run-time library that the
// library does not give yet, for tests only: "Function" and "Array" in "vezAderAzarirNamespace",
// each constructed under its own name, "Create" and "New". An Array keeps the properties a script
// writes, listed in the order written; its elements are the properties named by their indexes,
// and its length counts them. The library replaces them as it grows.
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
