// The program's start under Wine, whole processes: from starting the process until its main
// window is shown and completely painted in its theme (target: at most 1.3× the same program
// started without its theme), each themed start beside an unthemed one, in turns.
//
// Run under Wine: scripts/wine-exec build/bench-win64/bench/program_start_bench.exe (with
// TESS_GUI_SLOT=1 where there is no display).
#include "framework/ui/WinApi.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The driver as Windows names it.
std::string DriverPath() {
    std::string path = std::string(TESS_BENCH_DRIVER_DIR) + "/program_start_driver.exe";
    for (char& c : path)
        if (c == '/') c = '\\';
    return path[0] == '\\' ? "Z:" + path : path;
}

struct TStart {
    double Seconds = 0;
    bool Painted = false;
    DWORD Pages = 0;
};

// Starts the driver and waits until it says its main window is painted, then until it ended.
TStart StartOnce(bool themed, int run) {
    TStart result;
    const std::string event = "TessProgramStartBench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(run);
    HANDLE painted = CreateEventA(nullptr, TRUE, FALSE, event.c_str());
    std::string command = "\"" + DriverPath() + "\" " + event + (themed ? "" : " --unthemed");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, begun, ready;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begun);
    if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        HANDLE waited[] = {painted, process.hProcess};
        const DWORD which = WaitForMultipleObjects(2, waited, FALSE, 120000);
        QueryPerformanceCounter(&ready);
        result.Painted = which == WAIT_OBJECT_0;
        result.Seconds = static_cast<double>(ready.QuadPart - begun.QuadPart) / static_cast<double>(frequency.QuadPart);
        if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
        GetExitCodeProcess(process.hProcess, &result.Pages);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(painted);
    return result;
}

void StartToFirstPaint(benchmark::State& state) {
    double themed = 0, plain = 0;
    int run = 0;
    for (auto _ : state) {
        // Which goes first alternates, so neither always meets a cache the other warmed.
        const bool themedFirst = run % 2 == 0;
        const TStart first = StartOnce(themedFirst, ++run);
        const TStart second = StartOnce(!themedFirst, ++run);
        const TStart& withTheme = themedFirst ? first : second;
        const TStart& without = themedFirst ? second : first;
        themed += withTheme.Seconds;
        plain += without.Seconds;
        if (!withTheme.Painted || !without.Painted) state.SkipWithError("a start did not come to a painted main window");
        else if (withTheme.Pages != without.Pages || withTheme.Pages == 0)
            state.SkipWithError("the two starts showed different pages");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
}
BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
