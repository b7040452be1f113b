// Late-bound automation calls from a dezA loop of 10,000 turns beside the same calls made directly
// from C++ in the same run (GetIDsOfNames and Invoke per access, as a script's access makes them),
// against the tests' own in-process server. Both sides must arrive at the same value before
// anything counts. Reported: each side's milliseconds, script / direct (the target is 4 or less),
// and, for reads of an object-valued property, the holders (and their own bytes) kept until
// the run-stage reset.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <objbase.h>

#include <chrono>
#include <string>

#include "bench/ScriptBenchUnit.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

constexpr int kCalls = 10000;
const wchar_t* const kProgId = L"Tessarine.TestServer";

double Milliseconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The test server, registered for the length of the program.
class TServerRegistration {
public:
    TServerRegistration() {
        CoInitialize(nullptr);
        FServer = LoadLibraryA(TESS_TEST_AUTOMATION_SERVER);
        if (FServer) Entry("DllRegisterServer")();
    }
    ~TServerRegistration() {
        if (FServer) Entry("DllUnregisterServer")();
    }
    bool Ready() const { return FServer != nullptr; }

private:
    using TEntry = HRESULT(__stdcall*)();
    TEntry Entry(const char* name) const {
        return reinterpret_cast<TEntry>(reinterpret_cast<void*>(GetProcAddress(FServer, name)));
    }
    HMODULE FServer;
};

const TServerRegistration& Registration() {
    static const TServerRegistration registration;
    return registration;
}

// One access as a late-bound client makes it: the name looked up, then the call.
VARIANT Access(IDispatch* server, const wchar_t* name, WORD flags, VARIANT* value) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    server->GetIDsOfNames(IID_NULL, names, 1, GetThreadLocale(), &id);
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{value, value ? &put : nullptr, value ? 1u : 0u, value ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    server->Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, nullptr);
    return result;
}

// The direct side: kCalls reads (or writes, then one read) of IntValue; gives what the script prints.
std::string DirectLoop(bool writes) {
    CLSID cls;
    CLSIDFromProgID(kProgId, &cls);
    IDispatch* server = nullptr;
    CoCreateInstance(cls, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                     reinterpret_cast<void**>(&server));
    if (!server) return "no server";
    long total = 0;
    for (int i = 0; i < kCalls; ++i) {
        if (writes) {
            VARIANT value;
            value.vt = VT_I4;
            value.lVal = i;
            Access(server, L"IntValue", DISPATCH_PROPERTYPUT, &value);
        } else {
            total += Access(server, L"IntValue", DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr).lVal;
        }
    }
    if (writes) total = Access(server, L"IntValue", DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr).lVal;
    server->Release();
    return std::to_string(total) + "\n";
}

std::string ScriptOf(const std::string& body, const std::string& after) {
    return "var s = new ActiveXObject(\"Tessarine.TestServer\");\nvar t = 0;\nfor (int i = 0; i < " +
           std::to_string(kCalls) + "; i++) " + body + "\n" + after;
}

void Compare(benchmark::State& state, const std::string& script, bool writes) {
    if (!Registration().Ready()) return state.SkipWithError("the test server did not load");
    TScriptBenchUnit unit;
    TLanguageHost host("dezA", script);
    double ours = 0, direct = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const std::string printed = host.RunPrinted();
        ours += Milliseconds(start);
        start = std::chrono::steady_clock::now();
        const std::string expected = DirectLoop(writes);
        direct += Milliseconds(start);
        if (printed != expected) return state.SkipWithError(("the script printed " + printed + ", not " + expected).c_str());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["script_ms"] = ours / runs;
    state.counters["direct_ms"] = direct / runs;
    state.counters["script/direct"] = direct > 0 ? ours / direct : 0;
}

void PropertyReads(benchmark::State& state) { Compare(state, ScriptOf("t = t + s.IntValue;", "print t;"), false); }
void PropertyWrites(benchmark::State& state) { Compare(state, ScriptOf("s.IntValue = i;", "print s.IntValue;"), true); }

// Every read of an object-valued property makes an automation holder that lives until the reset:
// counted in the engine's own holder list (the process's memory figures move by whole pages and
// see the heap reuse what the previous reset freed, so they cannot show it).
void ObjectReadsKept(benchmark::State& state) {
    if (!Registration().Ready()) return state.SkipWithError("the test server did not load");
    TScriptBenchUnit unit;
    TLanguageHost host("dezA", ScriptOf("t = s.Child;", "print 1;"));
    double kept = 0;
    for (auto _ : state) {
        host.Scripter->ResetScripter();
        host.RunPrinted();
        kept += host.Scripter->Scripter().AutomationHolders().Count();
    }
    host.Scripter->ResetScripter();
    const double perRead = kept / static_cast<double>(state.iterations()) / kCalls;
    state.counters["holders_kept/read"] = perRead;
    state.counters["bytes_kept/read"] = perRead * sizeof(ActiveXObject);
}

}  // namespace

BENCHMARK(PropertyReads)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PropertyWrites)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ObjectReadsKept)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
