#pragma once
#include <windows.h>
#include <oaidl.h>

#include <string>

// An automation server of the tests' own: one class (ProgID "Tessarine.TestServer") whose objects
// offer properties of each basic type, an echo method, a child object and failures, and log every
// call they receive so that tests read back what a client sent.

// {6E0A4C71-5B3D-4F1E-9A28-3C7D5E1F0B42}
inline constexpr CLSID CLSID_TestServer = {0x6e0a4c71, 0x5b3d, 0x4f1e, {0x9a, 0x28, 0x3c, 0x7d, 0x5e, 0x1f, 0x0b, 0x42}};
inline constexpr const wchar_t* kTestServerProgId = L"Tessarine.TestServer";

// Makes a server object with one reference for the caller.
IDispatch* NewTestServerObject();

// The log: one line per GetIDsOfNames ("lookup <name> <locale>") and per Invoke
// ("invoke <dispid> <flags> named=<ids> <argument>..."), arguments in vector order, each as
// "<type>:<value>"; texts in code page 932.
void LogLine(const std::string& line);
std::string DescribeVariant(const VARIANT& value);
std::string AnsiOf(const wchar_t* text, UINT length);

// References held on server objects by their clients (not by the server itself).
extern LONG OutstandingReferences;
// Objects alive, for DllCanUnloadNow.
extern LONG LiveObjects;
