#pragma once
#include <string>
#include <vector>

#include "framework/core/Variant.h"
#include "script/lib/languages/tests/DezAScripts.h"

// dezA programs against the tests' own automation server ("Tessarine.TestServer"), registered for
// the current user while the suite runs. The server logs what each call brought: a line
// "lookup <name> <locale>" per name lookup and "invoke <dispid> <flags> named=<ids> <args>" per
// call, the arguments in the order of the argument vector, each as "<VARIANT type>:<value>".
//
// Host helpers give scripts values dezA cannot write: AsSmallint(I), AsByte(I), AsCurrency(X),
// AsSingle(X), AsDate(X), OleText(S), Missing() (a missing argument) and Pair(A, B) (a variant
// array with bounds 0 and 1).
class AutomationServer : public DezAScripts {
protected:
    AutomationServer();
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Runs the program after "var s = new ActiveXObject('Tessarine.TestServer');", clearing the
    // log first.
    static std::string RunWithServer(const std::string& body);
    // The log's lines that begin with `prefix`.
    static std::vector<std::string> LogLines(const std::string& prefix);
    static void ClearLog();
    // References clients hold on server objects.
    static long References();
    // A new server object as a dispatch value, made as the constructor makes it.
    static Variant NewServer();
};

// The member ids of the test server.
enum TTestServerMember {
    tsIntValue = 1, tsShortValue, tsByteValue, tsDoubleValue, tsSingleValue, tsCurrencyValue, tsDateValue,
    tsBoolValue, tsText, tsEcho, tsChangeText, tsChild, tsNothing, tsFail, tsFailPlain, tsObject, tsReferences,
    tsValues, tsGrid, tsLongName,
};
