/*
 * Loads the test server's DLL, registers it for the suite and adds the host routines that build
 * values for dezA scripts. Scripts reach the server through its ProgID, while the log and the
 * reference count are read through functions looked up by name in the DLL. SetUpTestSuite has to
 * come first, because those lookups go through the module handle it stores. RunWithServer empties
 * the log and runs the program, after which LogLines picks out what the server recorded.
 */
#include "script/lib/languages/tests/win32/AutomationServerFixture.h"

#include <windows.h>

#include <cmath>
#include <sstream>

#include "framework/core/VariantArray.h"
#include "script/lib/languages/AutomationCalls.h"

namespace {

HMODULE Server = nullptr;

template <class F>
F ServerEntry(const char* name) {
    // Nothing checks F against the exported function, so the signature and calling convention
    // named by the caller must match it exactly.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(Server, name)));
}

// The cast keeps the low 16 bits: -7 becomes 65529, the same bits that read as -7 in a signed
// 16-bit value.
Variant AsSmallint(std::int32_t i) { return Variant::Typed(varSmallint, static_cast<std::uint16_t>(i)); }
Variant AsByte(std::int32_t i) { return Variant::Typed(varByte, static_cast<std::uint8_t>(i)); }
// A currency counts ten-thousandths, so 12.3456 becomes 123456. Rounding matters because the
// product of doubles can fall just below the whole number.
Variant AsCurrency(double x) { return Variant::Currency(std::llround(x * 10000)); }
Variant AsSingle(double x) {
    Variant v;
    v.VType = varSingle;
    v.VSingle = static_cast<float>(x);
    return v;
}
Variant AsDate(double x) { return Variant::Date(x); }
// Each byte becomes one UTF-16 unit without a code page conversion, so this suits ASCII texts.
Variant OleText(const std::string& s) { return Variant(std::u16string(s.begin(), s.end())); }
// This is DISP_E_PARAMNOTFOUND, the error value by which COM marks an optional argument left out.
Variant Missing() { return Variant::Error(static_cast<std::int32_t>(0x80020004u)); }
Variant Pair(const Variant& a, const Variant& b) {
    const std::int32_t bounds[] = {0, 1};
    Variant array = VarArrayCreate(bounds);
    VarArrayFlat(array, 0) = a;
    VarArrayFlat(array, 1) = b;
    return array;
}

}  // namespace

// The fixture is built anew for each test, before its body, so the routines are known when a
// script runs. Each declaration has to agree with the parameters of the C++ function beside it.
AutomationServer::AutomationServer() {
    RegisterRoutine("function AsSmallint(I: Integer): Variant;", MakeRoutineAdaptor<&AsSmallint>(), -1, 0);
    RegisterRoutine("function AsByte(I: Integer): Variant;", MakeRoutineAdaptor<&AsByte>(), -1, 0);
    RegisterRoutine("function AsCurrency(X: Double): Variant;", MakeRoutineAdaptor<&AsCurrency>(), -1, 0);
    RegisterRoutine("function AsSingle(X: Double): Variant;", MakeRoutineAdaptor<&AsSingle>(), -1, 0);
    RegisterRoutine("function AsDate(X: Double): Variant;", MakeRoutineAdaptor<&AsDate>(), -1, 0);
    RegisterRoutine("function OleText(S: String): Variant;", MakeRoutineAdaptor<&OleText>(), -1, 0);
    RegisterRoutine("function Missing: Variant;", MakeRoutineAdaptor<&Missing>(), -1, 0);
    RegisterRoutine("function Pair(A, B: Variant): Variant;", MakeRoutineAdaptor<&Pair>(), -1, 0);
}

void AutomationServer::SetUpTestSuite() {
    CoInitialize(nullptr);
    Server = LoadLibraryA(TESS_TEST_AUTOMATION_SERVER);
    // The assertion returns at once, so no entry is looked up in a module that did not load.
    ASSERT_NE(Server, nullptr) << "the test server " << TESS_TEST_AUTOMATION_SERVER << " did not load";
    ASSERT_EQ(ServerEntry<HRESULT(__stdcall*)()>("DllRegisterServer")(), S_OK);
}

void AutomationServer::TearDownTestSuite() {
    // Teardown also runs after a failed setup, when there is no module to unregister.
    if (!Server) return;
    ServerEntry<HRESULT(__stdcall*)()>("DllUnregisterServer")();
}

std::string AutomationServer::RunWithServer(const std::string& body) {
    ClearLog();
    return Run("var s = new ActiveXObject(\"Tessarine.TestServer\");\n" + body);
}

std::vector<std::string> AutomationServer::LogLines(const std::string& prefix) {
    std::istringstream log(ServerEntry<const char* (*)()>("TestServerLog")());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

void AutomationServer::ClearLog() { ServerEntry<void (*)()>("TestServerClearLog")(); }

long AutomationServer::References() { return ServerEntry<LONG (*)()>("TestServerReferences")(); }

Variant AutomationServer::NewServer() { return automation::CreateServer("Tessarine.TestServer"); }
